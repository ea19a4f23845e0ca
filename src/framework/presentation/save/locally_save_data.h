// The little that the client keeps on the device: its accounts, the selected one, and the language.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/presentation/save/local_account_data.h"

namespace emberwick::framework {

// Records go to the device's preferences, and passwords to its protected store. An account whose name would clash
// with the save's own keys works like any other, but is not stored.
class LocallySaveData : public Singleton<LocallySaveData> {
 public:
  static constexpr char kAccHead[] = "acclist";
  static constexpr char kSelectAccStr[] = "selectAcc";
  static constexpr char kLanguageKey[] = "languageKey";
  static constexpr int32_t kFollowDevice = -1;

  // A record that does not parse is logged and skipped.
  void Load();
  void Save();

  // Selects the account, adding it when it is new.
  LocalAccountData& GetAcc(const std::string& acc);
  // Selects the account, gives it this name and password, and saves.
  void SetLoginData(const std::string& acc, std::string pwd);
  // The selected record; before any is selected, a default one that is never saved.
  LocalAccountData& Data() { return *m_data; }
  void SetData(LocalAccountData data) { *m_data = std::move(data); }
  const std::string& SelectAcc() const { return m_selectAcc; }
  void SetSelectAcc(std::string acc) { m_selectAcc = std::move(acc); }
  const std::string& Account() const { return m_data->Account; }
  void SetAccount(std::string account) { m_data->Account = std::move(account); }
  const std::string& Password() const { return m_data->Password; }
  void SetPassword(std::string password) { m_data->Password = std::move(password); }

  // These setters save.
  int32_t GetLanguageSetting() const { return m_languageKey; }
  void SetLanguageSetting(int32_t key);
  int64_t GetLastClickFirstGiftTime() const { return m_data->PlayerData.LastClickFirstGiftTime; }
  void SetLastClickFirstGiftTime(int64_t time);
  int64_t GetChatLastLookTime() const { return m_data->PlayerData.LastChatLookTime; }
  void SetChatLastLookTime(int64_t time);

 private:
  void LoadAccount(const std::string& name);

  OrderedMap<std::string, LocalAccountData> m_accList;
  LocalAccountData m_defaultData;
  LocalAccountData* m_data = &m_defaultData;
  int32_t m_languageKey = kFollowDevice;
  std::string m_selectAcc;
};

}  // namespace emberwick::framework

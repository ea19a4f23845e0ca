/*
 * Keeps account records in memory and mirrors them to the device. Load reads the name list, then
 * each record under its own name; Save writes the records, then the list. m_data points at the
 * record last chosen by Load or GetAcc, or at m_defaultData when there is none, and the setters
 * for account data write through it.
 */
#include "framework/presentation/save/locally_save_data.h"

#include "engine/base/text.h"
#include "engine/device/device.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

using engine::Device;

constexpr char kSeparator[] = ";";

// Names are preference keys, and are joined into one list.
bool IsStorable(const std::string& name) {
  // The list is split at the separator, so "a;b" would come back as two accounts, "a" and "b"; an
  // account named "acclist" would share its key with the list itself.
  return !name.empty() && name.find(kSeparator) == name.npos && name != LocallySaveData::kAccHead &&
         name != LocallySaveData::kSelectAccStr && name != LocallySaveData::kLanguageKey;
}

std::string SecretName(const std::string& account) { return "password/" + account; }

}  // namespace

void LocallySaveData::Load() {
  const engine::Preferences& preferences = Device::Current().Prefs();
  m_defaultData = {};
  // Moved off the map first, since clear destroys the record that m_data may point to.
  m_data = &m_defaultData;
  m_accList.clear();

  m_selectAcc = preferences.GetString(kSelectAccStr, m_selectAcc);
  for (const std::string& name : Split(preferences.GetString(kAccHead), kSeparator[0])) {
    if (IsStorable(name)) LoadAccount(name);
  }
  if (const std::string language = preferences.GetString(kLanguageKey); !language.empty()) {
    // Text that is no number gives 0, whereas an absent setting leaves m_languageKey as it was.
    m_languageKey = ParseNumber<int32_t>(language).value_or(0);
  }
  if (LocalAccountData* selected = m_accList.Find(m_selectAcc)) m_data = selected;
}

void LocallySaveData::LoadAccount(const std::string& name) {
  Device& device = Device::Current();
  try {
    LocalAccountData record = LocalAccountData::FromJson(device.Prefs().GetString(name));
    // A password still in an old record wins, and the next Save moves it to Secrets.
    if (record.Password.empty()) record.Password = device.Secrets().Get(SecretName(name)).value_or("");
    m_accList.try_emplace(name, std::move(record));
  } catch (const std::exception& error) {
    // The parser goes on to quote what it last read, which in an old record could be the password.
    const std::string_view reason = error.what();
    KLog::Error("解析数据存在问题,{0}", reason.substr(0, reason.find("; last read")));
  }
}

void LocallySaveData::Save() {
  Device& device = Device::Current();
  engine::Preferences& preferences = device.Prefs();
  if (IsStorable(m_selectAcc)) preferences.SetString(kSelectAccStr, m_selectAcc);
  std::vector<std::string> names;
  for (const auto& [name, record] : m_accList) {
    if (!IsStorable(name)) continue;
    // Stored before the record is rewritten, because ToJson blanks the password.
    device.Secrets().Set(SecretName(name), record.Password);
    preferences.SetString(name, record.ToJson());
    names.push_back(name);
  }
  preferences.SetString(kLanguageKey, std::to_string(m_languageKey));
  preferences.SetString(kAccHead, Join(names, kSeparator));
  preferences.Commit();
}

LocalAccountData& LocallySaveData::GetAcc(const std::string& acc) {
  m_selectAcc = acc;
  // m_data outlasts this call, so it relies on the map keeping records in place as others are
  // added.
  m_data = &m_accList[acc];
  return *m_data;
}

void LocallySaveData::SetLoginData(const std::string& acc, std::string pwd) {
  GetAcc(acc).Account = acc;
  SetPassword(std::move(pwd));
  Save();
}

void LocallySaveData::SetLanguageSetting(int32_t key) {
  m_languageKey = key;
  Save();
}

void LocallySaveData::SetLastClickFirstGiftTime(int64_t time) {
  m_data->PlayerData.LastClickFirstGiftTime = time;
  Save();
}

void LocallySaveData::SetChatLastLookTime(int64_t time) {
  m_data->PlayerData.LastChatLookTime = time;
  Save();
}

}  // namespace emberwick::framework

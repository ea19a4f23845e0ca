// Every text that a player reads, looked up by key in the current language.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Also the order of the table's columns after the key.
enum class ELanguageType : int32_t { zh_cn, zh_tra, english, japan, korea };

// What the manager needs of the assets and the device; see presentation/text/device_localization.h.
class ILocalizationHost {
 public:
  virtual ~ILocalizationHost() = default;
  // Empty when the asset does not load.
  virtual GameTask<std::string> LoadText(std::string address) = 0;
  // Negative for "follow the device".
  virtual int SavedLanguage() = 0;
  virtual void SaveLanguage(int language) = 0;
  virtual std::string CultureName() = 0;
};

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  static ELanguageType GetLanguage(std::string_view cultureName);

  // Without a host nothing is saved, and the language is English.
  void SetHost(std::unique_ptr<ILocalizationHost> host) { m_host = std::move(host); }
  // Forgets all texts, fetches the table from the host and loads it.
  GameTask<> Reload();
  // Adds the texts of a table and selects the saved language, or else the device's.
  void Load(std::string_view table);

  // The key itself when there is no such text.
  std::string GetValue(std::string_view key) const { return GetValue(m_language, key); }
  std::string GetValue(ELanguageType language, std::string_view key) const;
  // Empty when there is no such text.
  std::string GetValueByEditor(std::string_view key) const { return GetValueByEditor(m_language, key); }
  std::string GetValueByEditor(ELanguageType language, std::string_view key) const;

  ELanguageType CureentLanguage() const { return m_language; }
  void SetCureentLanguage(ELanguageType language) { m_language = language; }
  // Selects, saves and announces a language; false when it is current already or the table lacks it.
  bool ChangeLanguage(ELanguageType language);
  // The names of the table's languages, in column order.
  std::vector<std::string> KnowLanguage() const;

  // After every load and every change of language.
  Signal<> LoadLanguageComplate;
  // A key that was asked for in a loaded table and is not there. Whoever checks for missing texts listens here.
  Signal<std::string_view> KeyMissed;

 private:
  void AddLine(std::string_view line);
  // Selects the saved language, or else the device's, and tells that a table has loaded.
  void Announce();
  const std::string* Find(ELanguageType language, std::string_view key) const;
  ELanguageType PreferredLanguage() const;

  std::unique_ptr<ILocalizationHost> m_host;
  std::vector<std::unordered_map<std::string, std::string>> m_texts;  // By language.
  ELanguageType m_language = ELanguageType::zh_cn;
  int m_reloads = 0;
  // The table that m_texts holds the texts of and nothing else, if any.
  std::string m_parsedTable;
};

// The key's text in the current language, with any arguments put in its {0} places.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  std::string text = LocalizationManager::Instance().GetValue(key);
  return sizeof...(Args) == 0 ? text : Format(text, args...);
}

}  // namespace emberwick::framework

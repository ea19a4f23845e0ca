// The publisher SDK's own text table, apart from the game's: six languages, read from the CSV resource
// "Localization" on first use.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::platform::publisher {

// One row: a key and its text in each language.
struct LocalizationModel {
  std::string Key;
  std::string English;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string Japanese;
  std::string Korean;
  std::string Vietnamese;
};

enum class SystemLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  Vietnamese,
  English,
  Other
};

// The language of a locale name such as "zh_TW.UTF-8", "zh-Hans" or "fr_FR".
SystemLanguage LanguageOfLocale(std::string_view locale);

struct CsvUtility {
  using Row = std::map<std::string, std::string, std::less<>>;  // by header name

  // Throws std::invalid_argument on malformed quoting. Each later row reaches `map` by the header's names.
  template <class Record>
  static std::vector<Record> FromString(std::string_view data, const std::function<Record(const Row&)>& map,
                                        bool skipFirstRow) {
    std::vector<Record> records;
    for (const Row& row : ReadRows(data, skipFirstRow)) records.push_back(map(row));
    return records;
  }

  static std::vector<Row> ReadRows(std::string_view data, bool skipFirstRow);
  // Cells of each line, quotes resolved.
  static std::vector<std::vector<std::string>> ReadCells(std::string_view data);
};

class LumiLocalization {
 public:
  static constexpr std::string_view LocalizationKey = "Localization";
  // The resource's text by name; nothing when it cannot be read.
  using Loader = std::function<std::optional<std::string>(std::string_view name)>;

  static std::string GetText(std::string_view key);
  static void SetLanguage(SystemLanguage language);
  static std::vector<LocalizationModel> LoadTable(std::string_view name);
  static void Init();
  static void UpdateCache();

  // Where the table and the device's language come from; tests set their own. Each call forgets the table.
  static void SetSources(Loader loader, std::function<SystemLanguage()> deviceLanguage);
  static void Reset();

  static inline bool IsInit = false;
  static inline bool IsCustomLanguage = false;

 private:
  static inline std::vector<LocalizationModel> s_localizationModels;
  static inline std::map<std::string, LocalizationModel, std::less<>> s_localizationCache;
  static inline SystemLanguage s_currentLanguage = SystemLanguage::English;
};

}  // namespace emberwick::platform::publisher

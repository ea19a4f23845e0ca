/*
 * Serves the SDK's texts by key in one current language, from a CSV table parsed on first use.
 * GetText runs Init if nothing is loaded yet; Init settles the language, has LoadTable fetch the
 * text through a replaceable loader, and indexes the rows by key. Rows, index, language and the
 * two flags are static, so all callers share them. SetLanguage may come before or after the load,
 * since the column is picked at lookup. SetSources and Reset drop the table, and the next GetText
 * reads it anew.
 */
#include "platform/publisher/lumi_localization.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/assets/asset.h"
#include "engine/base/console.h"
#include "engine/scene/world.h"

namespace emberwick::platform::publisher {
namespace {

// LoadTable refuses a table whose header lacks one of these names. A further language needs its
// name here, a field in the row mapping and a case in Column.
constexpr const char* kColumns[] = {"Key",      "English", "ChineseSimplified", "ChineseTraditional",
                                    "Japanese", "Korean",  "Vietnamese"};

std::optional<std::string> LoadResource(std::string_view name) {
  try {
    return engine::World::Current().Assets().Require<engine::TextAsset>(name)->text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

SystemLanguage DeviceLanguage() {
  // The first variable that is set and not empty decides, whatever it names: LC_ALL=C gives Other,
  // for which Column picks English, even if LANG is ja_JP.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
  }
  return SystemLanguage::English;
}

LumiLocalization::Loader& CurrentLoader() {
  static LumiLocalization::Loader loader = LoadResource;
  return loader;
}

std::function<SystemLanguage()>& CurrentDeviceLanguage() {
  static std::function<SystemLanguage()> language = DeviceLanguage;
  return language;
}

const std::string& Column(const LocalizationModel& row, SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return row.ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return row.ChineseTraditional;
    case SystemLanguage::Japanese: return row.Japanese;
    case SystemLanguage::Korean: return row.Korean;
    case SystemLanguage::Vietnamese: return row.Vietnamese;
    default: return row.English;
  }
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "zh_TW.UTF-8" is cut to "zh_TW", then split into "zh" and "TW". A name without a separator is
  // all language, and the size test below keeps substr from starting past the end, which would
  // throw.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  const std::string_view region = language.size() < locale.size() ? locale.substr(language.size() + 1) : "";
  if (language == "zh") {
    if (region.empty()) return SystemLanguage::Chinese;
    // Only the first separator splits, so "zh-Hant-TW" arrives as "Hant-TW" and needs the prefix
    // test, while "zh-Hans-HK" arrives as "Hans-HK" and falls through to Simplified.
    if (region == "TW" || region == "HK" || region == "MO" || region.starts_with("Hant")) {
      return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
  }
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "vi") return SystemLanguage::Vietnamese;
  if (language == "en") return SystemLanguage::English;
  return SystemLanguage::Other;
}

std::vector<std::vector<std::string>> CsvUtility::ReadCells(std::string_view data) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  // Set once the current cell's quotes have closed: from then on only a comma or a line end may
  // follow.
  bool wasQuoted = false;
  const auto endCell = [&] {
    cells.push_back(std::exchange(cell, {}));
    wasQuoted = false;
  };
  const auto endLine = [&] {
    endCell();
    lines.push_back(std::exchange(cells, {}));
  };
  for (size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < data.size() && data[i + 1] == '"') {
        // A doubled quote stands for one, so "a""b" reads as a"b. The extra step skips its second
        // half, which would otherwise close the cell.
        cell += '"';
        ++i;
      } else {
        quoted = false;
        wasQuoted = true;
      }
      continue;
    }
    if (c == ',') {
      endCell();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
      endLine();
    } else if (c == '"' && cell.empty() && !wasQuoted) {
      quoted = true;
    } else if (wasQuoted) {
      throw std::invalid_argument("text after a closing quote in line " + std::to_string(lines.size() + 1));
    } else {
      cell += c;
    }
  }
  if (quoted) throw std::invalid_argument("a quote is not closed");
  // Flushes a last line that has no line end. After a final line end all three tests fail, so no
  // empty line is added; wasQuoted catches a last line that is just "".
  if (!cell.empty() || !cells.empty() || wasQuoted) endLine();
  return lines;
}

std::vector<CsvUtility::Row> CsvUtility::ReadRows(std::string_view data, bool skipFirstRow) {
  std::vector<std::vector<std::string>> lines = ReadCells(data);
  size_t next = skipFirstRow ? 1 : 0;
  if (next >= lines.size()) return {};
  const std::vector<std::string> header = lines[next++];
  std::vector<Row> rows;
  for (; next < lines.size(); ++next) {
    Row& row = rows.emplace_back();
    // Cells pair with header names by position. Surplus cells are dropped, and a short line leaves
    // the remaining names out of its row.
    for (size_t i = 0; i < header.size() && i < lines[next].size(); ++i) row[header[i]] = lines[next][i];
  }
  return rows;
}

std::vector<LocalizationModel> LumiLocalization::LoadTable(std::string_view name) {
  const std::optional<std::string> text = CurrentLoader()(name);
  if (!text) throw std::runtime_error("the text table '" + std::string(name) + "' cannot be read");
  const std::vector<std::vector<std::string>> lines = CsvUtility::ReadCells(*text);
  if (lines.empty()) return {};
  for (const char* column : kColumns) {
    // Checked up front because the mapper below reads an absent cell as empty text, so a renamed
    // column would show as blank texts instead of an error.
    if (std::find(lines[0].begin(), lines[0].end(), column) == lines[0].end()) {
      throw std::invalid_argument(std::string("the text table has no column \"") + column + "\"");
    }
  }
  return CsvUtility::FromString<LocalizationModel>(
      *text,
      [](const CsvUtility::Row& row) {
        const auto cell = [&row](const char* name) {
          const auto found = row.find(name);
          return found == row.end() ? std::string() : found->second;
        };
        return LocalizationModel{
            cell("Key"),      cell("English"), cell("ChineseSimplified"), cell("ChineseTraditional"),
            cell("Japanese"), cell("Korean"),  cell("Vietnamese")};
      },
      false);
}

void LumiLocalization::Init() {
  if (!IsCustomLanguage) s_currentLanguage = CurrentDeviceLanguage()();
  // Set before loading, so a table that fails to load is not tried again on each GetText; the keys
  // show as themselves instead.
  IsInit = true;
  s_localizationCache.clear();
  try {
    s_localizationModels = LoadTable(LocalizationKey);
  } catch (const std::exception& failure) {
    console::Error(std::string("LumiLocalization: ") + failure.what());
    s_localizationModels.clear();
  }
  UpdateCache();
}

void LumiLocalization::UpdateCache() {
  // try_emplace keeps the first row of a repeated key. It would keep old rows too, which is why
  // Init clears the cache first.
  for (const LocalizationModel& row : s_localizationModels) s_localizationCache.try_emplace(row.Key, row);
}

std::string LumiLocalization::GetText(std::string_view key) {
  if (!IsInit) Init();
  const auto row = s_localizationCache.find(key);
  if (row == s_localizationCache.end()) {
    // Every key the SDK asks for should be in the table; a missing one shows as itself.
    console::Warning("LumiLocalization: no text for the key \"" + std::string(key) + "\"");
    return std::string(key);
  }
  return Column(row->second, s_currentLanguage);
}

void LumiLocalization::SetLanguage(SystemLanguage language) {
  s_currentLanguage = language;
  IsCustomLanguage = true;
}

void LumiLocalization::SetSources(Loader loader, std::function<SystemLanguage()> deviceLanguage) {
  CurrentLoader() = loader ? std::move(loader) : Loader(LoadResource);
  CurrentDeviceLanguage() =
      deviceLanguage ? std::move(deviceLanguage) : std::function<SystemLanguage()>(DeviceLanguage);
  Reset();
}

// The current language keeps its value, but with IsCustomLanguage cleared the next Init replaces
// it with the device's.
void LumiLocalization::Reset() {
  IsInit = false;
  IsCustomLanguage = false;
  s_localizationModels.clear();
  s_localizationCache.clear();
}

}  // namespace emberwick::platform::publisher

/*
 * Keeps one map of key to text for each language column of the localisation table and looks texts
 * up in the current language or a given one. Reload fetches the table through the host and either
 * parses it with Load and AddLine or puts the earlier maps back. Both ways end in Announce, which
 * picks the language and signals listeners, unless the table is empty or holds no more than its
 * header. Until then the maps are empty and GetValue hands back the key.
 */
#include "framework/core/text/localization_manager.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/csv_tool.h"

namespace emberwick::framework {
namespace {

constexpr char kTableAddress[] = "LocalizationConfig";
constexpr size_t kHeaderLines = 2;
// Indexed by text column, as KnowLanguage does, so the order must follow the table's columns.
constexpr std::array kLanguageNames{"zh_cn", "zh_tra", "english", "japan", "korea"};

}  // namespace

// Names are compared exactly, case included; an unknown one gives English.
ELanguageType LocalizationManager::GetLanguage(std::string_view cultureName) {
  const auto isOneOf = [&](std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, cultureName) != names.end();
  };
  if (isOneOf({"zh-CN", "zh", "zh-SG"})) return ELanguageType::zh_cn;
  if (isOneOf({"zh-TW", "zh-HK", "zh-MO", "zh-HANT"})) return ELanguageType::zh_tra;
  return ELanguageType::english;
}

GameTask<> LocalizationManager::Reload() {
  // The launcher and the game's start both load the table: the same table again takes back its texts unparsed.
  std::vector<std::unordered_map<std::string, std::string>> previous = std::exchange(m_texts, {});
  // A ticket for this call: if a second reload starts during the wait, m_reloads is 2 when the
  // first resumes with its 1, and the first gives up.
  const int reload = ++m_reloads;
  std::string table;
  if (m_host) table = co_await m_host->LoadText(kTableAddress);
  // Of two reloads that overlap only the later one loads: a second copy would report every key as a duplicate.
  if (reload != m_reloads) co_return;
  // `previous` is also empty when an overlapping reload has already taken the texts; then even an
  // unchanged table must be parsed.
  if (previous.empty() || table.empty() || table != m_parsedTable) {
    Load(table);
    // Only after Load, which reads `table` and clears m_parsedTable. A table that gave no texts is
    // not remembered.
    if (!m_texts.empty()) m_parsedTable = std::move(table);
    co_return;
  }
  m_texts = std::move(previous);
  Announce();
}

void LocalizationManager::Load(std::string_view table) {
  // Texts added to the last table's are no longer that table's alone.
  m_parsedTable.clear();
  if (table.empty()) return KLog::Error("LocalizationConfig is null!");
  const std::vector<std::string> lines = Split(table, '\n');
  if (lines.size() <= kHeaderLines) return;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) AddLine(lines[i]);
  Announce();
}

void LocalizationManager::Announce() {
  ChangeLanguage(PreferredLanguage());
  // ChangeLanguage signals only when the language changes, so this tells listeners of new texts in
  // the same language too.
  LoadLanguageComplate.Emit();
}

void LocalizationManager::AddLine(std::string_view line) {
  CsvRow fields = CSVTool2::split(line);
  // Stays valid through the loop below, which moves only the fields after it.
  const std::string& key = fields.front();
  // An empty line ends here as well, with an empty key.
  if (fields.size() == 1) return KLog::Error("Unkonw Value,Key:{0}", key);

  bool isDuplicate = false;
  // Field 0 is the key, so "k,a,b" puts a into m_texts[0] and b into m_texts[1].
  for (size_t language = 0; language + 1 < fields.size(); ++language) {
    // A map is made when a line first reaches its column. One beyond the known names is reported
    // but still filled.
    if (language == m_texts.size()) {
      m_texts.emplace_back();
      if (m_texts.size() > kLanguageNames.size()) KLog::Error("Unkonw Language Setting! Key, PleaseCheck:{0}", key);
    }
    // The first text of a key wins; try_emplace leaves the later one unused.
    if (m_texts[language].try_emplace(key, std::move(fields[language + 1])).second) continue;
    KLog::Error("LocalizationConfig Same Key, PleaseCheck:{0}", key);
    isDuplicate = true;
  }
  if (isDuplicate) KLog::Error("LocalizationConfig Same Key, PleaseCheck:{0}", key);
}

ELanguageType LocalizationManager::PreferredLanguage() const {
  if (!m_host) return ELanguageType::english;
  // A negative value means that no choice is saved, and the system's culture decides.
  const int saved = m_host->SavedLanguage();
  return saved < 0 ? GetLanguage(m_host->CultureName()) : static_cast<ELanguageType>(saved);
}

const std::string* LocalizationManager::Find(ELanguageType language, std::string_view key) const {
  const auto column = static_cast<size_t>(language);
  // Covers languages without a column and the time before any table is loaded.
  if (column >= m_texts.size()) return nullptr;
  const auto found = m_texts[column].find(std::string(key));
  return found == m_texts[column].end() ? nullptr : &found->second;
}

std::string LocalizationManager::GetValue(ELanguageType language, std::string_view key) const {
  if (const std::string* text = Find(language, key)) return *text;
  // With no texts loaded every key would be missing, so a miss is signalled only after that.
  if (!m_texts.empty() && !key.empty()) KeyMissed.Emit(key);
  return std::string(key);
}

// Unlike GetValue, a missing key gives an empty text and no signal.
std::string LocalizationManager::GetValueByEditor(ELanguageType language, std::string_view key) const {
  const std::string* text = Find(language, key);
  return text ? *text : "";
}

bool LocalizationManager::ChangeLanguage(ELanguageType language) {
  // A language without a loaded column is refused, so a saved value that the table does not cover
  // leaves the current language in place.
  if (language == m_language || static_cast<size_t>(language) >= m_texts.size()) return false;
  m_language = language;
  // Set and saved before the signal, so that listeners already read the new language.
  if (m_host) m_host->SaveLanguage(static_cast<int>(language));
  LoadLanguageComplate.Emit();
  return true;
}

std::vector<std::string> LocalizationManager::KnowLanguage() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < m_texts.size(); ++i) {
    // Columns beyond the known names go by their index: the sixth is "5".
    names.push_back(i < kLanguageNames.size() ? kLanguageNames[i] : std::to_string(i));
  }
  return names;
}

}  // namespace emberwick::framework

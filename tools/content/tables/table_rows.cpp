/*
 * Reads row sources into one TableRows per schema. ReadTableRows picks the table by file name and
 * a RowFileReader fills it: starting texts come from the current defaults or a `like` row, Assign
 * overlays the line's own, and ReadRow parses the result. Texts are kept beside the parsed values
 * because later rows inherit texts. Sources are read in order, and `like` sees only rows read
 * before it.
 */
#include "content/tables/table_rows.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/outline.h"
#include "engine/base/text.h"

namespace emberwick::content {
namespace {

// A line's tokens after its first word, then those of the lines indented beneath it.
std::vector<Outline::Token> Assignments(const Outline& line, size_t skipped = 1) {
  std::vector<Outline::Token> tokens(line.tokens.begin() + skipped, line.tokens.end());
  // The recursion passes 0 because an indented line has no leading word to skip; its first token
  // is already an assignment.
  for (const Outline& child : line.children) std::ranges::move(Assignments(child, 0), std::back_inserter(tokens));
  return tokens;
}

class RowFileReader {
 public:
  RowFileReader(TableRows& table, std::string path, std::vector<Finding>& problems)
      : m_table(table), m_fields(table.schema->fields), m_path(std::move(path)), m_problems(problems) {}

  void Read(const Outline& file) {
    m_defaults = SchemaDefaults();
    for (const Outline& line : file.children) {
      if (line.Word(0) == "defaults") {
        // A defaults line starts from the schema again, so it replaces an earlier one instead of
        // adding to it, and it holds for the rows after it in this file.
        m_defaults = SchemaDefaults();
        Assign(line, m_defaults);
      } else {
        ReadRow(line);
      }
    }
  }

 private:
  std::vector<std::string> SchemaDefaults() const {
    std::vector<std::string> texts;
    for (const config::FieldSchema& field : m_fields) texts.emplace_back(field.defaultText);
    return texts;
  }

  void Report(const Outline& line, std::string_view field, std::string_view reason) {
    m_problems.push_back({m_path, line.line, fmt::format("row {}, {}: {}", line.Word(0), field, reason)});
  }

  void ReadRow(const Outline& line) {
    const config::FieldSchema& keyField = m_fields[0];
    const std::string& key = line.tokens[0].value;
    if (!line.tokens[0].key.empty() || key.empty()) {
      m_problems.push_back(
          {m_path, line.line, fmt::format("a row starts with its {}, as a bare number", keyField.name)});
      return;
    }

    TableRow row{m_path, line.line, Inherited(line), std::vector<FieldValue>(m_fields.size())};
    Assign(line, row.texts);
    // Inherited texts include the model's key, which must give way to this row's own.
    row.texts[0] = key;
    // With a key field named Id this is {Id}. row.texts keeps the placeholder, so if row 7 has
    // icon_{Id}, a row 8 that is like 7 gets icon_8 and not icon_7.
    const std::string keyPlaceholder = fmt::format("{{{}}}", keyField.name);
    for (size_t i = 0; i < m_fields.size(); ++i) {
      try {
        row.values[i] = ParseFieldValue(*m_fields[i].type, ReplaceAll(row.texts[i], keyPlaceholder, key));
      } catch (const ValueError& error) {
        Report(line, m_fields[i].name, error.what());
        // Without a key the row cannot be stored. After another bad field the loop goes on, so one
        // pass reports them all and the row stays available to `like`.
        if (i == 0) return;
      }
    }

    // try_emplace keeps the first row of a key; a later one is reported and dropped.
    const auto [entry, added] = m_table.rows.try_emplace(row.Key(), row);
    if (!added) {
      Report(line, keyField.name, fmt::format("already used at {}:{}", entry->second.path, entry->second.line));
    }
  }

  std::vector<std::string> Inherited(const Outline& line) {
    const std::string* like = line.Find("like");
    if (!like) return m_defaults;
    const std::optional<int> key = ParseNumber<int>(*like);
    // The model's texts replace the current defaults altogether, as they already hold those in
    // force when the model was read.
    if (const TableRow* model = key ? m_table.rows.Find(*key) : nullptr) return model->texts;
    Report(line, "like", fmt::format("no row {} comes before this one", *like));
    return m_defaults;
  }

  void Assign(const Outline& line, std::vector<std::string>& texts) {
    // The key counts as given from the start, so naming it again as Field=value is reported.
    std::set<std::string_view> assigned{m_fields[0].name};
    for (const Outline::Token& token : Assignments(line)) {
      if (token.key == "like" && line.Find("like")) continue;
      const auto field = std::ranges::find(m_fields, token.key, &config::FieldSchema::name);
      if (token.key.empty()) {
        Report(line, token.value, "expected Field=value");
      } else if (field == m_fields.end()) {
        Report(line, token.key, fmt::format("{} has no such field", m_table.schema->name));
      } else if (!assigned.insert(field->name).second) {
        Report(line, token.key, "given twice");
      } else {
        texts[field - m_fields.begin()] = token.value;
      }
    }
  }

  TableRows& m_table;
  std::span<const config::FieldSchema> m_fields;
  std::string m_path;
  std::vector<Finding>& m_problems;
  std::vector<std::string> m_defaults;
};

}  // namespace

Finding TableRow::About(std::string_view field, std::string_view text) const {
  return {path, line, fmt::format("row {}, {}: {}", Key(), field, text)};
}

std::string FileNameOf(const config::TableSchema& table) {
  const std::string_view name = table.name.substr(table.name.starts_with("TbCfg") ? 5 : 2);
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    // TbSceneGuideLevel becomes scene_guide_level. A run of capitals gets no underscore inside it.
    if (i > 0 && std::isupper(name[i]) && std::islower(name[i - 1])) words += '_';
    words += name[i];
  }
  return ToLower(words);
}

std::vector<TableRows> ReadTableRows(const std::vector<Source>& sources, std::vector<Finding>& problems) {
  std::vector<TableRows> tables;
  for (const config::TableSchema& schema : config::TableSchemas()) tables.push_back({&schema});

  for (const Source& source : sources) {
    // Only the part before the first dot counts, so item_base.a.rows and item_base.b.rows would
    // both fill TbItemBase.
    const std::string name = Split(source.path.filename().string(), '.')[0];
    const auto table = std::ranges::find(tables, name, [](const TableRows& each) { return FileNameOf(*each.schema); });
    try {
      if (table == tables.end()) throw ContentError(0, "no table has this file name (TbItemBase has item_base.rows)");
      RowFileReader(*table, source.path.string(), problems).Read(Outline::Parse(source.text));
    } catch (const ContentError& error) {
      problems.push_back({source.path.string(), error.line, error.what()});
    }
  }
  return tables;
}

}  // namespace emberwick::content

/*
 * Reads comma-separated text in two ways and writes it in one. CSVTool2 cuts a text into lines,
 * split cuts a line at the commas outside quotes, and makefield then takes the quotes off each
 * piece. CSVTool works on files: Read takes fields one by one off the front of a shrinking view,
 * and Write quotes fields so that Read can undo it.
 */
#include "framework/core/text/csv_tool.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace emberwick::framework {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Takes one field off the front of `line`, leaving the comma after it.
std::string TakeStrictField(std::string_view& line) {
  if (!line.starts_with('"')) {
    std::string field(line.substr(0, line.find(',')));
    line.remove_prefix(field.size());
    return field;
  }
  // A quote must be followed by a comma, the line's end or a second quote, which stands for one:
  // "a""b",c yields a"b and leaves ,c in `line`.
  std::string field;
  for (line.remove_prefix(1); !line.empty(); line.remove_prefix(1)) {
    if (line.front() == '"') {
      line.remove_prefix(1);
      if (line.empty() || line.front() == ',') break;
      if (line.front() != '"') throw std::runtime_error("格式错误，错误的双引号转义");
    }
    field += line.front();
  }
  return field;
}

std::string Quoted(const std::string& field) {
  // A quote further inside needs no quoting, since the reader gives it a meaning only in a field
  // that starts with one: a"b stays as it is, while a,"b becomes "a,""b".
  const bool needsQuotes = field.starts_with('"') || field.find(',') != field.npos;
  return needsQuotes ? '"' + ReplaceAll(field, "\"", "\"\"") + '"' : field;
}

}  // namespace

CsvRow CSVTool2::split(std::string_view line) {
  CsvRow fields;
  // Most lines quote and escape nothing, and their fields are the pieces between the commas as they stand.
  if (line.find_first_of("\"\\") == line.npos) {
    for (size_t start = 0;;) {
      const size_t comma = line.find(',', start);
      // At the last piece `comma` is npos, and substr cuts the oversized count down to what is
      // left.
      fields.emplace_back(line.substr(start, comma - start));
      if (comma == line.npos) return fields;
      start = comma + 1;
    }
  }
  std::string raw;
  bool inQuotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char byte = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    // A doubled quote flips this twice and so changes nothing. The quotes stay in `raw`, because
    // makefield needs them.
    if (byte == '"') inQuotes = !inQuotes;
    // Escapes are resolved inside quotes too. Any other backslash is kept, also one at the end of
    // the line, where `next` is '\0'.
    if (byte == '\\' && (next == 't' || next == 'n' || next == 'r')) {
      if (next != 'r') raw += next == 't' ? '\t' : '\n';
      ++i;
    } else if (byte == ',' && !inQuotes) {
      fields.push_back(makefield(raw));
      raw.clear();
    } else {
      raw += byte;
    }
  }
  fields.push_back(makefield(raw));
  return fields;
}

std::string CSVTool2::makefield(std::string_view raw) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (raw.size() > 1 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
  std::string field;
  for (size_t i = 0; i < raw.size(); ++i) {
    // Of the quotes left, a doubled one becomes one and a single one is dropped.
    if (raw[i] != '"') {
      field += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
      field += raw[++i];
    }
  }
  return field;
}

std::vector<CsvRow> CSVTool2::readcsv(std::string_view text) {
  std::vector<CsvRow> rows;
  // The mark goes first, or a '#' at the start of the text would not be seen. Lines are cut before
  // quotes are looked at, so a field can hold a line break only as \n.
  for (const std::string& line : Split(ReplaceAll(WithoutByteOrderMark(text), "\r", ""), '\n')) {
    if (!line.empty() && !line.starts_with('#')) rows.push_back(split(line));
  }
  return rows;
}

std::vector<CsvRow> CSVTool::Read(const std::filesystem::path& filePath) {
  const auto text = files::Read(filePath);
  if (!text) throw std::runtime_error("cannot read " + filePath.string());
  std::vector<CsvRow> rows;
  for (std::string_view rest = WithoutByteOrderMark(*text); !rest.empty();) {
    std::string_view line = rest.substr(0, rest.find(kRowEnd));
    // The last row may lack its row end; the minimum keeps the view from being cut past its end.
    rest.remove_prefix(std::min(rest.size(), line.size() + kRowEnd.size()));
    if (line.empty()) continue;
    CsvRow& row = rows.emplace_back(CsvRow{TakeStrictField(line)});
    // What is left begins with the comma after the last field, so "a," gives "a" and an empty
    // field.
    while (!line.empty()) {
      line.remove_prefix(1);
      row.push_back(TakeStrictField(line));
    }
  }
  return rows;
}

void CSVTool::Write(const std::filesystem::path& filePath, const std::vector<CsvRow>& rows) {
  std::string text;
  // A copy, because the fields are quoted in place and the caller's rows must stay as they are.
  for (CsvRow row : rows) {
    for (std::string& field : row) field = Quoted(field);
    text.append(Join(row, ",")).append(kRowEnd);
  }
  files::WriteAtomically(filePath, text);
}

}  // namespace emberwick::framework

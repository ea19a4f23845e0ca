// Readers of comma-separated UTF-8 text: the lenient one of the localisation table, and a strict one for files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::framework {

using CsvRow = std::vector<std::string>;

// Never fails. Resolves \t and \n, drops \r, and takes an unclosed quote as running to the end of the line.
class CSVTool2 {
 public:
  // At least one field, even for an empty line.
  static CsvRow split(std::string_view line);
  // Takes the quoting off one field.
  static std::string makefield(std::string_view raw);
  // The rows of a whole text, without its byte order mark, empty lines and lines that begin with '#'.
  static std::vector<CsvRow> readcsv(std::string_view text);
};

// Files whose rows end in "\r\n". Both calls throw std::runtime_error on failure.
class CSVTool {
 public:
  static std::vector<CsvRow> Read(const std::filesystem::path& filePath);
  static void Write(const std::filesystem::path& filePath, const std::vector<CsvRow>& rows);
};

}  // namespace emberwick::framework

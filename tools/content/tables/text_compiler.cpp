/*
 * Turns text entries into one CSV and the set of their keys. CompileTexts parses each source,
 * flattens an entry to a single line of tokens and has CsvLine check and write it. A mistake is
 * thrown as ContentError and caught per entry, so the rest is still compiled.
 */
#include "content/tables/text_compiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/base/outline.h"
#include "engine/base/text.h"

namespace emberwick::content {
namespace {

// The reader skips two lines.
constexpr std::string_view kHeader = "Key,zh_cn,zh_tra,english,japan,korea\nGenerated from content/text";

// The argument numbers of {0}, {1:D2} and so on.
std::set<char> Placeholders(std::string_view text) {
  std::set<char> numbers;
  for (size_t i = 1; i < text.size(); ++i) {
    // A set ignores order and repeats, so a translation may put {1} before {0}.
    if (text[i - 1] == '{' && std::isdigit(static_cast<unsigned char>(text[i]))) numbers.insert(text[i]);
  }
  return numbers;
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  // Quotes inside the text are doubled, and a line feed becomes a backslash and n, which keeps the
  // entry on one line.
  return '"' + ReplaceAll(ReplaceAll(text, "\"", "\"\""), "\n", "\\n") + '"';
}

// Long texts may stand on lines of their own, indented beneath the key.
Outline Flattened(const Outline& line) {
  Outline flat{line.line, line.tokens};
  for (const Outline& child : line.children) {
    std::ranges::move(Flattened(child).tokens, std::back_inserter(flat.tokens));
  }
  return flat;
}

std::string CsvLine(const Outline& entry) {
  entry.AllowOnly({"ja", "ko"});
  const std::vector<std::string> words = entry.Words();
  // The four words are the key and three texts; ja and ko are given by name.
  if (words.size() != 4) entry.Fail("expected the English, simplified and traditional Chinese texts, each in quotes");
  const std::string& english = words[1];
  const auto orEnglish = [&](std::string_view language) {
    const std::string* text = entry.Find(language);
    return text && !text->empty() ? *text : english;
  };

  std::string line = CsvField(words[0]);
  // This is the column order of kHeader, not that of the source, where English comes first.
  for (const std::string& text : {words[2], words[3], english, orEnglish("ja"), orEnglish("ko")}) {
    // Fails either way round: a filled text beside an empty English one is refused too.
    if (text.empty() != english.empty()) entry.Fail("a translation is empty");
    if (Placeholders(text) != Placeholders(english)) entry.Fail("the translations differ in their placeholders");
    // The CSV has no way to keep a backslash from starting an escape.
    if (text.find('\\') != std::string::npos) entry.Fail("a text cannot hold a backslash");
    line += ',' + CsvField(text);
  }
  return line;
}

}  // namespace

CompiledTexts CompileTexts(const std::vector<Source>& sources) {
  // No line feed follows the last line: the reader would report an empty line there.
  CompiledTexts compiled{std::string(kHeader)};
  std::map<std::string, std::string> firstUse;
  for (const Source& source : sources) {
    Outline file;
    try {
      // On a parse error file stays empty, so the loop below does nothing.
      file = Outline::Parse(source.text);
    } catch (const ContentError& error) {
      compiled.problems.push_back({source.path.string(), error.line, error.what()});
    }
    for (const Outline& line : file.children) {
      const std::string key(line.Word(0));
      try {
        const auto [first, added] = firstUse.emplace(key, fmt::format("{}:{}", source.path.string(), line.line));
        if (!added) line.Fail("already defined at " + first->second);
        // Added before the texts are checked, so a key with a bad text is not also reported as
        // missing by CheckNamesInTables.
        compiled.keys.insert(key);
        // CsvLine throws before anything is appended, so a bad entry leaves no partial line.
        compiled.csv += '\n' + CsvLine(Flattened(line));
      } catch (const ContentError& error) {
        compiled.problems.push_back({source.path.string(), line.line, fmt::format("{}: {}", key, error.what())});
      }
    }
  }
  return compiled;
}

}  // namespace emberwick::content

#include "engine/base/outline.h"

#include <algorithm>

#include "engine/base/text.h"

namespace emberwick {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  Outline ReadAll() {
    struct Level {
      Outline* owner;
      size_t indent;
    };
    Outline root;
    std::vector<Level> levels{{&root, 0}};
    while (m_at < m_text.size()) {
      const size_t indent = SkipIndent();
      Outline line = ReadLine();
      if (line.tokens.empty()) continue;

      if (indent > levels.back().indent && !levels.back().owner->children.empty()) {
        levels.push_back({&levels.back().owner->children.back(), indent});
      }
      while (indent < levels.back().indent) levels.pop_back();
      if (indent != levels.back().indent) line.Fail("the indentation matches no line above");
      levels.back().owner->children.push_back(std::move(line));
    }
    return root;
  }

 private:
  char Peek(size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\n'; }
  static bool IsGap(char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; }

  size_t SkipIndent() {
    const size_t start = m_at;
    while (Peek() == ' ') ++m_at;
    if (Peek() == '\t') throw ContentError(m_line, "indent with spaces, not tabs");
    return m_at - start;
  }

  void SkipToLineEnd() {
    while (Peek() != '\n') ++m_at;
  }

  void StartNextLine() {
    SkipToLineEnd();
    ++m_at;
    ++m_line;
  }

  Outline ReadLine() {
    Outline line;
    line.line = m_line;
    while (Peek() != '\n') {
      if (IsGap(Peek())) {
        ++m_at;
      } else if (Peek() == '#' && IsGap(Peek(1))) {
        SkipToLineEnd();
      } else if (Peek() == '\\' && IsGap(Peek(1))) {
        StartNextLine();
      } else {
        line.tokens.push_back(ReadToken());
      }
    }
    StartNextLine();
    return line;
  }

  Outline::Token ReadToken() {
    Outline::Token token;
    while (!IsGap(Peek())) {
      const char letter = m_text[m_at++];
      if (letter == '"') {
        token.quoted = true;
        ReadQuoted(token.value);
      } else if (letter == '=' && CanBeKey(token)) {
        token.key = std::exchange(token.value, {});
      } else {
        token.value += letter;
      }
    }
    return token;
  }

  // Words such as "=", "==" and ">=" are not assignments.
  static bool CanBeKey(const Outline::Token& token) {
    return token.key.empty() && !token.quoted && token.value.find_first_not_of("=<>!") != std::string::npos;
  }

  void ReadQuoted(std::string& value) {
    for (; Peek() != '"'; ++m_at) {
      const bool escaped = Peek() == '\\';
      if (escaped) ++m_at;
      if (Peek() == '\n') throw ContentError(m_line, "a quoted text is not closed");
      value += escaped && Peek() == 'n' ? '\n' : Peek();
    }
    ++m_at;
  }

  std::string_view m_text;
  size_t m_at = 0;
  int m_line = 1;
};

void WriteToken(const Outline::Token& token, std::string& text) {
  if (!token.key.empty()) text += token.key + '=';
  if (!token.quoted && !token.value.empty() && token.value.find_first_of(" \t\r\n\"\\=") == std::string::npos) {
    text += token.value;
    return;
  }
  text += '"' + ReplaceAll(ReplaceAll(ReplaceAll(token.value, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

void WriteChildren(const Outline& outline, size_t indent, std::string& text) {
  for (const Outline& child : outline.children) {
    text.append(indent, ' ');
    for (const Outline::Token& token : child.tokens) {
      if (&token != child.tokens.data()) text += ' ';
      WriteToken(token, text);
    }
    text += '\n';
    WriteChildren(child, indent + 2, text);
  }
}

}  // namespace

Outline Outline::Parse(std::string_view text) { return Reader(text).ReadAll(); }

std::string Outline::ToText() const {
  std::string text;
  WriteChildren(*this, 0, text);
  return text;
}

std::vector<std::string> Outline::Words() const {
  std::vector<std::string> words;
  for (const Token& token : tokens) {
    if (token.key.empty()) words.push_back(token.value);
  }
  return words;
}

std::string_view Outline::Word(size_t index) const {
  for (const Token& token : tokens) {
    if (token.key.empty() && index-- == 0) return token.value;
  }
  return {};
}

bool Outline::HasWord(std::string_view word) const {
  return std::ranges::any_of(tokens, [&](const Token& token) { return token.key.empty() && token.value == word; });
}

const std::string* Outline::Find(std::string_view key) const {
  const auto found = std::find_if(tokens.rbegin(), tokens.rend(), [&](const Token& token) { return token.key == key; });
  return found == tokens.rend() ? nullptr : &found->value;
}

void Outline::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const Token& token : tokens) {
    if (!token.key.empty() && std::ranges::find(keys, token.key) == keys.end()) Fail("unknown field " + token.key);
  }
}

}  // namespace emberwick

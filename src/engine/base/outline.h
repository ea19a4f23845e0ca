// The syntax that hand-written content shares: indented lines of words and key=value pairs.
//
//   # A comment starts with "#" and a space, so #FF8A2B is a value.
//   skill 1001 name="Ember arc" range=2.5
//     damage ratio=12000 type=physical
//
// A backslash at the end of a line continues it on the next.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/values.h"

namespace emberwick {

// A mistake in a content source. `line` is 0 when no line is known.
class ContentError : public std::runtime_error {
 public:
  ContentError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}
  int line;
};

// One line and the lines indented beneath it.
struct Outline {
  // A bare word has an empty key. Double quotes keep spaces, and know \", \\ and \n.
  struct Token {
    std::string key;
    std::string value;
    bool quoted = false;
  };

  // The result has no tokens; its children are the unindented lines. Throws ContentError.
  static Outline Parse(std::string_view text);
  // Text that parses back to the same children.
  std::string ToText() const;

  std::vector<std::string> Words() const;
  // The Nth bare word, or an empty text.
  std::string_view Word(size_t index) const;
  bool HasWord(std::string_view word) const;
  // The key's last value, or null.
  const std::string* Find(std::string_view key) const;

  // Typed values, in the forms of values.h. A malformed one, or a missing one without a fallback, throws ContentError.
  template <class T>
  T Get(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) Fail("missing " + std::string(key) + "=");
    return Convert<T>(key, *text);
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const std::string* text = Find(key);
    return text ? Convert<T>(key, *text) : fallback;
  }
  template <class T>
  T WordAs(size_t index) const {
    return Convert<T>(Word(0), Word(index));
  }
  // Throws ContentError for a key that is not among these.
  void AllowOnly(const std::vector<std::string_view>& keys) const;
  [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(line, reason); }

  int line = 0;
  std::vector<Token> tokens;
  std::vector<Outline> children;

 private:
  template <class T>
  T Convert(std::string_view what, std::string_view text) const {
    try {
      return ParseValue<T>(text);
    } catch (const ValueError& error) {
      Fail(std::string(what) + ": " + error.what());
    }
  }
};

}  // namespace emberwick

// Reads one line of a skill file, and refuses whatever on it was never asked for.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "combat/records/effect_records.h"
#include "combat/text/spellings.h"
#include "engine/base/outline.h"

namespace emberwick::combat {

// Every method throws ContentError for a mistake.
class LineReader {
 public:
  explicit LineReader(const Outline& line) : m_line(line) {}

  // The next of the bare words that follow the keyword.
  template <class T = std::string>
  T Argument(std::string_view what) {
    if (m_line.Word(m_arguments + 1).empty()) m_line.Fail(std::string(m_line.Word(0)) + " needs " + std::string(what));
    return m_line.WordAs<T>(++m_arguments);
  }

  // Leaves the field as it is, and returns false, when the key is absent.
  template <class T>
  bool Read(std::string_view key, T& field) {
    m_keys.push_back(key);
    field = m_line.Get<T>(key, field);
    return m_line.Find(key) != nullptr;
  }

  bool Flag(std::string_view word);
  // The keys that start with "$".
  StatusParams Params();
  // Refuses the words and keys that are left, and any lines beneath unless the caller reads those.
  void Finish(bool readsChildren = false) const;

  [[noreturn]] void Fail(const std::string& reason) const { m_line.Fail(reason); }

 private:
  const Outline& m_line;
  size_t m_arguments = 0;
  std::vector<std::string_view> m_keys;
  std::set<std::string_view> m_flags;
};

}  // namespace emberwick::combat

/*
 * Notes each flag and "$" key that the caller looks up, beside what the header's templates note,
 * so that Finish can refuse the rest of the line.
 */
#include "combat/text/line_reader.h"

namespace emberwick::combat {

bool LineReader::Flag(std::string_view word) {
  // Noted even when absent, and as a view, so the word's text must outlive the reader.
  m_flags.insert(word);
  return m_line.HasWord(word);
}

StatusParams LineReader::Params() {
  StatusParams params;
  for (const Outline::Token& token : m_line.tokens) {
    if (!token.key.starts_with('$')) continue;
    m_keys.push_back(token.key);
    params.emplace_back(token.key, token.value);
  }
  return params;
}

void LineReader::Finish(bool readsChildren) const {
  m_line.AllowOnly(m_keys);
  const std::vector<std::string> words = m_line.Words();
  for (size_t i = m_arguments + 1; i < words.size(); ++i) {
    if (!m_flags.contains(words[i])) Fail("unexpected word \"" + words[i] + "\"");
  }
  if (!readsChildren && !m_line.children.empty()) {
    m_line.children.front().Fail("nothing belongs beneath " + words.at(0));
  }
}

}  // namespace emberwick::combat

/*
 * Queues reported events and lets the outermost Report tell them all, so a listener's own report
 * is never told recursively.
 */
#include "simserver/progress_feed.h"

#include <stdexcept>

namespace emberwick::simserver {

void ProgressFeed::Subscribe(Listener listener) {
  if (m_isTelling) throw std::logic_error("a progress listener must be added before the feed is used");
  m_listeners.push_back(std::move(listener));
}

void ProgressFeed::Report(SRolePlayer& player, ProgressEvent event) {
  m_waiting.emplace_back(&player, event);
  // The loop already running further up the stack will tell this one.
  if (m_isTelling) return;
  m_isTelling = true;
  try {
    while (!m_waiting.empty()) {
      const auto [role, told] = std::move(m_waiting.front());
      m_waiting.pop_front();
      for (const Listener& listener : m_listeners) listener(*role, told);
    }
  } catch (...) {
    // Were the flag left set, later reports would only queue.
    m_waiting.clear();
    m_isTelling = false;
    throw;
  }
  m_isTelling = false;
}

}  // namespace emberwick::simserver

// A list of listeners that are all called, in the order in which they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/delegate.h"

namespace emberwick {

template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  void Add(Listener listener) {
    // Those whose owners are gone are swept out once the list has doubled, so that adding stays cheap however long the
    // list is, and the list stays within twice the listeners still alive.
    if (m_listeners.size() >= m_sweepAt) {
      std::erase_if(m_listeners, [](const Listener& old) { return !old; });
      m_sweepAt = std::max(kFirstSweep, 2 * m_listeners.size());
    }
    m_listeners.push_back(std::move(listener));
  }
  // Takes out the last equal listener.
  void Remove(const Listener& listener) {
    const auto found = std::find(m_listeners.rbegin(), m_listeners.rend(), listener);
    if (found != m_listeners.rend()) m_listeners.erase(std::next(found).base());
  }
  void Clear() { m_listeners.clear(); }
  bool IsEmpty() const { return Size() == 0; }
  size_t Size() const {
    return std::count_if(m_listeners.begin(), m_listeners.end(), [](const Listener& one) { return bool(one); });
  }

  // Calls those who listen at this moment, whatever they do to the list. One that throws is logged.
  void Emit(Args... args) const {
    if (m_listeners.empty()) return;
    const std::vector<Listener> snapshot = m_listeners;
    for (const Listener& listener : snapshot) console::Guard("listener", [&] { listener(args...); });
  }

 private:
  static constexpr size_t kFirstSweep = 8;

  std::vector<Listener> m_listeners;
  size_t m_sweepAt = kFirstSweep;
};

}  // namespace emberwick

// The events that the publisher SDK raises. Their listeners may come and go from any thread, as a host's native
// callbacks do: each change swaps in a new list under a lock, and a raise calls the list that stood when it began.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/delegate.h"

namespace emberwick::platform::publisher {

template <class Handler>
class SdkEvent;

// `Handler` is the event's delegate type, such as Lumi::LoginEventHandler.
template <class... Args>
class SdkEvent<Delegate<void(Args...)>> {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) {
    Change([&](std::vector<Handler>& handlers) {
      // Those whose owners are gone are left behind at each change, so the list never outgrows its live listeners.
      std::erase_if(handlers, [](const Handler& old) { return !old; });
      handlers.push_back(std::move(handler));
    });
  }
  // Takes out the last equal handler.
  void Remove(const Handler& handler) {
    Change([&](std::vector<Handler>& handlers) {
      const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
      if (found != handlers.rend()) handlers.erase(std::next(found).base());
    });
  }
  void Clear() {
    Change([](std::vector<Handler>& handlers) { handlers.clear(); });
  }
  bool IsEmpty() const {
    const auto handlers = Snapshot();
    return std::none_of(handlers->begin(), handlers->end(), [](const Handler& one) { return bool(one); });
  }

  // Calls those who listen at this moment; one that throws is logged and the others still hear.
  void Emit(Args... args) const {
    const auto handlers = Snapshot();
    for (const Handler& handler : *handlers) console::Guard("listener", [&] { handler(args...); });
  }

 private:
  using List = std::shared_ptr<const std::vector<Handler>>;

  List Snapshot() const {
    const std::lock_guard lock(m_mutex);
    return m_handlers;
  }
  template <class Edit>
  void Change(Edit edit) {
    const std::lock_guard lock(m_mutex);
    auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
    edit(*next);
    m_handlers = std::move(next);
  }

  mutable std::mutex m_mutex;
  List m_handlers = std::make_shared<const std::vector<Handler>>();
};

}  // namespace emberwick::platform::publisher

#include "framework/core/events/event_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <memory_resource>
#include <new>
#include <span>

#include "engine/base/console.h"

namespace emberwick::framework {

void EventTable::RemoveEventsOf(const Object* owner) {
  const Lifeline life(owner);
  for (auto& [event, handlers] : m_eventMap) {
    std::erase_if(handlers, [&](const EventHandler& handler) { return handler.Owner() == life; });
  }
}

size_t EventTable::HandlerCount() const {
  size_t count = 0;
  for (const auto& [event, handlers] : m_eventMap) {
    for (const EventHandler& handler : handlers) count += !handler.Owner().IsFreed();
  }
  return count;
}

void EventTable::Add(int32_t event, EventHandler handler) {
  std::vector<EventHandler>& handlers = Pruned(event);
  if (handlers.empty() || handlers.front().HasSignatureOf(handler)) return handlers.push_back(std::move(handler));
  if (handler.HasParameters()) ThrowMismatch(event);
}

void EventTable::Remove(int32_t event, const EventHandler& handler) {
  std::vector<EventHandler>& handlers = Pruned(event);
  if (!handlers.empty() && !handlers.front().HasSignatureOf(handler)) ThrowMismatch(event);
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

namespace {

// The reports stay out of line: a raise is on many busy paths, and its code should be only the calls.
[[gnu::noinline, gnu::cold]] void ReportOwnerless(std::string (*nameOf)(int32_t event), int32_t event,
                                                  size_t argumentCount) {
  console::Error(fmt::format("{}gateList[i].Target == null, eventName is {}", argumentCount == 1 ? "OnEvent " : "",
                             nameOf(event)));
}

[[gnu::noinline, gnu::cold]] void ReportFailure(std::string (*nameOf)(int32_t event), int32_t event,
                                                const std::exception& error) {
  console::Error(fmt::format("action run error, eventName is {}ex is {}", nameOf(event), error.what()));
}

// Calls one handler unless its owner is gone; what it throws is logged.
void CallHandler(const EventHandler& handler, std::string (*nameOf)(int32_t event), int32_t event,
                 std::initializer_list<EventArgument> arguments) {
  if (handler.Owner().IsEmpty()) [[unlikely]]
    return ReportOwnerless(nameOf, event, arguments.size());
  if (handler.Owner().IsFreed()) return;
  try {
    handler.Call({arguments.begin(), arguments.size()});
  } catch (const std::exception& error) {
    ReportFailure(nameOf, event, error);
  }
}

// A copy of a short handler list, kept on the stack without the arena that a longer one needs.
class ShortCopy {
 public:
  static constexpr size_t kRoom = 8;

  ShortCopy() = default;
  ShortCopy(const ShortCopy&) = delete;
  ShortCopy& operator=(const ShortCopy&) = delete;
  ~ShortCopy() { std::destroy_n(Handlers(), m_size); }

  // The list fits the room.
  void CopyOf(const std::vector<EventHandler>& handlers) {
    for (const EventHandler& handler : handlers) {
      std::construct_at(Handlers() + m_size, handler);
      ++m_size;
    }
  }
  std::span<const EventHandler> View() { return {Handlers(), m_size}; }

 private:
  EventHandler* Handlers() { return std::launder(reinterpret_cast<EventHandler*>(m_room)); }

  alignas(EventHandler) std::byte m_room[kRoom * sizeof(EventHandler)];
  size_t m_size = 0;
};

}  // namespace

void EventTable::Raise(int32_t event, std::initializer_list<EventArgument> arguments) const {
  const auto found = m_eventMap.find(event);
  if (found == m_eventMap.end()) return;
  // A handler may change the list, or destroy the bus itself, so each is called from a copy. A lone handler, as most
  // events have, is copied alone; the copy of a longer list stays on the stack unless the list is long.
  if (found->second.size() == 1) return CallHandler(EventHandler(found->second.front()), m_nameOf, event, arguments);
  const Namer nameOf = m_nameOf;
  if (found->second.size() <= ShortCopy::kRoom) {
    ShortCopy copy;
    copy.CopyOf(found->second);
    for (const EventHandler& handler : copy.View()) CallHandler(handler, nameOf, event, arguments);
    return;
  }
  std::array<std::byte, 1024> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
  const std::pmr::vector<EventHandler> snapshot(found->second.begin(), found->second.end(), &arena);
  for (const EventHandler& handler : snapshot) CallHandler(handler, nameOf, event, arguments);
}

std::vector<EventHandler>& EventTable::Pruned(int32_t event) {
  std::vector<EventHandler>& handlers = m_eventMap[event];
  std::erase_if(handlers, [](const EventHandler& handler) { return handler.Owner().IsFreed(); });
  return handlers;
}

void EventTable::ThrowMismatch(int32_t event) const {
  throw std::invalid_argument("the handlers of " + m_nameOf(event) + " take other parameters");
}

}  // namespace emberwick::framework

/*
 * Keeps a list of handlers for each event number and calls them when the event is raised. Adding
 * and removing go through Pruned, which hands out a list that may be changed, while Raise holds
 * the listing it found and walks that. Writable keeps the two apart by counting holders.
 */
#include "framework/core/events/event_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/console.h"

namespace emberwick::framework {

std::vector<EventHandler>& EventTable::Listing::Writable() {
  // More than one holder means that a raise is walking this list. The copy starts with a count of
  // 1 for the table, and the last raise to let go deletes the old list.
  if (m_shared->holders > 1) {
    auto* copy = new Shared{m_shared->handlers};
    --m_shared->holders;
    m_shared = copy;
  }
  return m_shared->handlers;
}

void EventTable::RemoveEventsOf(const Object* owner) {
  const Lifeline life(owner);
  const auto isOwners = [&](const EventHandler& handler) { return handler.Owner() == life; };
  for (auto& [event, listing] : m_eventMap) {
    // The search comes first because Writable would copy a list that a raise holds even if nothing
    // in it belongs to the owner.
    if (std::ranges::any_of(listing.Handlers(), isOwners)) std::erase_if(listing.Writable(), isOwners);
  }
}

size_t EventTable::HandlerCount() const {
  size_t count = 0;
  for (const auto& [event, listing] : m_eventMap) {
    for (const EventHandler& handler : listing.Handlers()) count += !handler.Owner().IsFreed();
  }
  return count;
}

void EventTable::Add(int32_t event, EventHandler handler) {
  std::vector<EventHandler>& handlers = Pruned(event);
  // The first handler sets the signature for the whole list. Equal handlers are not merged, so one
  // added twice is called twice.
  if (handlers.empty() || handlers.front().HasSignatureOf(handler)) return handlers.push_back(std::move(handler));
  if (handler.HasParameters()) ThrowMismatch(event);
}

void EventTable::Remove(int32_t event, const EventHandler& handler) {
  std::vector<EventHandler>& handlers = Pruned(event);
  if (!handlers.empty() && !handlers.front().HasSignatureOf(handler)) ThrowMismatch(event);
  // Of equal handlers the latest goes. A reverse iterator's base lies one past its element, hence
  // the next: in A, B, A the match has base 3, and the step gives index 2.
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

}  // namespace

void EventTable::ReportFailure(int32_t event, const std::exception& error) const {
  framework::ReportFailure(m_nameOf, event, error);
}

void EventTable::Raise(int32_t event, std::initializer_list<EventArgument> arguments) const {
  // A clear bit proves that the event has had no list since the last Clear; a set bit may still
  // lead to an empty one.
  if (IsFlagged(event) && !(m_listedEvents >> event & 1)) return;
  const auto found = m_eventMap.find(event);
  if (found == m_eventMap.end()) return;
  // A handler may change the list, or destroy the bus itself: the raise holds the list as it is now, without copying
  // a handler, and what a handler changes goes to a copy.
  const Listing held(found->second);
  // Copied because m_nameOf is gone once a handler destroys the bus.
  const Namer nameOf = m_nameOf;
  for (const EventHandler& handler : held.Handlers()) CallHandler(handler, nameOf, event, arguments);
}

std::vector<EventHandler>& EventTable::Pruned(int32_t event) {
  // Set for a removal too, since the lookup below makes an entry for an event that has none.
  if (IsFlagged(event)) m_listedEvents |= uint64_t{1} << event;
  std::vector<EventHandler>& handlers = m_eventMap[event].Writable();
  std::erase_if(handlers, [](const EventHandler& handler) { return handler.Owner().IsFreed(); });
  return handlers;
}

void EventTable::ThrowMismatch(int32_t event) const {
  throw std::invalid_argument("the handlers of " + m_nameOf(event) + " take other parameters");
}

}  // namespace emberwick::framework

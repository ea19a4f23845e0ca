// Event buses keyed by an enumeration.
//
//   auto& events = GameEventController::Instance();
//   events.AddEvent(EGameEventEnum::PackageAddItem, {this, &Bag::OnItemAdded});
//   events.OnEvent(EGameEventEnum::PackageAddItem, item);
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/core/events/event_handler.h"
#include "framework/core/events/game_events.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// What the buses of all enumerations share.
class EventTable {
 public:
  // Takes every handler of this owner off every event.
  void RemoveEventsOf(const Object* owner);
  void Clear() {
    m_eventMap.clear();
    m_listedEvents = 0;
  }
  // Handlers whose owner has not been freed.
  size_t HandlerCount() const;

 protected:
  using Namer = std::string (*)(int32_t event);

  explicit EventTable(Namer nameOf) : m_nameOf(nameOf) {}

  void Add(int32_t event, EventHandler handler);
  void Remove(int32_t event, const EventHandler& handler);
  void Raise(int32_t event, std::initializer_list<EventArgument> arguments) const;
  // Logs what a handler of the event threw, as a raise does.
  void ReportFailure(int32_t event, const std::exception& error) const;

 private:
  // One event's handlers, shared by the table and the raises that walk them. A raise walks the list as it was when
  // it began: a change made while one holds the list goes to a copy, which takes the list's place in the table. The
  // count is plain, as a bus and its handlers' lifelines belong to one thread.
  class Listing {
   public:
    Listing() : m_shared(new Shared) {}
    Listing(const Listing& other) : m_shared(other.m_shared) { ++m_shared->holders; }
    Listing& operator=(const Listing&) = delete;
    ~Listing() {
      if (--m_shared->holders == 0) delete m_shared;
    }

    const std::vector<EventHandler>& Handlers() const { return m_shared->handlers; }
    // The list to change, a copy of its own while a raise holds it.
    std::vector<EventHandler>& Writable();

   private:
    struct Shared {
      std::vector<EventHandler> handlers;
      uint32_t holders = 1;
    };
    Shared* m_shared;
  };

  // The event's handlers, without those of freed owners.
  std::vector<EventHandler>& Pruned(int32_t event);
  [[noreturn]] void ThrowMismatch(int32_t event) const;

  // Whether the map lists each of the first events. A unit raises many events for each blow that nobody hears, and
  // each would otherwise search the map, whose buckets and entries lie elsewhere on the heap.
  static constexpr int32_t kFlaggedEvents = 64;
  static bool IsFlagged(int32_t event) { return event >= 0 && event < kFlaggedEvents; }

  std::unordered_map<int32_t, Listing> m_eventMap;
  uint64_t m_listedEvents = 0;
  Namer m_nameOf;
};

// Log lines name an event by ToString(event) where the enumeration's namespace has one, and else by its number.
template <class Enum>
class EventController : public EventTable {
 public:
  EventController() : EventTable(&NameOf) {}

  // All handlers of one event take the same things. One that differs throws std::invalid_argument, unless it is being
  // added and has no parameters: then it is left out.
  void AddEvent(Enum eventName, EventHandler handler) { Add(static_cast<int32_t>(eventName), std::move(handler)); }
  void RemoveEvent(Enum eventName, const EventHandler& handler) { Remove(static_cast<int32_t>(eventName), handler); }

  // Calls, in order, those handlers of this moment that the arguments fit. One that throws is logged.
  template <class... Args>
  void OnEvent(Enum eventName, const Args&... args) const {
    Raise(static_cast<int32_t>(eventName), {EventArgument(detail::Steadied(args))...});
  }
  // For a handler that is called in place of a raise.
  void ReportFailure(Enum eventName, const std::exception& error) const {
    EventTable::ReportFailure(static_cast<int32_t>(eventName), error);
  }

 private:
  static std::string NameOf(int32_t event) {
    if constexpr (requires { ToString(Enum{}); }) {
      return std::string(ToString(static_cast<Enum>(event)));
    } else {
      return std::to_string(event);
    }
  }
};

// The three kinds of bus: the game's, on which every layer and feature raises and hears the game's events; the
// interface's; and each battle unit's own, which the unit's event component holds.
class GameEventController : public Singleton<GameEventController>, public EventController<EGameEventEnum> {};

class UIEventManager : public Singleton<UIEventManager>, public EventController<UIEventEnum> {};

// The hub that carries an enumeration's events, made when there is none; ExistingBusOf gives null instead.
template <class Enum>
EventController<Enum>& BusOf() {
  static_assert(std::is_same_v<Enum, EGameEventEnum> || std::is_same_v<Enum, UIEventEnum>,
                "events go through the game's hub or the interface's");
  if constexpr (std::is_same_v<Enum, EGameEventEnum>) {
    return GameEventController::Instance();
  } else {
    return UIEventManager::Instance();
  }
}

template <class Enum>
EventController<Enum>* ExistingBusOf() {
  if constexpr (std::is_same_v<Enum, EGameEventEnum>) {
    return GameEventController::Existing();
  } else {
    return UIEventManager::Existing();
  }
}

}  // namespace emberwick::framework

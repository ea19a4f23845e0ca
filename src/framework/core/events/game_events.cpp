#include "framework/core/events/game_events.h"

#include <span>

namespace emberwick::framework {
namespace {

// The name of a member numbered from 0 in the order of `names`, or the number of a value that is no member.
std::string NameOrNumber(std::span<const char* const> names, int32_t value) {
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::to_string(value);
}

}  // namespace

std::string ToString(EGameEventEnum event) {
#define EMBERWICK_NAME(name) #name,
  static constexpr const char* kNames[] = {EMBERWICK_GAME_EVENTS(EMBERWICK_NAME)};
#undef EMBERWICK_NAME
  return NameOrNumber(kNames, static_cast<int32_t>(event));
}

std::string ToString(UIEventEnum event) {
  static constexpr const char* kNames[] = {"CommonHintRefresh"};
  return NameOrNumber(kNames, static_cast<int32_t>(event));
}

}  // namespace emberwick::framework

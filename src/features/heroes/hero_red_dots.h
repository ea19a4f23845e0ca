// The red-dot paths of the heroes. `hero` is a config id.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::heroes::red_dot {

inline constexpr char kRoot[] = "h_root";

// Lit while the hero is marked as new.
std::string NewFlag(int32_t hero);
// Everything below hangs under the hero's card. The tabs are inner nodes, to listen to.
std::string Card(int32_t hero);
std::string StarTab(int32_t hero);
// A star, or the unlock of a locked hero, is affordable.
std::string StarUp(int32_t hero);
std::string LevelTab(int32_t hero);
std::string LevelUp(int32_t hero);
std::string EquipTab(int32_t hero);
// There is something, or something better, to wear.
std::string EquipSlot(int32_t hero, int32_t part);
std::string Merge(int32_t hero);
std::string MergePart(int32_t hero, int32_t part);

}  // namespace emberwick::heroes::red_dot

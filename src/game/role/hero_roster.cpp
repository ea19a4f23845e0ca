/*
 * Holds a plain pointer to the lent roster and does not own it; lending null takes it back, after
 * which Roster throws.
 */
#include "game/role/hero_roster.h"

#include <stdexcept>

namespace emberwick::game {
namespace {

HeroRoster* g_roster = nullptr;

}  // namespace

HeroRoster& Roster() {
  if (!g_roster) throw std::logic_error("no feature keeps the role's heroes");
  return *g_roster;
}

bool HasRoster() { return g_roster != nullptr; }

void LendRoster(HeroRoster* roster) { g_roster = roster; }

}  // namespace emberwick::game

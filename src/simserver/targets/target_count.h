// How the server counts a target of a quest, a daily goal or a seven-day task: the row's kind and parameters, the
// count held so far and what the role did give the new count. Counts are totals, as the client is sent them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "simserver/progress_feed.h"

namespace emberwick::simserver {

class SRolePlayer;

namespace targets {

struct Target {
  int32_t kind = 0;
  std::span<const int32_t> params;
  // The count at which it is met: the first parameter, or the second for the kinds that name a hero, a chapter or
  // a hero count; 1 for a chapter or dungeon level reached.
  int32_t Goal() const;
};

// The kinds that something in the game makes happen. Content uses no other.
bool IsCounted(int32_t kind);

// False when the event leaves every target of the kind alone, so that a list of targets can pass over those without
// looking up their rows. True says only that it may move some.
bool Moves(int32_t kind, const ProgressEvent& event);

// The count after the event, or nothing when the event leaves this target alone.
std::optional<int32_t> CountAfter(const Target& target, int32_t count, const ProgressEvent& event, SRolePlayer& player);

// The count of a target that follows a state of the role (a hero's level or star, a chapter, how many heroes stand
// at a level) as the role stands now, for a target just taken on; nothing for a kind that counts events.
std::optional<int32_t> CountNow(const Target& target, SRolePlayer& player);

}  // namespace targets
}  // namespace emberwick::simserver

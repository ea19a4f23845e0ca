// The game's state as named numbers, for comparing two moments.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace emberwick::drive {

// What is absent counts as 0.
using Facts = std::map<std::string, int64_t>;

// What the client has been told that the role owns and has achieved.
Facts Belongings();
// How many nodes, entities, tasks, tweens, routines and subscriptions there are. What waits in a pool is left out.
Facts Census();
// Handlers on the game's event bus.
size_t SubscriptionCount();

// A line for each fact of `before` that no longer holds; empty when all do.
std::string Changes(const Facts& before, const Facts& after);

// The timers, routines and entities that were made while the game was away from a scene, as when the city is left for
// a battle, and are still there: what the visit could have left behind, apart from all that the scene itself keeps
// making and ending. What comes into being while the scene changes is nobody's, and left out.
class Leftovers {
 public:
  // Whatever is alive now belongs to `home`.
  void Begin(std::string home);
  // After each frame. `scene` is the scene's name, or "changing".
  void Observe(std::string_view scene);
  // Of "tasks", "routines" or "entities": how many made away are alive.
  int64_t Count(std::string_view kind) const;

 private:
  using Known = std::map<const Object*, Handle<const Object>>;

  std::string m_home;
  std::map<std::string, Known, std::less<>> m_homeMade;
  // What was alive in the last frame away, and had not been at home.
  std::map<std::string, Known, std::less<>> m_madeAway;
};

}  // namespace emberwick::drive

// The game's state as named numbers, for comparing two moments.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace emberwick::drive {

// What is absent counts as 0.
using Facts = std::map<std::string, int64_t>;

// What the client has been told that the role owns and has achieved.
Facts Belongings();
// How many nodes, entities, tasks, tweens, routines and subscriptions there are. What waits in a pool is left out.
Facts Census();
// Handlers on the game's event bus and on the buses of the features.
size_t SubscriptionCount();

// A line for each fact of `before` that no longer holds; empty when all do.
std::string Changes(const Facts& before, const Facts& after);

}  // namespace emberwick::drive

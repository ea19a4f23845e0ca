// The tasks that the monsters' behaviour trees may name.
#pragma once

#include "engine/behaviour/task.h"

namespace emberwick::battle {

// Serves the game, and the content compiler when it checks the trees.
const engine::TaskRegistry& MonsterTasks();

}  // namespace emberwick::battle

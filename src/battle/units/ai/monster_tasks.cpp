#include "battle/units/ai/monster_tasks.h"

namespace emberwick::battle {

const engine::TaskRegistry& MonsterTasks() {
  // TODO(units): add the game's leaves: engine::TaskRegistry().Add<SeekAction>().Add<FleeAction>() and so on
  static const engine::TaskRegistry tasks = engine::TaskRegistry();
  return tasks;
}

}  // namespace emberwick::battle

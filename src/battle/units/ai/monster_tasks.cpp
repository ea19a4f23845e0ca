/*
 * Builds one registry of actions and conditionals on the first call, which the language makes
 * thread-safe, and returns it ever after.
 */
#include "battle/units/ai/monster_tasks.h"

#include "battle/units/ai/fighter_tasks.h"

namespace emberwick::battle {

const engine::TaskRegistry& MonsterTasks() {
  static const engine::TaskRegistry registry = [] {
    engine::TaskRegistry tasks;
    AddFighterActions(tasks);
    AddFighterConditionals(tasks);
    return tasks;
  }();
  return registry;
}

}  // namespace emberwick::battle

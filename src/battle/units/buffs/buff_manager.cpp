/*
 * Keeps running buffs sorted by priority and moves those that end into the pool.
 */
#include "battle/units/buffs/buff_manager.h"

#include <algorithm>

namespace emberwick::battle {

void BuffManager::AddBuff(std::unique_ptr<Buff> buff) {
  Buff& added = *buff;
  // Equal priorities keep their order of adding: among 1, 3, 3 a new 3 goes last and a new 2
  // before the first 3.
  const auto later =
      std::ranges::find_if(m_buffList, [&](const auto& other) { return SortPriority(*other, added) > 0; });
  m_buffList.insert(later, std::move(buff));
  // Must precede StartBuff, whose OnStart may read the caster.
  added.SetCaster(Owner.Get());
  added.StartBuff();
}

void BuffManager::RemoveBuff(int32_t buffId) {
  std::erase_if(m_buffList, [&](const auto& buff) { return buff->IdCfg == buffId; });
}

void BuffManager::Update() {
  // Walking backwards, an erase shifts only buffs that were already updated.
  for (auto index = std::ssize(m_buffList) - 1; index >= 0; --index) {
    if (!m_buffList[index]->Update()) continue;
    m_buffList[index]->Dispose();
    PushPool(std::move(m_buffList[index]));
    m_buffList.erase(m_buffList.begin() + index);
  }
}

}  // namespace emberwick::battle

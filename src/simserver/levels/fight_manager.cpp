/*
 * Takes attack minus defence off the target's hit points and counts one coin when that kills it.
 */
#include "simserver/levels/fight_manager.h"

#include <algorithm>

#include "engine/base/console.h"
#include "engine/base/format.h"

namespace emberwick::simserver {

void SFightManager::AttackMonster(const SFightUnit& caster, SFightUnit& target) {
  // Widened before the subtraction, so extreme values cannot overflow. Attack 10 against defence
  // 15 gives 0, not healing.
  const int64_t damage = std::max<int64_t>(int64_t{caster.GetAttack()} - target.GetDefence(), 0);
  console::Log(Format("伤害计算: {0} 攻击力:{1} -> {2} 防御力:{3}, 最终伤害:{4}", caster.Name(), caster.GetAttack(),
                      target.Name(), target.GetDefence(), damage));
  if (damage == 0) return;
  target.SetHp(target.Hp() - damage);
  if (target.Hp() > 0) return;
  target.Dead();
  ++m_rewardCoin;
}

}  // namespace emberwick::simserver

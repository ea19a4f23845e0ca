/*
 * Turns a config row into a spawn record, with the difficulty applied to hit points, attack and
 * defence alone.
 */
#include "battle/units/monsters/scene_monster_data.h"

#include "config/generated/monsters.h"
#include "framework/core/random_helper.h"

namespace emberwick::battle {

SceneMonsterData SceneMonsterData::FromRow(const config::CfgMonsterBase& row, float difficulty, const Vec3& position) {
  // The id is drawn without a look at those in use; CreateMonster refuses a taken one. Attack and
  // defence round down: 15 at difficulty 0.5 gives 7.
  return {.Id = framework::RandomHelper::RandInt64(),
          .HP = ToInt<int64_t>(difficulty * static_cast<float>(row.BaseHp)),
          .MoveSpeed = row.MoveSpeed,
          .Attack = FloorToInt(difficulty * static_cast<float>(row.BaseAttack)),
          .Defence = FloorToInt(difficulty * static_cast<float>(row.BaseDefense)),
          .Cirt = row.Crit,
          .CritMiss = row.CritMiss,
          .CritDamage = row.CritDamage,
          .Hit = row.Hit,
          .HitMiss = row.HitMiss,
          .ConfigId = row.Id,
          .Level = 1,
          .MonsterType = row.MonsterType,
          .BehaviorTree = row.BehaviorTree,
          .Position = position};
}

}  // namespace emberwick::battle

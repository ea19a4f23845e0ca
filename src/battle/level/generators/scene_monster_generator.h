// Stands at a monster point of the scene and keeps a number of monsters alive around it.
#pragma once

#include "battle/level/generators/refill.h"
#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class SceneFighterObject;
class SceneMonster;

// Its first monsters come with its first frame, and stand still until the fight starts.
class SceneMonsterGenerator final : public SceneObjectBase {
 public:
  // An unknown monster is logged, and nothing is generated.
  void Init(int32_t monsterID, float generateRadius, float generateInternalTime, int32_t num, const Vec3& position,
            float levelAttributeMultiplier);
  float GenerateRadius() const { return m_generateRadius; }
  // For later spawns.
  void SetLevelAttributeMultiplier(float multiplier) { m_levelAttributeMultiplier = multiplier; }

  Delegate<void(SceneMonster*)> OnMonsterCreateHandler;

 private:
  void OnStart() override;
  void OnDispose() override;
  void GenerateMonster();
  void OnMonsterDead(SceneFighterObject* monster);

  const config::CfgMonsterBase* m_monsterCfg = nullptr;
  float m_generateRadius = 0;
  float m_levelAttributeMultiplier = 1;
  bool m_isFirstBatch = true;
  Refill m_refill;
};

}  // namespace emberwick::battle

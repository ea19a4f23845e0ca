// A projectile that homes in on a unit and vanishes there. It does no harm: the projectiles of skills are ability
// items.
#pragma once

#include "battle/units/fighter/scene_fighter_object.h"

namespace emberwick::battle {

class BulletAmo final : public engine::Component {
 public:
  void InitShoot(SceneFighterObject* owner, SceneFighterObject* target);
  // Destroys the projectile's node.
  void Hit(Vec3 hitPos) { GetNode()->Destroy(); }

  void Describe(engine::Fields& fields) override;

  // Units a second.
  float MoveSpeed = 0;
  // How near to the target counts as a hit.
  float Radius = 1;
  // Below 0 the projectile ends. Nothing counts it down.
  float LifeTime = 5;
  Handle<SceneFighterObject> Owner;
  Handle<SceneFighterObject> Target;

 private:
  void OnFrame() override;
};

}  // namespace emberwick::battle

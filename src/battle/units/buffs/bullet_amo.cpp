/*
 * Steers a projectile towards its target frame by frame and ends it once it is near enough or its
 * lifetime is below 0.
 */
#include "battle/units/buffs/bullet_amo.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"

namespace emberwick::battle {

void BulletAmo::InitShoot(SceneFighterObject* owner, SceneFighterObject* target) {
  Owner = owner;
  Target = target;
}

void BulletAmo::Describe(engine::Fields& fields) {
  fields.Add("speed", MoveSpeed);
  fields.Add("radius", Radius);
}

void BulletAmo::OnFrame() {
  engine::Node& node = *GetNode();
  if (LifeTime < 0) return Hit(node.Position());
  // Without a target it stays where it is.
  if (!Target) return;
  const float distance = Distance(node.Position(), Target->GetPos());
  if (distance <= Radius) return Hit(node.Position());
  // Capped by the distance left, to prevent overshooting: at speed 30, a frame of 0.1 and 2 units
  // to go, it moves 2 and not 3.
  node.SetPosition(node.Position() + node.Forward() * std::min(MoveSpeed * Clock::Main().DeltaTime(), distance));
  node.LookAt(Target->GetPos());
}

}  // namespace emberwick::battle

/*
 * Creates the item for a collision clip and launches it according to the clip's move type. Launch
 * picks the starting place from the caster or the execution's input, then adds the component that
 * moves the item or limits its life. The scene proxy comes last, since it copies the position and
 * rotation that the launch has set.
 */
#include "combat/items/item_spawning.h"

#include "combat/entity/combat_entity.h"
#include "combat/entity/life_time_component.h"
#include "combat/execution/skill_execution.h"
#include "combat/items/ability_item.h"
#include "combat/items/ability_item_proxy.h"
#include "combat/items/bezier_move_component.h"
#include "combat/items/move_with_tween_component.h"

namespace emberwick::combat {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001 from the world's origin.
constexpr float kZeroVectorSquared = 1e-10f;

// Yaw 0 points along +z and yaw 90 along +x.
Vec3 DirectionOfYaw(float degrees) { return {std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)}; }

Vec3 AttachPoint(const CombatEntity& caster, EAttachPointType point) {
  return caster.Owner() ? caster.Owner()->GetAttachPoint(point) : caster.Position();
}

void PlaceFacing(AbilityItem& item, const CombatEntity& caster, Vec3 position) {
  item.SetPosition(position);
  item.SetRotation(caster.Rotation());
}

void FlyForward(AbilityItem& item, const CombatEntity& caster, Vec3 direction) {
  const CollisionExecuteData& data = item.CollisionExecuteData();
  Vec3 start = AttachPoint(caster, EAttachPointType::WeaponPoint);
  // A weapon point at the world's origin counts as absent, and the hurt point takes its place.
  if (SqrLength(start) < kZeroVectorSquared) start = AttachPoint(caster, EAttachPointType::HurtPoint);
  PlaceFacing(item, caster, start);
  // The finish callback ends the item, as this flight gets no lifetime component.
  item.AddComponent<MoveWithTweenComponent>()
      ->DoMoveToWithSpeed(start + direction * data.FlyDistance, data.Speed)
      .OnMoveFinish({&item, &AbilityItem::DestroyItem});
}

void FlyPath(AbilityItem& item, const CombatEntity& caster) {
  const CollisionExecuteData& data = item.CollisionExecuteData();
  BezierPath path{.ctrlPoints = data.GetCtrlPoints(),
                  .OriginPosition = AttachPoint(caster, EAttachPointType::WeaponPoint),
                  .RotateAgree = (ToEuler(caster.Rotation()).y - 90) * kPi / 180};
  // Without control points the item stays at the weapon point until its lifetime runs out.
  item.SetPosition(path.OriginPosition + (path.ctrlPoints.empty() ? kZero : path.ctrlPoints.front().position));
  item.AddComponent<AbilityItemBezierMoveComponent>(std::move(path), data.Speed)->DoMove();
}

void Launch(AbilityItem& item, const SkillExecution& execution, float lifetime) {
  const CombatEntity& caster = execution.OwnerEntity();
  const CollisionExecuteData& data = item.CollisionExecuteData();
  const Vec3 direction = DirectionOfYaw(execution.InputDirection);
  switch (data.MoveType) {
    // These two end with their flight, and have no lifetime.
    case CollisionMoveType::TargetFly:
      PlaceFacing(item, caster, caster.Position());
      // The target can be dereferenced because SpawnCollisionItem turns away a homing clip without
      // one before it launches anything.
      return item.HomeIn(*execution.InputTarget);
    case CollisionMoveType::ForwardFly: return FlyForward(item, caster, direction);

    case CollisionMoveType::PathFly:
    case CollisionMoveType::SelectedDirectionPathFly: FlyPath(item, caster); break;
    case CollisionMoveType::SelectedPosition: item.SetPosition(execution.InputPoint); break;
    case CollisionMoveType::SelectedDirection: PlaceFacing(item, caster, caster.Position()); break;
    case CollisionMoveType::TargetDirectionPosition:
      PlaceFacing(item, caster, caster.Position() + direction * data.RangeDistance);
      break;
  }
  // Reached by the cases that break. A path flight is therefore ended by the clip's duration,
  // whether or not it has come to the end of its path.
  item.AddComponent<LifeTimeComponent>(lifetime);
}

}  // namespace

AbilityItem* SpawnCollisionItem(const SkillExecution& execution, std::shared_ptr<const ExecuteClipData> clip) {
  // Tested before the item is created, so a refusal leaves nothing to clean up.
  if (clip->CollisionExecuteData.MoveType == CollisionMoveType::TargetFly && !execution.InputTarget) return nullptr;
  AbilityItem* item = framework::Entity::Create<AbilityItem>(execution.SkillAbility(), clip);
  Launch(*item, execution, clip->Duration());
  CreateAbilityItemProxyObj(*item);
  return item;
}

}  // namespace emberwick::combat

// A drop in the scene: it leaps from its source, lies waiting, and flies into the hero who touches it.
#pragma once

#include "battle/level/drops/scene_drop_item_data.h"
#include "battle/units/base/scene_object_base.h"
#include "engine/physics/collider.h"

namespace emberwick::battle {

class ModelComponent;
class SceneFighterObject;

class SceneDropItem final : public SceneObjectBase {
 public:
  // The record has a row, and its place is where the drop is to land unless the way there from `origin`, where it lies
  // while it waits, is closed: then it lands back on the origin. `speed` is the rate of the flight's clock.
  void SetItem(SceneDropItemData data, const Vec3& origin, float speed, float delayBornTime);
  // Puts its model on at once, for a drop made after the frame in which its model would have come.
  void LoadModelNow();
  const SceneDropItemData& DropItemData() const { return m_dropItemData; }

 private:
  enum class Stage { Waiting, Flying, Landed, Claimed, Cooling };

  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDispose() override { StopAllRoutines(); }

  engine::Routine Fly();
  void Land();
  void OnTouch(engine::Collider& other);
  void FollowTarget();
  void CoolDown();
  // False when it is refused.
  bool Grant();
  void Collect();

  SceneDropItemData m_dropItemData{0, 0};
  Vec3 m_origin{0};
  ModelComponent* m_modelComponent = nullptr;
  Handle<engine::SphereCollider> m_collider;
  Handle<SceneFighterObject> m_target;
  Stage m_stage = Stage::Waiting;
  bool m_hasModel = false;
  float m_speed = 2;
  // Seconds left of waiting or cooling.
  float m_waitTime = 0;
  // Seconds since it was claimed.
  float m_timeElapsed = 0;
};

// Spins a drop's model.
class DropRotation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;

  // Degrees a second.
  float m_speed = 10;
};

}  // namespace emberwick::battle

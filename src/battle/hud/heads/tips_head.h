// The arrow that points from the team to a chest, from within the screen.
#pragma once

#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class TipsHead final : public engine::Component {
 public:
  void SetOwner(SceneObjectBase* owner) { m_owner = owner; }
  // The arrow is shown while it has a target.
  void SetTarget(SceneObjectBase* target);

  void Describe(engine::Fields& fields) override;

 private:
  void OnLateFrame() override;

  Handle<SceneObjectBase> m_owner;
  Handle<SceneObjectBase> m_target;
  Handle<engine::Node> m_navDirection;
  // How far short of the target the arrow stays, in world units.
  float m_radiusSize = 2;
  // From the sides and the bottom of the canvas.
  Vec2 m_margin{90, 90};
  // From its top, where the HUD is.
  float m_topMargin = 90;
};

}  // namespace emberwick::battle

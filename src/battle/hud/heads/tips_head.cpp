/*
 * Keeps an arrow near the owner's target but inside the canvas, placing and turning it anew every
 * late frame. SetTarget switches the node on or off, and without owner, target or projection the
 * arrow stays as it was.
 */
#include "battle/hud/heads/tips_head.h"

#include <cmath>

#include "battle/hud/heads/hud_projection.h"
#include "engine/scene/fields.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {

void TipsHead::Describe(engine::Fields& fields) {
  fields.Add("arrow", m_navDirection);
  fields.Add("radius", m_radiusSize);
  fields.Add("margin", m_margin);
  fields.Add("topMargin", m_topMargin);
}

void TipsHead::SetTarget(SceneObjectBase* target) {
  m_target = target;
  GetNode()->SetActive(target != nullptr);
}

void TipsHead::OnLateFrame() {
  if (!m_owner || !m_target) return;
  const auto projection = HudProjection::Take();
  if (!projection) return;

  const Vec3 toTarget = m_target->GetPos() - m_owner->GetPos();
  const Vec3 point = m_target->GetPos() - Normalized(Flat(toTarget)) * m_radiusSize;
  // A point behind the camera projects mirrored, so its sign is turned back.
  const Vec2 place = projection->WorldPointToUILocalPoint(point) * (projection->IsBehindCamera(point) ? -1.f : 1.f);
  const Rect canvas = framework::UIRootInstance::Instance().HudCanvasRect()->LocalRect();
  const Vec2 farCorner = canvas.max - Vec2(m_margin.x, m_topMargin);
  // With margins of 90, a canvas from -540 to 540 across holds x between -450 and 450.
  GetNode()->SetLocalPosition({glm::max(glm::min(place, farCorner), canvas.min + m_margin), 0});
  // Straight ahead (+z) gives 0 degrees, a target along +x gives -90.
  m_navDirection->SetLocalEulerAngles({0, 0, -std::atan2(toTarget.x, toTarget.z) * kRadToDeg});
}

}  // namespace emberwick::battle

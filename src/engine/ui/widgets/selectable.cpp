/*
 * Derives the pressed and grey looks from the control's flags at drawing time, leaving the node's
 * own transform alone.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};

}  // namespace

void Selectable::Describe(Fields& fields) {
  fields.Add("interactable", m_interactable);
  fields.Add("press", m_pressedScale);
}

void Selectable::OnDisabled() {
  // Otherwise a control disabled in mid-press could come back looking pressed.
  m_held = false;
  PointerHandler::OnDisabled();
}

void Selectable::Restyle(DrawStyle& style) const {
  style.grey |= !m_interactable || m_dimmed;
  if (!m_interactable || !m_held || !m_inside || m_pressedScale == 1) return;
  const Vec3 center = GetNode()->TransformPoint(Vec3(GetRect().LocalRect().Center(), 0));
  style.tint = style.tint * kPressedTint;
  // Scales about the centre, which stays put: at 0.94 a corner 100 away lands at 94.
  style.warp = ComposeMatrix(center * (1 - m_pressedScale), kNoRotation, Vec3(m_pressedScale));
}

}  // namespace emberwick::engine

/*
 * Turns touches into a moving stick and JoyStickMove events. A press brings the stick to the
 * finger and stores the starting point; each drag sets the knob, lights one quadrant and sends the
 * offset from that point; the end of a drag sends zero. Presses and drags are ignored while
 * movement is forbidden, but releases and drag ends are not.
 */
#include "app/screen/joy_controll.h"

#include "engine/scene/fields.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_common_method.h"
#include "framework/presentation/ui/ui_root_instance.h"
#include "game/role/role_player_manager.h"

namespace emberwick::app {
namespace {

using framework::UICommonMethod;

void Steer(Vec2 drag) {
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::JoyStickMove, drag);
}

bool MayMove() { return !game::RolePlayerManager::Instance().IsForbidMove; }

}  // namespace

// From (0, 0) to (0, -10) gives -90, which Angle180To360 turns into 270.
float JoyControll::PointToAngle(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg; }

Vec2 JoyControll::WorldPointToUILocalPoint(Vec3 point) {
  const Vec2 screen(UICommonMethod::GetScreenPos(engine::Camera::Main(), point));
  return framework::UIRootInstance::Instance().CanvasRect()->ScreenToLocal(screen);
}

void JoyControll::ResetPos() {
  if (m_sourcePos) m_root->SetAnchoredPosition(*m_sourcePos);
}

void JoyControll::Describe(engine::Fields& fields) {
  fields.Add("maxRadius", m_maxRadius);
  fields.Add("root", m_root);
  fields.Add("knob", m_joyCenter);
  fields.Add("rest", m_rest);
  // The order must match the quadrant numbers that OnDrag works out, where 0 covers angles up to
  // 90 degrees.
  fields.Add("topRight", m_highlights[0]);
  fields.Add("topLeft", m_highlights[1]);
  fields.Add("bottomLeft", m_highlights[2]);
  fields.Add("bottomRight", m_highlights[3]);
}

// Not on creation: the stick's rectangle, being a child's, is not placed until after that.
void JoyControll::OnEnabled() {
  PointerHandler::OnEnabled();
  // Recorded once only; a later enabling would otherwise take the place of the last touch for the
  // resting one.
  if (!m_sourcePos) m_sourcePos = m_root->AnchoredPosition();
  if (!m_rootLook) m_rootLook = m_root->GetNode()->GetComponent<engine::CanvasGroup>();
  ResetPos();
  ShowStick({0, 0}, kNoQuadrant);
  ShowPressed(false);
}

void JoyControll::OnPointerDown(const engine::PointerEvent& event) {
  if (!MayMove()) return;
  m_root->GetNode()->SetPosition(GetRect().ScreenToWorld(event.position));
  ShowStick({0, 0}, kNoQuadrant);
  ShowPressed(true);
  m_startPos = event.position;
}

void JoyControll::OnPointerUp(const engine::PointerEvent&) { ShowPressed(false); }

void JoyControll::OnDrag(const engine::PointerEvent& event) {
  if (!MayMove()) return;
  const Vec2 knob = m_root->ScreenToLocal(event.position);
  // An angle of 100 gives quadrant 1, and -45 becomes 315 and gives 3. An angle of 0 gives -1,
  // which the clamp turns into 0.
  const float angle = Angle180To360(PointToAngle(m_startPos, event.position));
  // An angle on a border belongs to the quadrant before it.
  const int quadrant = std::clamp(CeilToInt(angle / 90) - 1, 0, kQuadrants - 1);
  // Beyond the radius the knob keeps its direction but not its length: with a radius of 10, (30,
  // 40) becomes (6, 8).
  ShowStick(glm::length(knob) < m_maxRadius ? knob : Normalized(knob) * m_maxRadius, quadrant);
  // The event carries the whole offset, not the shortened knob position.
  Steer(event.position - m_startPos);
}

void JoyControll::OnEndDrag(const engine::PointerEvent&) {
  ShowStick({0, 0}, kNoQuadrant);
  // Sent without asking MayMove, so a drag that was under way when movement became forbidden still
  // ends in a zero.
  Steer({0, 0});
}

void JoyControll::ShowPressed(bool pressed) {
  if (m_rootLook) m_rootLook->SetAlpha(pressed ? 1 : 0);
  UICommonMethod::SetActive(m_rest, !pressed);
}

void JoyControll::ShowStick(Vec2 knob, int quadrant) {
  UICommonMethod::SetActivePos(m_joyCenter, {knob, 0});
  // kNoQuadrant is -1 and equals no index, so it turns all the highlights off.
  for (int i = 0; i < kQuadrants; ++i) UICommonMethod::SetActive(m_highlights[i], i == quadrant);
}

}  // namespace emberwick::app

/*
 * Turns drags, wheel steps, tweens and leftover speed into one scroll position, which the subclass
 * shows through PlaceContent. Changes go through MoveTo, so placement and the scrolled signal stay
 * in step. OnLateFrame tracks the speed while the content is held, and leaves the motion to Glide
 * once there is neither a grip nor a tween.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

constexpr float kWheelStep = 180;
constexpr float kOverscrollGive = 0.35f;
// Rates, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocityTracking = 20;
// Below these the content counts as at rest.
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;

}  // namespace

void ScrollArea::Describe(Fields& fields) { fields.Add("horizontal", m_horizontal); }

void ScrollArea::OnDisabled() {
  m_grip.reset();
  m_velocity = 0;
  PointerHandler::OnDisabled();
}

void ScrollArea::SetScrollPosition(float position) {
  Stop();
  MoveTo(Clamped(position));
}

void ScrollArea::ScrollTo(float position, Ease ease, float seconds, Delegate<void()> done) {
  if (seconds <= 0) {
    SetScrollPosition(position);
    return done();
  }
  Stop();
  m_movement = TweenBetween(*this, m_position, Clamped(position), seconds, [this](float value) { MoveTo(value); });
  m_movement.SetEase(ease).SetUnscaled().OnComplete(std::move(done));
}

void ScrollArea::Stop() {
  m_velocity = 0;
  m_movement.Kill();
}

void ScrollArea::MoveTo(float position) {
  // Stored first, because PlaceContent reads the position; listeners hear last, when the content
  // is in place.
  const bool moved = std::exchange(m_position, position) != position;
  PlaceContent();
  if (moved) m_onScrolled.Emit(position);
}

// A drag across the axis is left to a scroll area further up, if there is one.
bool ScrollArea::Takes(Gesture gesture, const PointerEvent& event) const {
  if (gesture != Gesture::Drag) return gesture == Gesture::Wheel && ScrollSize() > 0;
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // The search starts at the parent, or the area would find itself.
  return moved[Axis()] >= moved[1 - Axis()] || !GetNode()->Parent()->GetComponentInParent<ScrollArea>();
}

float ScrollArea::Along(Vec2 screen) const {
  const Vec2 local = GetRect().ScreenToLocal(screen);
  return m_horizontal ? -local.x : local.y;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  Stop();
  // Uses the pointer's place before this event, so the step that began the drag counts too.
  m_grip = m_position - Along(event.position - event.delta);
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  // Without a grip, as after being disabled in mid-drag, NAN makes the result not finite and the
  // drag is ignored.
  const float wanted = m_grip.value_or(NAN) + Along(event.position);
  // Past an end only 35% of the pull shows: a wanted -100 becomes -35.
  if (std::isfinite(wanted)) MoveTo(Lerp(Clamped(wanted), wanted, kOverscrollGive));
}

void ScrollArea::OnScroll(const PointerEvent& event) { SetScrollPosition(m_position - event.wheel * kWheelStep); }

void ScrollArea::OnLateFrame() {
  const float seconds = Clock::Main().UnscaledDeltaTime();
  if (m_grip && seconds > 0) {
    m_velocity = Lerp(m_velocity, (m_position - m_lastFramePosition) / seconds, kVelocityTracking * seconds);
  }
  m_grip || m_movement.IsActive() ? PlaceContent() : Glide(seconds);
  m_lastFramePosition = m_position;
}

void ScrollArea::Glide(float seconds) {
  const float position = m_position + m_velocity * seconds;
  const float beyond = position - Clamped(position);
  // Beyond an end the speed decays at 28 per second instead of 3, so the spring soon wins.
  m_velocity *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
  // The overshoot shrinks exponentially, from 10 to about 5 in 0.05 s, and would never quite reach
  // 0 without the cut-off.
  MoveTo(Clamped(position) + (std::abs(beyond) < kRestDistance ? 0 : beyond * std::exp(-kSpring * seconds)));
}

void ScrollView::Describe(Fields& fields) {
  ScrollArea::Describe(fields);
  fields.Add("content", m_content);
}

void ScrollView::PlaceContent() {
  if (!m_content) return;
  const Rect view = GetRect().LocalRect();
  const Rect content = m_content->LocalRect();
  Node& node = *m_content->GetNode();
  Vec3 position = node.LocalPosition();
  // At position 0 the left or top edges meet; y grows upwards, hence the opposite signs.
  position[Axis()] =
      Axis() == 0 ? view.min.x - content.min.x - ScrollPosition() : view.max.y - content.max.y + ScrollPosition();
  if (position != node.LocalPosition()) node.SetLocalPosition(position);
}

}  // namespace emberwick::engine

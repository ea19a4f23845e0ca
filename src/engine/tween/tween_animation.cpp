/*
 * Turns the fields of a template component into a running tween on its node. Playing goes through
 * Prepared, which makes the tween on first use with Create, adds the common settings and hands the
 * same one out until it ends. The public playing calls reach every TweenAnimation on the node,
 * while enabling and destroying act on this one alone. Moves add differences to the current
 * position; scales and rotations multiply onto a rest value read once.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/fields.h"
#include "engine/tween/node_tweens.h"

namespace emberwick::engine {
namespace {

// Goes between two values that are given relative to how the node stood when the tween was first used.
class SpanTween : public TweenAnimation {
 public:
  // `unchanged` is the value that leaves the node as it stands, so a template need only give the
  // end that differs.
  explicit SpanTween(const Vec3& unchanged) : m_from(unchanged), m_to(unchanged) {}

  void Describe(Fields& fields) override {
    TweenAnimation::Describe(fields);
    fields.Add("from", m_from);
    fields.Add("to", m_to);
  }

 protected:
  virtual void Show(const Vec3& value) = 0;

 private:
  Tween Create(float seconds) override {
    return TweenBetween(*this, m_from, m_to, seconds, [this](const Vec3& value) { Show(value); });
  }
  void ShowStart() override { Show(m_from); }

  Vec3 m_from;
  Vec3 m_to;
};

class MoveTween final : public SpanTween {
 public:
  MoveTween() : SpanTween(kZero) {}

 private:
  // Adds only the change, so that layout and code remain free to place the node.
  void Show(const Vec3& offset) override {
    // If the offset goes from 3 to 5, the node moves by 2, and a shift of 10 made by layout in
    // between survives.
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() + (offset - m_offset));
    m_offset = offset;
  }

  Vec3 m_offset{0.f};
};

class ScaleTween final : public SpanTween {
 public:
  ScaleTween() : SpanTween(kOne) {}

 private:
  void Show(const Vec3& factor) override {
    // Read at the first showing only, so that repeats do not compound: at a rest scale of 2, a
    // factor of 1.5 gives 3 each time.
    if (!m_rest) m_rest = GetNode()->LocalScale();
    GetNode()->SetLocalScale(*m_rest * factor);
  }

  std::optional<Vec3> m_rest;
};

class RotateTween final : public SpanTween {
 public:
  RotateTween() : SpanTween(kZero) {}

 private:
  void Show(const Vec3& degrees) override {
    if (!m_rest) m_rest = GetNode()->LocalRotation();
    GetNode()->SetLocalRotation(*m_rest * FromEuler(degrees));
  }

  std::optional<Quat> m_rest;
};

class SwingTween : public TweenAnimation {
 public:
  void Describe(Fields& fields) override {
    TweenAnimation::Describe(fields);
    fields.Add("strength", m_strength);
    fields.Add("vibrations", m_vibrations);
  }

 protected:
  Vec3 m_strength{0.2f};
  int m_vibrations = 10;
};

class PunchTween final : public SwingTween {
  Tween Create(float seconds) override { return TweenPunchScale(*GetNode(), m_strength, seconds, m_vibrations); }
};

class ShakeTween final : public SwingTween {
  Tween Create(float seconds) override { return TweenShakePosition(*GetNode(), m_strength, seconds, m_vibrations); }
};

}  // namespace

void TweenAnimation::Restart() {
  for (TweenAnimation* animation : GetNode()->GetComponents<TweenAnimation>()) animation->RestartOwn();
}

void TweenAnimation::PlayForward() {
  for (TweenAnimation* animation : GetNode()->GetComponents<TweenAnimation>()) animation->Prepared().PlayForward();
}

void TweenAnimation::PlayBackwards() {
  // Unlike the forward call this makes no tween: an animation that has not been played has nothing
  // to run back.
  for (TweenAnimation* animation : GetNode()->GetComponents<TweenAnimation>()) animation->m_tween.PlayBackwards();
}

void TweenAnimation::Describe(Fields& fields) {
  fields.Add("seconds", m_seconds);
  fields.Add("delay", m_delay);
  fields.Add("ease", m_ease);
  fields.Add("loops", m_loops);
  fields.Add("loop", m_loopType);
  fields.Add("unscaled", m_unscaled);
  fields.Add("autoplay", m_autoplay);
}

void TweenAnimation::OnEnabled() {
  if (m_autoplay) {
    RestartOwn();
  } else if (!m_tween.IsActive()) {
    ShowStart();
  }
}

void TweenAnimation::OnDestroyed() { m_tween.Kill(); }

Tween& TweenAnimation::Prepared() {
  if (m_tween.IsActive()) return m_tween;
  m_tween = Create(m_seconds);
  // Without an ease in the template the tween keeps its own default, which is linear for a punch
  // or shake.
  if (m_ease) m_tween.SetEase(*m_ease);
  m_tween.SetDelay(m_delay).SetLoops(m_loops, m_loopType).SetUnscaled(m_unscaled).SetAutoKill(false);
  // Looks m_onComplete up when the end is reached, so a callback set after the tween was made is
  // heard too.
  return m_tween.OnComplete({this, [this] { m_onComplete(); }});
}

void TweenAnimation::RestartOwn() {
  Prepared().Restart();
  // The tween itself shows nothing until its delay is over; without this the node would wait in
  // its previous state.
  ShowStart();
}

void RegisterTweenComponents(ComponentRegistry& registry) {
  registry.Add<MoveTween, ScaleTween, RotateTween, PunchTween, ShakeTween>();
}

}  // namespace emberwick::engine

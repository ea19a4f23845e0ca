// Tweens that are set up in a template, which the game's code only starts, reverses or listens to.
#pragma once

#include <optional>

#include "engine/base/values.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween.h"

namespace emberwick::engine {

inline EnumNames<LoopType> NamesOf(LoopType) { return {{"restart", LoopType::Restart}, {"yoyo", LoopType::Yoyo}}; }

// The base of the template tweens. Its fields: seconds, delay, ease, loops (-1 for ever), loop (restart or yoyo),
// unscaled, and autoplay, which restarts the tween whenever the component is enabled and is on unless set false.
//
// A node may carry several. The playing calls act on all of them, whichever they are made on.
class TweenAnimation : public Component {
 public:
  void Restart();
  void PlayForward();
  void PlayBackwards();
  // The tween is made when it is first played, and kept for as long as the component.
  bool HasTween() const { return m_tween.IsActive(); }
  bool IsPlaying() const { return m_tween.IsPlaying(); }

  // Each time that this one reaches its end forwards.
  void SetOnComplete(Delegate<void()> callback) { m_onComplete = std::move(callback); }

  void Describe(Fields& fields) override;

 protected:
  // Makes the bare tween; the base adds the common settings. Called again after the tween was killed.
  virtual Tween Create(float seconds) = 0;
  // Shows the start value, in which the node waits until the tween first moves.
  virtual void ShowStart() {}

  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  Tween& Prepared();
  void RestartOwn();

  float m_seconds = 0.3f;
  float m_delay = 0.f;
  std::optional<Ease> m_ease;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  bool m_unscaled = false;
  bool m_autoplay = true;
  Delegate<void()> m_onComplete;
  Tween m_tween;
};

// Adds MoveTween, ScaleTween, RotateTween, PunchTween and ShakeTween, which docs/motion.md describes.
void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine

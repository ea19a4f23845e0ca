// Tweens: values that change over time, alone or arranged in sequences.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/delegate.h"
#include "engine/base/maths.h"
#include "engine/tween/ease.h"

namespace emberwick::engine {

class Component;
class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;
// A tween counts a moment this close to its end, or to the end of its wait, as reached: frame times that add up to a
// duration on paper must not fall a rounding error short of it.
inline constexpr float kTweenTimeSlack = 1e-4f;

// Refers to a tween that the world runs. It may be copied, dropped or kept beyond the tween's end: every call on an
// ended or empty one does nothing. A tween first moves in the next tween phase, so its settings can be chained on:
//
//     TweenScale(node, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete({this, &View::OnShown});
//
// It ends silently when its target is destroyed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}

  // Out-quad unless set; linear for sequences, punches and shakes.
  Tween& SetEase(Ease ease);
  // Waits once, before the first round. The start value is read when the wait is over.
  Tween& SetDelay(float seconds);
  // `rounds` counts every pass, also those of a yoyo that run backwards.
  Tween& SetLoops(int rounds, LoopType type = LoopType::Restart);
  // Follows real time, and so goes on while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  // With false, the tween waits at its end to be played again, until it is killed or its target destroyed.
  Tween& SetAutoKill(bool autoKill);
  // Called on reaching the end forwards, never after Kill. Replaces an earlier callback.
  Tween& OnComplete(Delegate<void()> callback);

  // Whether the tween has neither ended nor been killed.
  bool IsActive() const;
  bool IsPlaying() const;

  // Stops where it is.
  void Kill();
  // Jumps to the end and calls back. A tween that loops for ever is left running.
  void Complete();
  // Jumps back to the start value and plays, delay included.
  void Restart();
  void PlayForward();
  // Runs from where it is back to the start, and waits there.
  void PlayBackwards();

 protected:
  // Null once the tween has ended.
  std::shared_ptr<Timeline> Lock() const;

 private:
  friend class Sequence;
  std::weak_ptr<Timeline> m_timeline;
};

// Plays tweens and callbacks on one clock. A tween that is put in belongs to the sequence from then on, with the
// duration, delay and loops that it has at that moment.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Object& target);

  // Starts when everything added so far has finished.
  Sequence& Append(const Tween& tween);
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Delegate<void()> callback);
};

// Shows a tween's progress: 0 at the start and 1 at the end, beyond them where the easing overshoots.
using TweenApply = std::function<void(float progress)>;

// The tween from which all others are made. `begin` runs once, when the delay is over, to read the start value.
// Neither function is called once `target` is destroyed, so both may capture it by reference.
Tween TweenProgress(Object& target, float seconds, std::function<TweenApply()> begin);
// The same for a component, which is known to be one without a look at its type.
Tween TweenProgress(Component& target, float seconds, std::function<TweenApply()> begin);

// Exact at both ends.
template <class T>
T Blend(const T& from, const T& to, float progress) {
  return progress == 1.f ? to : from + (to - from) * progress;
}
Color Blend(const Color& from, const Color& to, float progress);

// Tweens a float, vector or colour from whatever `get` returns at the start to `end`.
template <class T, class Target, class Getter, class Setter>
Tween TweenValue(Target& target, Getter get, Setter set, T end, float seconds) {
  return TweenProgress(target, seconds, [=]() -> TweenApply {
    return [set, end, start = T(get())](float progress) { set(Blend(start, end, progress)); };
  });
}

// The same from a given start value.
template <class T, class Target, class Setter>
Tween TweenBetween(Target& target, T start, T end, float seconds, Setter set) {
  return TweenValue(
      target, [start] { return start; }, std::move(set), end, seconds);
}

// Calls `advance` at the start of each tween phase, before any tween moves, until the delegate's owner is freed: for a
// crowd of like animations that one pass moves, such as the numbers over a horde, which would otherwise be a tween
// each. An animation that the pass takes on later in the phase first moves in the next one, as a tween made then would.
void AdvanceWithTweens(Delegate<void()> advance);

// Kills the tweens of `target`; for a node, also those of its components.
void KillTweens(const Object& target);

// How many tweens and sequences the world holds.
size_t ActiveTweenCount();

}  // namespace emberwick::engine

// The clockwork behind a Tween or a Sequence. Private to this folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/prefetch.h"
#include "engine/tween/tween.h"

namespace emberwick::engine {

// A playhead over a delay and some rounds. What a round shows is an applied value, or nested timelines, or nothing.
class Timeline {
 public:
  enum class Direction { Backwards = -1, Paused = 0, Forwards = 1 };

  // `node` is that of a component target, and null for any other.
  Timeline(Object& target, const Object* node, float seconds, std::function<TweenApply()> begin);

  bool IsActive() const { return !m_killed && m_target; }
  // Asks for the memory that tells whether the target lives, and for the first few lines of the target, where showing
  // a moment writes a node's place or a component's value, ahead of a walk that will get there.
  void PrefetchTarget() const {
    constexpr size_t kTargetBytes = 256;
    m_target.Prefetch();
    PrefetchBytes(m_targetAt, kTargetBytes);
  }
  bool IsNested() const { return m_nested; }
  Object& Target() const { return *m_target; }
  bool BelongsTo(const Object& object) const { return m_target.Get() == &object || m_node == &object; }
  float RoundSeconds() const { return m_roundSeconds; }
  // With delay and loops; infinite for an endless loop.
  float TotalSeconds() const;

  void Kill() { m_killed = true; }
  // Kills this or the nested timelines that belong to the object.
  void KillFor(const Object& object);
  void Nest(float start, std::shared_ptr<Timeline> child);
  void Extend(float seconds) { m_roundSeconds += seconds; }

  void Advance(float seconds);
  // Puts the playhead at `time` and shows that moment.
  void Seek(float time);
  // Puts the playhead before the start, and shows the start value if anything else was showing.
  void Rewind();

  Ease ease = Ease::OutQuad;
  float delay = 0.f;
  int rounds = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  Direction direction = Direction::Forwards;
  Delegate<void()> onComplete;

  // The runner's: the order in which timelines were made, and whether this one waits paused outside its walk.
  uint64_t serial = 0;
  bool parked = false;
  size_t parkedSlot = 0;

 private:
  struct Child {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  void ShowRounds(float elapsed, bool atEnd);
  void Show(float progress);
  void RewindChildren();

  Handle<Object> m_target;
  // Where the target lies, only ever asked for ahead of a walk.
  const Object* m_targetAt;
  // The node of a component target. Only ever compared.
  const Object* m_node = nullptr;
  float m_roundSeconds;
  std::function<TweenApply()> m_begin;
  TweenApply m_apply;
  std::vector<Child> m_children;

  float m_time = 0.f;
  float m_shownProgress = 0.f;
  int m_round = 0;
  bool m_showing = false;
  bool m_atEnd = false;
  bool m_nested = false;
  bool m_killed = false;
};

}  // namespace emberwick::engine

/*
 * Moves a playhead through a delay and rounds, and shows each moment by applying an eased value
 * and seeking nested timelines to their own share of the time. Advance turns frame time into a
 * Seek, which settles waiting and completion, while ShowRounds picks the round and Show writes it.
 * Callbacks may kill the timeline midway, so IsActive is asked again after them.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace emberwick::engine {
namespace {

// Also turns NaN, as from a distance of 0 over a speed of 0, into no time at all.
float AtLeastZero(float seconds) { return seconds > 0.f ? seconds : 0.f; }

}  // namespace

Timeline::Timeline(Object& target, const Object* node, float seconds, std::function<TweenApply()> begin)
    : m_target(&target),
      m_targetAt(&target),
      m_node(node),
      m_roundSeconds(AtLeastZero(seconds)),
      m_begin(std::move(begin)) {}

float Timeline::TotalSeconds() const {
  // An endless loop of no length counts as a single round, so it ends instead of dividing by zero.
  if (rounds < 0 && m_roundSeconds > 0.f) return std::numeric_limits<float>::infinity();
  return delay + m_roundSeconds * static_cast<float>(std::max(rounds, 1));
}

void Timeline::KillFor(const Object& object) {
  if (BelongsTo(object)) Kill();
  for (const Child& child : m_children) child.timeline->KillFor(object);
}

void Timeline::Nest(float start, std::shared_ptr<Timeline> child) {
  // The sequence has to end, so an endless loop inside it plays once.
  child->rounds = std::max(child->rounds, 1);
  // From here on the runner passes the child over, and only its parent's Show moves it.
  child->m_nested = true;
  m_roundSeconds = std::max(m_roundSeconds, start + child->TotalSeconds());
  m_children.push_back({start, std::move(child)});
}

void Timeline::Advance(float seconds) {
  if (direction == Direction::Paused) return;
  if (direction == Direction::Forwards) {
    Seek(m_time + seconds);
    return;
  }
  // Playing backwards stops where the delay ends and does not call onComplete.
  const float time = m_time - seconds;
  if (time > delay) {
    Seek(time);
    return;
  }
  direction = Direction::Paused;
  Rewind();
}

void Timeline::Seek(float time) {
  if (!IsActive()) return;
  const float total = TotalSeconds();
  const bool waiting = time + kTweenTimeSlack < delay;
  if (waiting) Rewind();
  m_time = std::clamp(time, 0.f, total);
  if (waiting) return;

  // A sequence keeps seeking children that are already over; remembering the end completes them
  // once, until a rewind or an earlier time clears it.
  const bool wasAtEnd = std::exchange(m_atEnd, time + kTweenTimeSlack >= total);
  if (wasAtEnd && m_atEnd) {
    direction = Direction::Paused;
    return;
  }
  ShowRounds(AtLeastZero(m_time - delay), m_atEnd);
  if (!m_atEnd || !IsActive()) return;

  // Pausing and killing come first, so a callback that restarts a kept tween has the last word.
  direction = Direction::Paused;
  if (autoKill && !m_nested) Kill();
  if (const auto callback = onComplete) callback();
}

void Timeline::ShowRounds(float elapsed, bool atEnd) {
  // With three rounds of 2 s, 5 s is halfway through round 2; at 6 s the division would give round
  // 3 at 0, so the end is set by hand.
  const float played = atEnd ? 0.f : elapsed / m_roundSeconds;
  const int round = atEnd ? std::max(rounds, 1) - 1 : static_cast<int>(std::min(played, 1e9f));
  const float fraction = atEnd ? 1.f : played - std::floor(played);
  const auto show = [this](float at) {
    const bool returning = loopType == LoopType::Yoyo && m_round % 2 == 1;
    Show(Eased(ease, returning ? 1.f - at : at));
  };

  // What a sequence holds at the end of a round must not be stepped over.
  if (round > m_round && !m_children.empty()) {
    show(1.f);
    if (loopType == LoopType::Restart) RewindChildren();
  }
  m_round = round;
  show(fraction);
}

void Timeline::Show(float progress) {
  if (!IsActive()) return;
  m_showing = true;
  // Begun only when first shown, so the start value is read after the delay and after whatever
  // earlier tweens did.
  if (m_begin) m_apply = std::exchange(m_begin, nullptr)();
  if (m_apply) m_apply(progress);

  // Going back, the earliest of several tweens on one value must have the last word.
  const bool back = progress < std::exchange(m_shownProgress, progress);
  const float time = progress * m_roundSeconds;
  for (size_t i = 0; i < m_children.size() && IsActive(); ++i) {
    const Child child = m_children[back ? m_children.size() - 1 - i : i];
    child.timeline->Seek(time - child.start);
  }
}

void Timeline::Rewind() {
  m_time = 0.f;
  m_round = 0;
  m_atEnd = false;
  if (!IsActive() || !std::exchange(m_showing, false)) return;
  if (m_apply) m_apply(0.f);
  RewindChildren();
}

void Timeline::RewindChildren() {
  m_shownProgress = 0.f;
  for (size_t i = m_children.size(); i-- > 0;) m_children[i].timeline->Rewind();
}

}  // namespace emberwick::engine

#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace emberwick::engine {
namespace {

using Direction = Timeline::Direction;

// Owns the world's tweens and advances them in the order in which they were made.
class TweenRunner final : public Object {
 public:
  TweenRunner() { World::Current().On(Phase::Tweens).Add({this, &TweenRunner::Advance}); }

  std::shared_ptr<Timeline> Start(Object& target, const Object* node, float seconds,
                                  std::function<TweenApply()> begin) {
    return m_timelines.emplace_back(std::make_shared<Timeline>(target, node, seconds, std::move(begin)));
  }

  void KillFor(const Object& target) {
    for (const auto& timeline : m_timelines) timeline->KillFor(target);
  }

  size_t Count() const { return static_cast<size_t>(std::ranges::count_if(m_timelines, RunsByItself)); }

 private:
  static bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsActive() && !timeline->IsNested();
  }

  // Those that have ended are squeezed out in the same walk, so that each timeline is visited once a frame.
  void Advance() {
    const Clock& clock = Clock::Main();
    size_t kept = 0;
    // What the callbacks start waits for the next frame, so a tween that renews itself cannot hold up this one.
    const size_t count = m_timelines.size();
    for (size_t i = 0; i < count; ++i) {
      if (RunsByItself(m_timelines[i])) {
        Timeline& timeline = *m_timelines[i];
        const float seconds = timeline.unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        if (!console::Guard("tween", [&] { timeline.Advance(seconds); })) timeline.Kill();
      }
      if (RunsByItself(m_timelines[i])) std::swap(m_timelines[kept++], m_timelines[i]);
    }
    // Those started meanwhile follow, as they came.
    for (size_t i = count; i < m_timelines.size(); ++i) {
      if (RunsByItself(m_timelines[i])) std::swap(m_timelines[kept++], m_timelines[i]);
    }
    m_timelines.resize(kept);
  }

  std::vector<std::shared_ptr<Timeline>> m_timelines;
};

TweenRunner* FindRunner() { return World::Exists() ? World::Current().FindService<TweenRunner>() : nullptr; }

}  // namespace

std::shared_ptr<Timeline> Tween::Lock() const {
  auto timeline = m_timeline.lock();
  return timeline && timeline->IsActive() ? timeline : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto timeline = Lock()) timeline->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (const auto timeline = Lock()) timeline->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int rounds, LoopType type) {
  if (const auto timeline = Lock()) {
    timeline->rounds = rounds;
    timeline->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (const auto timeline = Lock()) timeline->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (const auto timeline = Lock()) timeline->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnComplete(Delegate<void()> callback) {
  if (const auto timeline = Lock()) timeline->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
  const auto timeline = Lock();
  return timeline && timeline->direction != Direction::Paused;
}

void Tween::Kill() {
  if (const auto timeline = Lock()) timeline->Kill();
}

void Tween::Complete() {
  const auto timeline = Lock();
  if (timeline && std::isfinite(timeline->TotalSeconds())) timeline->Seek(timeline->TotalSeconds());
}

void Tween::Restart() {
  if (const auto timeline = Lock()) timeline->Rewind();
  PlayForward();
}

void Tween::PlayForward() {
  if (const auto timeline = Lock()) timeline->direction = Direction::Forwards;
}

void Tween::PlayBackwards() {
  if (const auto timeline = Lock()) timeline->direction = Direction::Backwards;
}

Sequence::Sequence(Object& target) : Tween(TweenProgress(target, 0.f, nullptr).SetEase(Ease::Linear)) {}

Sequence& Sequence::Append(const Tween& tween) {
  const auto timeline = Lock();
  return Insert(timeline ? timeline->RoundSeconds() : 0.f, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  const auto timeline = Lock();
  const auto child = tween.Lock();
  if (timeline && child && child != timeline && !child->IsNested()) timeline->Nest(seconds, child);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (const auto timeline = Lock()) timeline->Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Delegate<void()> callback) {
  const auto timeline = Lock();
  return timeline ? Append(TweenProgress(timeline->Target(), 0.f, nullptr).OnComplete(std::move(callback))) : *this;
}

Tween TweenProgress(Object& target, float seconds, std::function<TweenApply()> begin) {
  // Most tweens move a node, which is told by its type alone and belongs to no other.
  const auto* component = CastTo<Node>(&target) ? nullptr : dynamic_cast<const Component*>(&target);
  return Tween(World::Current().Service<TweenRunner>().Start(target, component ? component->GetNode() : nullptr,
                                                             seconds, std::move(begin)));
}

Tween TweenProgress(Component& target, float seconds, std::function<TweenApply()> begin) {
  return Tween(World::Current().Service<TweenRunner>().Start(target, target.GetNode(), seconds, std::move(begin)));
}

Color Blend(const Color& from, const Color& to, float progress) {
  const Vec4 mixed = Blend(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), progress);
  return {Clamp01(mixed.r), Clamp01(mixed.g), Clamp01(mixed.b), Clamp01(mixed.a)};
}

void KillTweens(const Object& target) {
  if (TweenRunner* runner = FindRunner()) runner->KillFor(target);
}

size_t ActiveTweenCount() {
  const TweenRunner* runner = FindRunner();
  return runner ? runner->Count() : 0;
}

}  // namespace emberwick::engine

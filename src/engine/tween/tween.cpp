#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace emberwick::engine {
namespace {

// Timelines lie anywhere on the heap, and a walk reads each one and its target: so it asks for a timeline's memory a
// few entries before it gets there, and for its target's once the timeline has come, and the fetches overlap.
constexpr size_t kLookAhead = 8;

using Direction = Timeline::Direction;

// Owns the world's tweens and advances them in the order in which they were made.
//
// A tween that waits paused, as the many ready to play again over the heads of a horde do, is kept aside, so that the
// walk of each frame meets only those that move. Played again, it takes its place in that order once more: at once if
// the walk has yet to reach its place, or else from the next frame, as if it had never left the walk.
class TweenRunner final : public Object {
 public:
  TweenRunner() { World::Current().On(Phase::Tweens).Add({this, &TweenRunner::Advance}); }

  std::shared_ptr<Timeline> Start(Object& target, const Object* node, float seconds,
                                  std::function<TweenApply()> begin) {
    auto timeline = std::make_shared<Timeline>(target, node, seconds, std::move(begin));
    timeline->serial = ++m_lastSerial;
    return m_timelines.emplace_back(Entry{timeline->serial, timeline}).timeline;
  }

  // Called whenever a timeline is set going, which only matters to one that is kept aside.
  void Resume(Timeline& timeline) {
    if (!timeline.parked) return;
    timeline.parked = false;
    std::shared_ptr<Timeline> resumed = std::move(m_parked[timeline.parkedSlot]);
    m_parked[timeline.parkedSlot] = std::move(m_parked.back());
    m_parked.pop_back();
    if (timeline.parkedSlot < m_parked.size()) m_parked[timeline.parkedSlot]->parkedSlot = timeline.parkedSlot;

    Entry entry{timeline.serial, std::move(resumed)};
    if (!m_walking || entry.serial < m_walkSerial) {
      m_resumed.push_back(std::move(entry));
      return;
    }
    // Still ahead of the walk: it moves in this frame, in its place.
    const auto begin = m_timelines.begin() + static_cast<std::ptrdiff_t>(m_walkIndex) + 1;
    const auto end = m_timelines.begin() + static_cast<std::ptrdiff_t>(m_walkCount);
    m_timelines.insert(std::ranges::upper_bound(begin, end, entry.serial, {}, &Entry::serial), std::move(entry));
    ++m_walkCount;
  }

  void KillFor(const Object& target) {
    for (const std::vector<Entry>* list : {&m_timelines, &m_resumed}) {
      for (const Entry& entry : *list) {
        if (entry.timeline) entry.timeline->KillFor(target);
      }
    }
    for (const auto& timeline : m_parked) timeline->KillFor(target);
  }

  void AddPass(Delegate<void()> pass) { m_passes.push_back(std::move(pass)); }

  size_t Count() const {
    const auto running = [](const Entry& entry) { return RunsByItself(entry.timeline); };
    return static_cast<size_t>(std::ranges::count_if(m_timelines, running) + std::ranges::count_if(m_resumed, running) +
                               std::ranges::count_if(m_parked, RunsByItself));
  }

 private:
  struct Entry {
    uint64_t serial;
    std::shared_ptr<Timeline> timeline;
  };

  static bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
    return timeline && timeline->IsActive() && !timeline->IsNested();
  }

  // Those that have ended are squeezed out in the same walk, so that each timeline is visited once a frame.
  void Advance() {
    RunPasses();
    TakeBackResumed();
    const Clock& clock = Clock::Main();
    size_t kept = 0;
    // What the callbacks start waits for the next frame, so a tween that renews itself cannot hold up this one.
    m_walking = true;
    m_walkCount = m_timelines.size();
    for (m_walkIndex = 0; m_walkIndex < m_walkCount; ++m_walkIndex) {
      Prefetch(m_walkIndex);
      Entry& entry = m_timelines[m_walkIndex];
      m_walkSerial = entry.serial;
      if (RunsByItself(entry.timeline)) {
        Timeline& timeline = *entry.timeline;
        const float seconds = timeline.unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime();
        if (!console::Guard("tween", [&] { timeline.Advance(seconds); })) timeline.Kill();
      }
      Keep(m_timelines[m_walkIndex], kept);
    }
    m_walking = false;
    // Those started meanwhile follow, as they came.
    for (size_t i = m_walkCount; i < m_timelines.size(); ++i) Keep(m_timelines[i], kept);
    m_timelines.resize(kept);
    SweepParked();
  }

  // Asks for the memory of the timelines that the walk will meet after the one at `index`.
  void Prefetch(size_t index) const {
    if (index + 2 * kLookAhead < m_walkCount) {
      if (const Timeline* ahead = m_timelines[index + 2 * kLookAhead].timeline.get()) {
        PrefetchBytes(ahead, sizeof(Timeline) + 63);
      }
    }
    if (index + kLookAhead < m_walkCount) {
      if (const Timeline* ahead = m_timelines[index + kLookAhead].timeline.get()) ahead->PrefetchTarget();
    }
  }

  // Moves a timeline that still runs to the front part of the list, or aside while it waits paused.
  void Keep(Entry& entry, size_t& kept) {
    if (!RunsByItself(entry.timeline)) return;
    if (entry.timeline->direction != Timeline::Direction::Paused) {
      std::swap(m_timelines[kept++], entry);
      return;
    }
    entry.timeline->parked = true;
    entry.timeline->parkedSlot = m_parked.size();
    m_parked.push_back(std::move(entry.timeline));
  }

  void RunPasses() {
    std::erase_if(m_passes, [](const Delegate<void()>& pass) { return !pass; });
    for (size_t i = 0; i < m_passes.size(); ++i) {
      const Delegate<void()> pass = m_passes[i];
      pass();
    }
  }

  // Those played again since the last walk go back among the others, in the order of making.
  void TakeBackResumed() {
    if (m_resumed.empty()) return;
    std::ranges::sort(m_resumed, {}, &Entry::serial);
    const auto middle = static_cast<std::ptrdiff_t>(m_timelines.size());
    std::ranges::move(m_resumed, std::back_inserter(m_timelines));
    m_resumed.clear();
    std::inplace_merge(m_timelines.begin(), m_timelines.begin() + middle, m_timelines.end(),
                       [](const Entry& a, const Entry& b) { return a.serial < b.serial; });
  }

  // Those killed or bereft of their target while they waited are let go once the aside has doubled since the last
  // look, so that each is looked at a bounded number of times.
  void SweepParked() {
    constexpr size_t kLeastSweep = 64;
    if (m_parked.size() < std::max(kLeastSweep, 2 * m_parkedAfterSweep)) return;
    std::erase_if(m_parked, [](const std::shared_ptr<Timeline>& timeline) { return !RunsByItself(timeline); });
    for (size_t slot = 0; slot < m_parked.size(); ++slot) m_parked[slot]->parkedSlot = slot;
    m_parkedAfterSweep = m_parked.size();
  }

  // By order of making; during a walk, the part behind it may hold empty entries.
  std::vector<Entry> m_timelines;
  std::vector<std::shared_ptr<Timeline>> m_parked;
  std::vector<Entry> m_resumed;
  std::vector<Delegate<void()>> m_passes;
  uint64_t m_lastSerial = 0;
  size_t m_parkedAfterSweep = 0;
  bool m_walking = false;
  uint64_t m_walkSerial = 0;
  size_t m_walkIndex = 0;
  size_t m_walkCount = 0;
};

TweenRunner* FindRunner() { return World::Exists() ? World::Current().FindService<TweenRunner>() : nullptr; }

void SetGoing(Timeline& timeline, Direction direction) {
  timeline.direction = direction;
  if (TweenRunner* runner = FindRunner()) runner->Resume(timeline);
}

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
  if (const auto timeline = Lock()) SetGoing(*timeline, Direction::Forwards);
}

void Tween::PlayBackwards() {
  if (const auto timeline = Lock()) SetGoing(*timeline, Direction::Backwards);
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

void AdvanceWithTweens(Delegate<void()> advance) {
  World::Current().Service<TweenRunner>().AddPass(std::move(advance));
}

void KillTweens(const Object& target) {
  if (TweenRunner* runner = FindRunner()) runner->KillFor(target);
}

size_t ActiveTweenCount() {
  const TweenRunner* runner = FindRunner();
  return runner ? runner->Count() : 0;
}

}  // namespace emberwick::engine

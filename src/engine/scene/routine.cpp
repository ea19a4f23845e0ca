/*
 * Runs routines as a stack of coroutines, in which the last one is resumed and those before it
 * wait for it to end. A step goes on resuming until a wait is met that is not yet over, then notes
 * the frame and the due time. The scheduler takes the first step inside Start and later ones in
 * Resume, when the wait is due at the given moment. A routine whose step fails is stopped, and the
 * walk goes on to the next.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/console.h"

namespace emberwick::engine {
namespace {

// Frame lengths are sums of rounded numbers; a wait of a whole number of frames must not take one more.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void RunningRoutine::Step() {
  while (IsAlive()) {
    if (m_stack.empty() || HasLostOwner()) return Stop();
    const Routine& routine = m_stack.back();
    Routine::Promise& promise = *routine.m_promise;
    routine.m_frame.resume();

    // A routine that threw has also reached its end, so this comes before the check for done,
    // which would drop the failure and carry on with the outer routine.
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (routine.m_frame.done()) {
      m_stack.pop_back();
    } else if (promise.nested) {
      // Emptied, so that the outer routine's next wait is not taken for the nested routine again.
      m_stack.push_back(std::move(*std::exchange(promise.nested, nullptr)));
    } else if (promise.wait.kind != Wait::Kind::Condition || !promise.wait.condition()) {
      const Clock& clock = Clock::Main();
      const bool real = promise.wait.kind == Wait::Kind::RealSeconds;
      m_waitFrame = clock.FrameCount();
      m_dueTime = (real ? clock.UnscaledTime() : clock.GameTime()) + promise.wait.seconds - kTimeSlack;
      return;
    }
  }
}

void RunningRoutine::StepIfDue(Moment moment) {
  if (!IsAlive()) return;
  if (HasLostOwner()) return Stop();
  if (IsDue(moment)) Step();
}

bool RunningRoutine::IsDue(Moment moment) const {
  const Wait& wait = m_stack.back().m_promise->wait;
  if (wait.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
  if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;

  const Clock& clock = Clock::Main();
  // A wait of the kinds left here is never due in the frame it began in, so even Seconds(0) lasts
  // until a later frame's Update.
  if (moment != Moment::Update || clock.FrameCount() == m_waitFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::Seconds: return clock.GameTime() >= m_dueTime;
    case Wait::Kind::RealSeconds: return clock.UnscaledTime() >= m_dueTime;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
  }
}

bool RunningRoutine::HasLostOwner() const {
  return std::ranges::any_of(m_stack, [](const Routine& routine) { return routine.m_promise->owner.IsFreed(); });
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
  RunningRoutine* running = m_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine))).get();
  if (!console::Guard("routine failed", [&] { running->Step(); })) running->Stop();
  return running;
}

void RoutineScheduler::Resume(RunningRoutine::Moment moment) {
  // A resumed routine may start others, which can move the vector's storage: hence the index. The
  // count taken beforehand leaves the newcomers for the next call.
  for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
    RunningRoutine& running = *m_routines[i];
    if (!console::Guard("routine failed", [&] { running.StepIfDue(moment); })) running.Stop();
  }
  for (auto& running : m_routines) {
    if (!running->IsAlive()) Retire(std::move(running));
  }
  std::erase(m_routines, nullptr);
}

void RoutineScheduler::Clear() {
  for (auto& running : std::exchange(m_routines, {})) Retire(std::move(running));
}

std::vector<const RunningRoutine*> RoutineScheduler::Running() const {
  std::vector<const RunningRoutine*> running;
  for (const auto& routine : m_routines) {
    if (routine->IsAlive()) running.push_back(routine.get());
  }
  return running;
}

}  // namespace emberwick::engine

// The composites, decorators and leaves that every tree may use.
#include "engine/base/clock.h"
#include "engine/behaviour/task.h"

namespace emberwick::engine {
namespace {

// Runs its children in order for as long as they answer `kGoOn`.
template <TaskStatus kGoOn>
class Composite final : public BehaviourTask {
 public:
  bool ConditionChanged() override {
    const size_t tested = std::min(m_current + 1, ChildTasks().size());
    return FirstChanged(tested) < tested;
  }

 private:
  Children Takes() const override { return Children::Some; }
  void Describe(TaskFields& fields) override { fields("watch", m_watch); }
  void OnStart() override { m_current = 0; }

  TaskStatus OnUpdate() override {
    if (m_watch) GoBackToChangedCondition();
    for (; m_current < ChildTasks().size(); ++m_current) {
      const TaskStatus status = ChildTasks()[m_current]->Tick();
      if (status != kGoOn) return status;
    }
    return kGoOn;
  }

  void GoBackToChangedCondition() {
    const size_t changed = FirstChanged(m_current);
    if (changed == m_current) return;
    ChildTasks()[m_current]->Interrupt(true);
    m_current = changed;
  }

  size_t FirstChanged(size_t count) const {
    size_t index = 0;
    while (index < count && !ChildTasks()[index]->ConditionChanged()) ++index;
    return index;
  }

  bool m_watch = false;
  size_t m_current = 0;
};

// Replaces the answer of its one child.
template <TaskStatus kForSuccess, TaskStatus kForFailure>
class Decorator final : public BehaviourTask {
 public:
  bool ConditionChanged() override { return kForSuccess != kForFailure && ChildTasks()[0]->ConditionChanged(); }

 private:
  Children Takes() const override { return Children::One; }

  TaskStatus OnUpdate() override {
    const TaskStatus status = ChildTasks()[0]->Tick();
    if (status == TaskStatus::Running) return status;
    return status == TaskStatus::Success ? kForSuccess : kForFailure;
  }
};

class WaitAction final : public BehaviourAction {
  void Describe(TaskFields& fields) override { fields("seconds", m_seconds); }
  void OnStart() override { m_until = Clock::Main().GameTime() + m_seconds.Value(); }
  TaskStatus OnUpdate() override {
    return Clock::Main().GameTime() < m_until ? TaskStatus::Running : TaskStatus::Success;
  }

  Shared<float> m_seconds{1.f};
  double m_until = 0;
};

class IsTrue final : public BehaviourConditional {
  void Describe(TaskFields& fields) override { fields("value", m_value); }
  TaskStatus OnUpdate() override { return SuccessIf(m_value.Value()); }

  Shared<bool> m_value;
};

class IsPointSet final : public BehaviourConditional {
  void Describe(TaskFields& fields) override { fields("value", m_value); }
  TaskStatus OnUpdate() override { return SuccessIf(m_value.Value() != kZero); }

  Shared<Vec3> m_value{kZero};
};

}  // namespace

TaskRegistry::TaskRegistry() {
  using enum TaskStatus;
  Add<Composite<Success>>("sequence");
  Add<Composite<Failure>>("selector");
  Add<Decorator<Failure, Success>>("invert");
  Add<Decorator<Success, Success>>("succeed");
  Add<Decorator<Failure, Failure>>("fail");
  Add<WaitAction>("wait");
  Add<IsTrue>("is-true");
  Add<IsPointSet>("is-point-set");
}

}  // namespace emberwick::engine

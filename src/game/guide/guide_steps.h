// The steps of the two tutorials, and a run through one group of them.
#pragma once

#include <cstdint>
#include <vector>

#include "config/generated/guides.h"

namespace emberwick::game {

// Gesture, DragUi and Introduce do nothing, so the content build refuses them.
enum class EGuideStepType { Arrow = 1, AutoOpenView, AutoCloseView, Gesture, DragUi, Introduce, GirlGuide, FindUi };

// Likewise Gesture, Introduce and GirlGuide.
enum class ESceneGuideStepType {
  ShowText = 1,
  AutoOpenView,
  AutoCloseView,
  SpriteShow,
  Gesture,
  Introduce,
  GirlGuide,
  FindUi,
  HoldOn,
};

inline EGuideStepType TypeOf(const config::CfgGuideBase& step) { return static_cast<EGuideStepType>(step.StepType); }
inline ESceneGuideStepType TypeOf(const config::CfgSceneGuideBase& step) {
  return static_cast<ESceneGuideStepType>(step.StepType);
}

// The rows of one GuideId, in table order. The first holds the group's own settings.
template <class Row>
struct GuideGroup {
  int32_t GroupId() const { return Steps.front()->GuideId; }

  std::vector<const Row*> Steps;
};

// Where a tutorial stands. Groups themselves never change, so nothing of one run can reach the next.
template <class Row>
class GuideRun {
 public:
  GuideRun() = default;
  explicit GuideRun(const GuideGroup<Row>& group) : m_group(&group) {}

  // Null while no group runs.
  const GuideGroup<Row>* Group() const { return m_group; }
  // Null also past the group's last step.
  const Row* Step() const { return m_group && m_index < m_group->Steps.size() ? m_group->Steps[m_index] : nullptr; }
  void Advance() {
    ++m_index;
    IsStepRunning = false;
  }

  // The step has been put on screen.
  bool IsStepRunning = false;

 private:
  const GuideGroup<Row>* m_group = nullptr;
  size_t m_index = 0;
};

// Spaces out the checks of a step that waits.
class GuideCheckTimer {
 public:
  bool IsDue(double gameTime) {
    constexpr double kCheckTime = 0.03;
    if (gameTime - m_preCheckTime < kCheckTime) return false;
    m_preCheckTime = gameTime;
    return true;
  }

 private:
  double m_preCheckTime = 0;
};

}  // namespace emberwick::game

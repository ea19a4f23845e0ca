// The tutorial of the menus: it points at widgets, and opens and closes panels, one group of steps at a time.
#pragma once

#include <map>
#include <optional>

#include "engine/base/delegate.h"
#include "engine/scene/node.h"
#include "framework/core/singleton.h"
#include "game/guide/guide_progress.h"
#include "game/guide/guide_steps.h"

namespace emberwick::game {

// A screen's answer when asked for a widget. Without a target, a pointing step waits.
struct GuideHandlerInfo {
  Handle<engine::Node> TargetObject;
};

// Without an answer a pointing step is skipped, and a FindUi step waits.
using GuideAnswer = std::optional<GuideHandlerInfo>;
using GuideWidgetProvider = Delegate<GuideAnswer(const std::string& uiName, const std::string& uiParams)>;

// No answer for null.
inline GuideAnswer AnswerWith(engine::Node* widget) { return widget ? GuideAnswer({widget}) : std::nullopt; }

using GuideGroupInfo = GuideGroup<config::CfgGuideBase>;

class GuideManager : public framework::Singleton<GuideManager> {
 public:
  // The groups that the game starts.
  static constexpr int32_t kHeroCardGroup = 3;
  static constexpr int32_t kFirstGroup = 4;
  static constexpr int32_t kGuideLevelGroup = 5;
  static constexpr int32_t kGuideBattleCardGroup = 9998;

  // Takes the server's progress text. There are no groups before it.
  void InitData(std::string_view progress);
  void Update();
  // For a logout.
  void Reset();

  // A view registers under its class's name, which is a step's ModuleName followed by "View".
  void RegisterUIWidget(const std::string& moduleName, GuideWidgetProvider provider);
  void UnRegisterUIWidget(const std::string& moduleName, const GuideWidgetProvider& provider);
  void UnRegisterUIWidget(const std::string& moduleName) { m_uiWidgetDic.erase(moduleName); }

  // Starts the group, unless it is running or completed and may not run again. Another that runs counts as completed.
  void TriggerGuide(int32_t groupId);
  void StartNextStep();
  bool IsCompletedGuide(int32_t groupId) const { return m_completed.Contains(groupId); }

  // Whether the first guide is still to be completed.
  bool FirstGuideCheck() const { return !IsCompletedGuide(m_firstTriggerId); }
  // Shows the prompt, whose confirmation calls TriggerFirstGuide.
  void FirstGuideBefore() const;
  void TriggerFirstGuide();
  // Whether the guide panel is to show that prompt in place of a pointer.
  bool OffersFirstGuide() const;

  // 0 while no group runs.
  int32_t CurrentGroupId() const { return m_run.Group() ? m_run.Group()->GroupId() : 0; }
  const config::CfgGuideBase* CurrentStepCfg() const { return m_run.Step(); }
  // The widget that the current step points at, or null.
  engine::Node* TargetObj() const { return m_run.IsStepRunning ? m_target.Get() : nullptr; }

 private:
  bool IsFirstGuidePending() const { return m_guideGroupDic.contains(m_firstTriggerId) && FirstGuideCheck(); }
  void StartGuide(const GuideGroupInfo& group);
  void CheckConfigGuide();
  void CheckPointingStep(const config::CfgGuideBase& step);
  GuideAnswer RequestWidget(const config::CfgGuideBase& step) const;
  void EndGuide();

  std::map<int32_t, GuideGroupInfo> m_guideGroupDic;
  std::map<std::string, std::vector<GuideWidgetProvider>> m_uiWidgetDic;
  GuideProgress m_completed;
  int32_t m_firstTriggerId = 0;
  GuideRun<config::CfgGuideBase> m_run;
  Handle<engine::Node> m_target;
  GuideCheckTimer m_checkTimer;
};

}  // namespace emberwick::game

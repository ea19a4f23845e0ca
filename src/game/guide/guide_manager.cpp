/*
 * Runs the menus' tutorial as a small state machine over groups of configured steps. InitData
 * builds the groups, then TriggerGuide or TriggerFirstGuide starts a run. CheckConfigGuide carries
 * out the current step, called at the start, after an advance and from the timed Update. Steps
 * that open, close or find something move on by themselves, while a pointing step with a target
 * stays until StartNextStep is called. EndGuide records the group and sends the progress.
 */
#include "game/guide/guide_manager.h"

#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_dispatcher.h"
#include "game/guide/ui/ui_guide_panel.h"

namespace emberwick::game {

using config::CfgGuideBase;
using framework::UIMgr;

void GuideManager::InitData(std::string_view progress) {
  // The run points into m_guideGroupDic, so it is dropped before the groups are cleared.
  m_run = {};
  m_completed = GuideProgress::Parse(progress);
  m_guideGroupDic.clear();
  for (const CfgGuideBase& row : config::ConfigureManager::CfgTable().TbGuideBase().DataList()) {
    // Keeps the address of the table's row, so the groups are valid only as long as the table is.
    m_guideGroupDic[row.GuideId].Steps.push_back(&row);
  }
  // Set once: a later InitData keeps the id, and an empty table leaves it 0.
  if (m_firstTriggerId != 0 || m_guideGroupDic.empty()) return;
  m_firstTriggerId = kFirstGroup;
  framework::KLog::Debug("GuideManager  FirstTriggerId:{0}", m_firstTriggerId);
}

void GuideManager::Update() {
  if (m_checkTimer.IsDue(Clock::Main().GameTime())) CheckConfigGuide();
}

void GuideManager::Reset() {
  m_run = {};
  m_completed = {};
}

void GuideManager::RegisterUIWidget(const std::string& moduleName, GuideWidgetProvider provider) {
  std::vector<GuideWidgetProvider>& providers = m_uiWidgetDic[moduleName];
  if (std::ranges::find(providers, provider) == providers.end()) providers.push_back(std::move(provider));
}

void GuideManager::UnRegisterUIWidget(const std::string& moduleName, const GuideWidgetProvider& provider) {
  std::erase(m_uiWidgetDic[moduleName], provider);
}

void GuideManager::TriggerGuide(int32_t groupId) {
  const auto found = m_guideGroupDic.find(groupId);
  if (found == m_guideGroupDic.end()) return;
  // A group is created together with its first step in InitData, so front() has a row to return.
  const bool mayRunAgain = found->second.Steps.front()->IgnoringCompleted > 0;
  if (!mayRunAgain && (IsCompletedGuide(groupId) || groupId == CurrentGroupId())) return;
  // Closes the running group first: with 4 running, a trigger of 5 records and sends 4, then
  // starts 5. A repeatable group that is itself running is likewise recorded and begins again.
  EndGuide();
  StartGuide(found->second);
}

void GuideManager::FirstGuideBefore() const {
  if (IsFirstGuidePending()) UIMgr::Instance().ShowPanel<UIGuidePanel>();
}

void GuideManager::TriggerFirstGuide() {
  if (IsFirstGuidePending()) StartGuide(m_guideGroupDic.at(m_firstTriggerId));
}

bool GuideManager::OffersFirstGuide() const {
  const CfgGuideBase* step = m_run.Step();
  return step ? step->GuideId == m_firstTriggerId && step->Step == 1 : IsFirstGuidePending();
}

// The run keeps a pointer to the group, which works because a std::map does not move its elements.
void GuideManager::StartGuide(const GuideGroupInfo& group) {
  UIMgr::Instance().HidePanel<UIGuidePanel>();
  m_run = GuideRun(group);
  CheckConfigGuide();
  // With nothing to point at, the panel would only block the screen.
  if (TargetObj()) UIMgr::Instance().ShowPanel<UIGuidePanel>();
}

void GuideManager::StartNextStep() {
  if (!m_run.Group()) return;
  UIMgr::Instance().HidePanel<UIGuidePanel>();
  m_run.Advance();
  // Steps that finish at once call back into this method, so several may pass in one call until
  // one waits or the group ends.
  m_run.Step() ? CheckConfigGuide() : EndGuide();
}

void GuideManager::CheckConfigGuide() {
  const CfgGuideBase* step = m_run.Step();
  if (!step) return;
  switch (TypeOf(*step)) {
    case EGuideStepType::Arrow:
    case EGuideStepType::GirlGuide: return CheckPointingStep(*step);
    case EGuideStepType::AutoOpenView:
      if (step->ModuleName.empty()) return;
      UIMgr::Instance().ShowPanel(step->ModuleName);
      break;
    case EGuideStepType::AutoCloseView:
      if (step->ModuleName.empty()) return;
      UIMgr::Instance().HidePanel(step->ModuleName);
      break;
    case EGuideStepType::FindUi:
      if (!RequestWidget(*step)) return;
      break;
    default: return;
  }
  // Unless the panel has started another group.
  if (m_run.Step() == step) StartNextStep();
}

void GuideManager::CheckPointingStep(const CfgGuideBase& step) {
  const GuideAnswer answer = RequestWidget(step);
  if (!answer) return StartNextStep();
  if (!answer->TargetObject || m_run.IsStepRunning) return;
  // Target and flag are set before the panel is shown, because TargetObj needs both and the panel
  // hides itself without a target.
  m_target = answer->TargetObject;
  m_run.IsStepRunning = true;
  if (TypeOf(step) == EGuideStepType::Arrow) UIMgr::Instance().ShowPanel<UIGuidePanel>();
}

GuideAnswer GuideManager::RequestWidget(const CfgGuideBase& step) const {
  const auto providers = m_uiWidgetDic.find(step.ModuleName + "View");
  if (providers == m_uiWidgetDic.end()) return std::nullopt;
  for (const GuideWidgetProvider& provider : providers->second) {
    // The first provider with an answer wins, even if that answer holds no target.
    if (GuideAnswer answer = provider(step.UiWeightName, step.UiParams)) return answer;
  }
  return std::nullopt;
}

void GuideManager::EndGuide() {
  if (!m_run.Group()) return;
  // The id has to be read before the run is cleared, after which CurrentGroupId gives 0.
  m_completed.Add(CurrentGroupId());
  m_run = {};
  UIMgr::Instance().HidePanel<UIGuidePanel>();
  GuideDispathcer::SendGuideUpdate(m_completed.ToText());
}

}  // namespace emberwick::game

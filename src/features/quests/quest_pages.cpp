/*
 * Makes the goal pages and resolves the targets of go-to buttons. GoToPanel tries the pages of the
 * main screen first and then looks for a class of the given name, so a row that names an absent
 * panel ends in a warning and false. Callers use the result to decide whether to close themselves.
 */
#include "features/quests/quest_pages.h"

#include "features/quests/goals/ui/ui_daily_goal_panel_view.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_panel_view_extends.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::quests {

Owned<framework::UIPanelView> MakeGoalPage(int32_t goalType) {
  auto page = MakeOwned<UIDailyGoalPanelView>();
  page->SetType(goalType);
  return page;
}

bool GoToPanel(const std::string& panelName, const std::vector<std::string>& params) {
  if (panelName.empty()) return false;
  if (const auto page = game::TipsSystemManager::GetMainPanelSubIndex(panelName)) {
    game::ShowMainScreenAt(*page);
    return true;
  }
  // The panel of a feature that the game does not have yet.
  const framework::Assembly* classes = framework::GameUnitCreater::LogicAssembly();
  if (!classes || !classes->Find(panelName)) {
    framework::KLog::Warning("A go-to names the panel {0}, which the game does not have", panelName);
    return false;
  }
  const auto parameters = game::UIPanelViewExtends::GetParams(panelName);
  // An empty list must not replace the defaults, and a panel may have no parameters at all.
  if (parameters && !params.empty()) parameters->SetParams(params);
  framework::UIMgr::Instance().ShowPanel(panelName, parameters.get());
  return true;
}

}  // namespace emberwick::quests

#include "features/quests/quest_pages.h"

#include "features/quests/goals/ui/ui_daily_goal_panel_view.h"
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
  const auto parameters = game::UIPanelViewExtends::GetParams(panelName);
  if (parameters && !params.empty()) parameters->SetParams(params);
  framework::UIMgr::Instance().ShowPanel(panelName, parameters.get());
  return true;
}

}  // namespace emberwick::quests

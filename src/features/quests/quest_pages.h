// What the quest window shares with the goal pages of its first two tabs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::quests {

// The template of both goal tabs.
inline constexpr char kGoalPageTemplate[] = "UIDailyGoalPanel";
inline constexpr int32_t kDailyGoals = 1;
inline constexpr int32_t kWeeklyGoals = 2;

// The page of the goals of that type (kDailyGoals, kWeeklyGoals), not bound yet: the window binds it to an instance of
// kGoalPageTemplate the first time its tab is chosen, shows it while its tab is, and disposes of it with itself.
// Null while there is none: its tab then shows nothing.
Owned<framework::UIPanelView> MakeGoalPage(int32_t goalType);

// A go-to button's target, a row's `OpenUi` and `OpenUiParams`: a page of the main screen opens there; any other
// panel opens by name with its default parameters, given the row's when it has any. False for an empty name, and for
// a panel that the game does not have.
bool GoToPanel(const std::string& panelName, const std::vector<std::string>& params);

}  // namespace emberwick::quests

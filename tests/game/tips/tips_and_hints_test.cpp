/*
 * Runs the booted game and checks its two kinds of message by what the screen shows: the short
 * tips that queue up and the hint dialog with its buttons. Time passes only through the run's
 * steps, and input goes through a finger that taps widgets by path. The dialog is a single panel
 * that SetHint configures again while it is open, and its callbacks write to locals of the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/finger.h"
#include "drive/widgets.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {
namespace {

using drive::FindWidget;
using drive::FindWidgets;
using drive::TextOf;

TEST(Tips, ABurstKeepsItsNewestTwentyAndLetsThemOutOneByOne) {
  drive::GameRun run;
  run.Boot();
  for (int i = 1; i <= 25; ++i) TipsSystemManager::Instance().AddMessage(std::to_string(i));

  run.StepSeconds(0.4);
  ASSERT_EQ(FindWidgets("TipsPanel/SystemTips").size(), 2u);
  // Of 25 messages the oldest five were dropped, so the first row shows 6.
  EXPECT_EQ(TextOf(*FindWidget("TipsPanel/SystemTips:0")), "6");
  EXPECT_TRUE(run.StepUntil([] { return FindWidget("TipsPanel/~25") != nullptr; }, 5));
  run.StepSeconds(3.1);
  EXPECT_EQ(FindWidget("TipsPanel/SystemTips"), nullptr);
  // Rows were reused: three seconds' worth, and the pattern.
  EXPECT_LE(FindWidget("UISystemTipsPanel")->ChildCount(), 14);
}

TEST(CommonHint, OnlyItsActionsAndAnAllowedTapOutsideCloseIt) {
  drive::GameRun run;
  run.Boot();
  drive::Finger finger(run);
  std::string pressed;
  // Appends its label to `pressed`, so one string records both which actions ran and in what
  // order.
  const auto note = [&](const char* what) { return Delegate<>(&run, [&pressed, what] { pressed += what; }); };

  // Set while the template is still on its way.
  UICommonHint* hint = framework::UIMgr::Instance().ShowPanel<UICommonHint>();
  hint->SetHint(HintType::Text | HintType::Center, "one/ntwo", "OK", note("center "));
  // Without TouchExit a tap outside does nothing, so the button pressed next is still there.
  finger.Tap("UICommonHint/Touch");
  finger.Tap("UICommonHint/CenterBtn");
  EXPECT_EQ(TextOf(*FindWidget("UICommonHint/Content")), "one\ntwo");
  EXPECT_EQ(FindWidget("UICommonHint/LeftBtn"), nullptr);

  hint->SetHint(HintType::TouchExit | HintType::Both, "Leave?", "No", note("left "), "Yes", note("right "));
  hint->SetOnDismissed(note("dismissed"));
  // The button runs its action but leaves the panel open; the tap outside then closes it and
  // triggers the dismissal.
  finger.Tap("UICommonHint/RightBtn");
  finger.Tap("UICommonHint/Touch");
  EXPECT_FALSE(hint->IsShow());
  EXPECT_EQ(pressed, "center right dismissed");
}

// An open list lies above every screen: a dialog that comes up meanwhile closes it, so that its buttons take the taps.
TEST(CommonHint, ClosesAListLeftOpenBeneathIt) {
  drive::GameRun run;
  run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
  run.Boot();
  run.LogIn("veteran");
  drive::Finger finger(run);
  finger.Tap("UIMainPanel/RoleHead");
  finger.Tap("UIRolePanel/Dropdown");
  // Without an open list the later check that it is gone would pass for nothing.
  ASSERT_NE(FindWidget("UIRolePanel/Option0"), nullptr);

  bool pressed = false;
  framework::UIMgr::Instance().ShowPanel<UICommonHint>()->SetHint(
      HintType::Text | HintType::Center, "Lost", "OK", {&run, [&pressed] {
                                                          pressed = true;
                                                          // The action hides the hint itself, because pressing
                                                          // a button does not, and the dropdown has to be
                                                          // reachable again afterwards.
                                                          framework::UIMgr::Instance().HidePanel<UICommonHint>();
                                                        }});
  finger.Tap("UICommonHint/CenterBtn");
  EXPECT_TRUE(pressed);
  EXPECT_EQ(FindWidget("UIRolePanel/Option0"), nullptr);
  // The list opens again as before.
  finger.Tap("UIRolePanel/Dropdown");
  EXPECT_NE(FindWidget("UIRolePanel/Option0"), nullptr);
}

}  // namespace
}  // namespace emberwick::game

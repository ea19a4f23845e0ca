/*
 * Checks how the UI scale follows the shape of the screen and how the on-screen joystick answers a
 * finger. The joystick tests build a small pad from a text template under the UI root's canvas, so
 * the run has to be booted first. A simulated finger then presses, drags and releases, and the
 * tests read back where the widgets stand, which of them show and what drag the JoyStickMove event
 * carried.
 */
#include <gtest/gtest.h>

#include "app/screen/screen_manager.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_element.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_root_instance.h"
#include "game/role/role_player_manager.h"

namespace emberwick::app {
namespace {

using drive::FindWidget;

TEST(ScreenManager, ScalesDownForAnyShapeButTheDesigns) {
  drive::GameRun run;
  // Both results fit a design of 9:16, or 0.5625: 1080/2400 is 0.45, and 0.45/0.5625 gives 0.8,
  // while 1536/2048 is 0.75, and 0.5625/0.75 gives 0.75.
  for (const auto& [width, height, scale] : {std::tuple{1080, 2400, 0.8f}, {1536, 2048, 0.75f}}) {
    run.SetScreenSize(width, height);
    run.Boot();
    EXPECT_FLOAT_EQ(ScreenManager::Instance().UIScale(), scale);
  }
}

TEST(JoyControll, FollowsTheFingerSteersByTheWholeDragAndObeysTheMovementLock) {
  drive::GameRun run;
  run.Boot();
  engine::Template::FromText(R"(
Pad +Canvas order=9999 +JoyControll maxRadius=50 root=Stick knob=Stick/Knob topRight=TR topLeft=TL
  Stick size=200
    Knob size=50
  TR
  TL
)")
      ->Instantiate(framework::UIRootInstance::Instance().Canvas()->GetNode());
  // No drag in this test equals -1, so an event that never came would show.
  Vec2 steered(-1);
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::JoyStickMove,
                                                      {&run, [&](Vec2 drag) { steered = drag; }});
  drive::Finger finger(run);

  finger.Press({100, 200});
  finger.MoveTo({100, 500}, 0.1);
  EXPECT_LT(glm::distance(drive::ScreenCenterOf(*FindWidget("Pad/Stick")), Vec2(100, 200)), 0.01f);
  // The knob stops at maxRadius, 50, though the finger went 300 up; the event below carries the
  // whole 300.
  EXPECT_LT(Distance(FindWidget("Pad/Knob")->LocalPosition(), {0, 50, 0}), 0.01f);
  EXPECT_EQ(steered, Vec2(0, 300));
  // A drag straight up has no sideways part and counts as right.
  EXPECT_TRUE(FindWidget("Pad/TR") && !FindWidget("Pad/TL"));

  // The lock holds back the moves but not the release, which still reports a zero drag.
  game::RolePlayerManager::Instance().IsForbidMove = true;
  finger.MoveTo({0, 500});
  EXPECT_EQ(steered, Vec2(0, 300));
  finger.Release();
  EXPECT_EQ(steered, Vec2(0));
}

TEST(JoyControll, ShowsOnlyItsRestingPictureBetweenTouches) {
  drive::GameRun run;
  run.Boot();
  engine::Template::FromText(R"(
Pad +Canvas order=9999 +JoyControll maxRadius=50 root=Stick knob=Stick/Knob rest=Rest
  Rest bottom=100 size=200
  Stick bottom=100 size=200 +CanvasGroup
    Knob size=50
)")
      ->Instantiate(framework::UIRootInstance::Instance().Canvas()->GetNode());
  // The stick is hidden by its group's alpha and can still be found, while Rest is not found at
  // all once it is hidden.
  const auto stickAlpha = [] { return FindWidget("Pad/Stick")->GetComponent<engine::CanvasGroup>()->Alpha(); };
  EXPECT_TRUE(FindWidget("Pad/Rest"));
  EXPECT_EQ(stickAlpha(), 0);

  drive::Finger finger(run);
  for (const bool drags : {false, true}) {
    finger.Press({300, 400});
    if (drags) finger.MoveTo({300, 600}, 0.1);
    EXPECT_FALSE(FindWidget("Pad/Rest")) << drags;
    EXPECT_EQ(stickAlpha(), 1) << drags;
    finger.Release();
    EXPECT_TRUE(FindWidget("Pad/Rest")) << drags;
    EXPECT_EQ(stickAlpha(), 0) << drags;
    // The stick itself stays where the touch left it.
    EXPECT_LT(glm::distance(drive::ScreenCenterOf(*FindWidget("Pad/Stick")), Vec2(300, 400)), 0.01f) << drags;
  }
}

}  // namespace
}  // namespace emberwick::app

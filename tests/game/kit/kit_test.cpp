/*
 * Drives the helpers that screens are built from: countdowns, the keeper of a screen's listeners
 * and timers, tabs that load their pages on demand, and rows of reward cells. Game time moves only
 * when a test steps frames, so each expectation holds for an exact moment. Callbacks are bound to
 * an owner object and write into counters or lists, which the tests then compare. The tab tests
 * stand in for the loader and decide when a page arrives, while the reward rows run in a booted
 * game with a role logged in.
 */
#include <gmock/gmock.h>

#include "drive/game_run.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_system.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/register_components.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"
#include "support/framework_test.h"

namespace emberwick::game {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIEventEnum;
using framework::UIEventManager;
using testing::ElementsAre;
using testing::IsEmpty;

class KitTest : public FrameworkTest {
 protected:
  // Templates below name components such as +Text and +UIMetaTable, so these are registered before
  // a test instantiates one.
  KitTest() {
    engine::RegisterUIComponents(world.Components());
    framework::RegisterPanelComponents(world.Components());
  }

  // Whole seconds of game time, in frames of a tenth.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  // Outlives the calls of each test body, so a countdown bound to it has to stop for some other
  // reason than a dead owner.
  Object owner;
};

TEST_F(KitTest, ACountdownTicksEachSecondDownToZeroAndThenCallsOnce) {
  Countdown countdown;
  std::vector<int32_t> ticks;
  int zeros = 0;
  // Starting gives no tick of its own: the first comes after one second and carries 2, the last
  // carries 0 and is followed by the closing call.
  countdown.Start(3, {&owner, [&](int32_t left) { ticks.push_back(left); }}, {&owner, [&] { ++zeros; }});
  Seconds(1.5);
  EXPECT_THAT(ticks, ElementsAre(2));
  EXPECT_EQ(countdown.SecondsLeft(), 2);
  Seconds(3);
  EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
  EXPECT_EQ(zeros, 1);
  EXPECT_FALSE(countdown.IsRunning());

  // With nothing to count, the closing call comes from within Start, before any frame has passed.
  countdown.Start(0, {}, {&owner, [&] { ++zeros; }});
  EXPECT_EQ(zeros, 2);
  EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(KitTest, AHeldCountdownStandsStillAndGoesOnFromThePointOfItsSecondThatItHadReached) {
  Countdown countdown;
  std::vector<int32_t> ticks;
  // A hold set before the start does not carry over, as Start releases it.
  countdown.Hold(true);
  countdown.Start(3, {&owner, [&](int32_t left) { ticks.push_back(left); }});
  EXPECT_FALSE(countdown.IsHeld());
  Seconds(1.5);
  countdown.Hold(true);
  Seconds(10);
  EXPECT_THAT(ticks, ElementsAre(2));
  EXPECT_EQ(countdown.SecondsLeft(), 2);
  countdown.Hold(false);
  // The hold began 0.5 s into the second, so 0.6 s more completes it. Had the second begun anew,
  // no tick would come yet.
  Seconds(0.6);
  EXPECT_THAT(ticks, ElementsAre(2, 1));

  countdown.Hold(true);
  // Starting over also frees a held countdown, and the old run's remaining tick of 0 is replaced
  // by the new run's.
  countdown.Start(1, {&owner, [&](int32_t left) { ticks.push_back(left); }});
  Seconds(1.1);
  EXPECT_THAT(ticks, ElementsAre(2, 1, 0));
}

TEST_F(KitTest, ACountdownEndsWithItsOwnerItselfOrARestart) {
  int calls = 0;
  {
    Object shortLived;
    Countdown countdown;
    countdown.Start(2, {&shortLived, [&](int32_t) { ++calls; }}, {&shortLived, [&] { ++calls; }});
    // Its owner lives on, so leaving the block stops this one through its own destruction. Locals
    // die in reverse order, which means that both countdowns go before shortLived does.
    Countdown outlived;
    outlived.Start(5, {&owner, [&](int32_t) { ++calls; }});
  }
  Countdown countdown;
  countdown.Start(5, {&owner, [&](int32_t) { calls += 100; }});
  // The second Start discards the first run: had that gone on, its ticks would have added 100
  // each, where the test expects a total of 1.
  countdown.Start(1, {}, {&owner, [&] { ++calls; }});
  Seconds(6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(framework::TimeTaskManager::Instance().TaskCount(), 0u);

  auto orphan = std::make_unique<Object>();
  countdown.Start(3, {orphan.get(), [&](int32_t) { ++calls; }});
  // Nobody stops the countdown here; by the next second it has ended by itself, without calling
  // into the dead owner.
  orphan.reset();
  Seconds(1);
  EXPECT_FALSE(countdown.IsRunning());
  EXPECT_EQ(calls, 1);
}

TEST_F(KitTest, ACountdownWritesTheTimeLeftInItsLabel) {
  engine::Node* node = engine::Template::FromText("Label +Text\n")->Instantiate();
  auto* label = node->GetComponent<engine::Text>();
  Countdown countdown;
  // Show writes the full time at once rather than after the first second, and the label keeps its
  // 0s after the end.
  countdown.Show(label, 2, [](int seconds) { return std::to_string(seconds) + "s"; });
  EXPECT_EQ(label->GetText(), "2s");
  Seconds(1);
  EXPECT_EQ(label->GetText(), "1s");
  Seconds(2);
  EXPECT_EQ(label->GetText(), "0s");
}

// A model of a screen that subscribes each time it is shown. Everything it starts goes through
// life, so a single Drop can end it.
struct Screen : Object {
  void OnItem() { ++items; }
  void OnHintRefresh() { ++hints; }
  void OnShow() {
    life.Listen(EGameEventEnum::PackageAddItem, {this, &Screen::OnItem});
    life.Listen(UIEventEnum::CommonHintRefresh, {this, &Screen::OnHintRefresh});
    life.Every(1, {this, [this] { ++beats; }});
  }
  ScreenLife life;
  int items = 0;
  int hints = 0;
  int beats = 0;
};

TEST_F(KitTest, AScreenShownTwiceListensOnceAndHearsNothingOnceHidden) {
  Screen screen;
  screen.OnShow();
  screen.OnShow();
  GameEventController::Instance().OnEvent(EGameEventEnum::PackageAddItem);
  UIEventManager::Instance().OnEvent(UIEventEnum::CommonHintRefresh);
  Seconds(1);
  EXPECT_EQ(screen.items, 1);
  EXPECT_EQ(screen.hints, 1);
  // A repeated Listen adds nothing, but a repeated Every adds a second timer: two beats in one
  // second, and two listeners plus two timers make 4.
  EXPECT_EQ(screen.beats, 2);
  EXPECT_EQ(screen.life.Count(), 4u);

  engine::Node* banner = engine::Template::FromText("Banner\n")->Instantiate();
  // Keep hands back what it is given, so the tween and the countdown can be used directly. Both
  // would still be running two seconds later if Drop did not end them.
  const engine::Tween grow = screen.life.Keep(engine::TweenScale(*banner, 2.0f, 10));
  Countdown countdown;
  screen.life.Keep(countdown).Start(5, {&owner, [&](int32_t) { screen.beats += 100; }});
  screen.life.Drop();
  GameEventController::Instance().OnEvent(EGameEventEnum::PackageAddItem);
  UIEventManager::Instance().OnEvent(UIEventEnum::CommonHintRefresh);
  Seconds(2);
  EXPECT_EQ(screen.items, 1);
  EXPECT_EQ(screen.hints, 1);
  EXPECT_EQ(GameEventController::Instance().HandlerCount(), 0u);
  EXPECT_EQ(UIEventManager::Instance().HandlerCount(), 0u);
  EXPECT_EQ(screen.beats, 2);
  EXPECT_EQ(screen.life.Count(), 0u);
  EXPECT_FALSE(grow.IsActive());
  EXPECT_FALSE(countdown.IsRunning());
}

struct CountedPage : framework::UIViewBase {
  void OnHide() override { ++hides; }
  int hides = 0;
};

// Three tabs over two pages; pages come when the test hands them over.
class TabHostTest : public KitTest {
 protected:
  // Tab C has no page of its own, which makes index 2 the case of a choice with nothing to show.
  TabHostTest() {
    screen =
        engine::Template::FromText("Screen\n  Tabs\n    A\n    B\n    C\n  Pages\n  Page active=false +UIMetaTable\n")
            ->Instantiate();
    host.Init(screen->Find("Tabs"), screen->Find("Pages"), {{&pages[0], "PageA"}, {&pages[1], "PageB"}},
              {&owner,
               [this](const std::string& address, Delegate<void(engine::Node*)> arrived) {
                 // Noting the request and keeping its callback lets a test deliver pages late, out
                 // of order or not at all.
                 requests.push_back(address);
                 waiting.push_back(std::move(arrived));
               }},
              {&owner, [this](int32_t index) {
                 shown.push_back(index);
                 pages[static_cast<size_t>(index)].Show();
               }});
  }
  // Hands over a clone, so the inactive Page in the template stays available for the next arrival.
  // The index is that of the request, not of the tab.
  void Arrive(size_t request) { waiting.at(request)(screen->Find("Page")->Clone()); }

  engine::Node* screen = nullptr;
  CountedPage pages[2];
  TabHost host;
  std::vector<std::string> requests;
  std::vector<Delegate<void(engine::Node*)>> waiting;
  std::vector<int32_t> shown;
};

TEST_F(TabHostTest, APageIsLoadedOnceAndShownOnlyIfStillChosen) {
  host.Select(0);
  host.Select(1);
  // PageA is still on its way, so choosing it again sends no second request.
  host.Select(0);
  EXPECT_THAT(requests, ElementsAre("PageA", "PageB"));

  // PageB comes while tab 0 is chosen: it is kept as loaded but stays hidden, and only the arrival
  // of PageA shows something.
  Arrive(1);
  EXPECT_TRUE(host.IsLoaded(1));
  EXPECT_FALSE(pages[1].IsShow());
  Arrive(0);
  EXPECT_THAT(shown, ElementsAre(0));
  EXPECT_EQ(pages[0].Root()->Parent(), screen->Find("Pages"));

  host.Select(1);
  // Choosing the tab without a page still hides the page that was open.
  host.Select(2);
  EXPECT_THAT(shown, ElementsAre(0, 1));
  EXPECT_FALSE(pages[0].IsShow());
  EXPECT_FALSE(pages[1].IsShow());
  host.Select(0);
  EXPECT_THAT(requests, ElementsAre("PageA", "PageB"));

  // Chosen again, a page is hidden and shown afresh.
  const int hides = pages[0].hides;
  host.Select(0);
  EXPECT_EQ(pages[0].hides, hides + 1);
  EXPECT_THAT(shown, ElementsAre(0, 1, 0, 0));
  EXPECT_TRUE(pages[0].IsShow());
}

TEST_F(TabHostTest, APageThatFailsToComeIsAskedForAgain) {
  host.Select(0);
  // A null node reports a failed load. The host must forget the pending request, or the tab could
  // never be filled.
  waiting.at(0)(nullptr);
  EXPECT_THAT(shown, IsEmpty());
  host.Select(0);
  EXPECT_THAT(requests, ElementsAre("PageA", "PageA"));
}

// The rows need the real item_view template and the item tables, hence a whole game rather than
// the bare framework.
class RewardRowTest : public testing::Test {
 protected:
  RewardRowTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
  }
  drive::GameRun run;
};

TEST_F(RewardRowTest, ARowGrowsForALongListKeepsItsCellsAndHidesTheRest) {
  const auto cell = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>("item_view");
  engine::Node* root = engine::Template::FromText("Row\n")->Instantiate();
  cell->Instantiate(root);
  RewardRow<> row;
  row.Init(root);
  const auto count = [&](size_t i) { return row[i].GetObject<engine::Text>("Count")->GetText(); };

  // The empty entry keeps its place as a hidden cell, so the 7 stands in the third cell, not the
  // second. Three children in all show that the cell already under the root was reused.
  row.Show({PropData(200101, 3, false), PropData(), PropData(200101, 7, false)});
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(count(2), "7");
  EXPECT_TRUE(row[0].IsShow());
  EXPECT_FALSE(row[1].IsShow());

  UIItemView* first = &row[0];
  row.Show({PropData(200101, 5, false)});
  // Cells are hidden rather than destroyed when the list shrinks, so pointers to them stay good.
  EXPECT_EQ(&row[0], first);
  EXPECT_EQ(count(0), "5");
  EXPECT_FALSE(row[2].IsShow());
  EXPECT_EQ(root->ChildCount(), 3);
}

}  // namespace
}  // namespace emberwick::game

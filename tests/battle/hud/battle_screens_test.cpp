/*
 * Drives the screens of a battle and checks what the player would see: timer, banners, tips,
 * prices, buffs, the choice of heroes and the result. The fixture starts a fight and opens the
 * main panel; the tests then push changes through game events, the timer's callback, the managers
 * or a tapping finger. They step the run where panels and tweens need frames to catch up, and read
 * the widgets afterwards. The rule tests at the top need no fight, as they call static functions
 * of the views.
 */
#include "battle/hud/buffs/ui_buff_status_view.h"
#include "battle/hud/main/ui_fight_main_panel.h"
#include "battle/level/battle_panels.h"
#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_element.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::UIMgr;

class BattleScreensTest : public BattleTest {
 protected:
  BattleScreensTest() {
    StartFight();
    UIMgr::Instance().HidePanel(panel::kFightTip);
    UIMgr::Instance().ShowPanel(panel::kFightMain);
    run.Step(2);
  }

  template <class... Args>
  static void Raise(EGameEventEnum event, const Args&... args) {
    framework::GameEventController::Instance().OnEvent(event, args...);
  }
  // Emits the timer's callback directly, so a test sets the seconds left without waiting for the
  // battle's clock.
  static void Tick(int32_t secondsLeft) { SceneFightManager::Instance().TimeLeftCallback.Emit(secondsLeft); }
  // Works only while the main panel is open and the key names a text in its view, as neither
  // pointer is checked.
  static engine::Text& Label(std::string_view key) {
    return *UIMgr::Instance().FindPanel<UIFightMainPanel>()->View().GetObject<engine::Text>(key);
  }
  static bool IsShown(const std::string& path) { return !drive::FindWidgets(path).empty(); }
  void ShowResult(bool isSuccess) {
    UIParamsFinishedPanel params;
    params.isSuccess = isSuccess;
    // The panel gets a pointer to this local, which stays alive through the three seconds stepped
    // below but not after the return.
    UIMgr::Instance().ShowPanel(panel::kFightFinished, &params);
    run.StepSeconds(3);
  }

  // As a member it is built after the base, which owns run, and before the constructor's body.
  drive::Finger finger{run};
};

TEST(BattleScreenRules, TimeTexts) {
  EXPECT_EQ(UIFightMainPanel::ShowTimeDes(59), "00:59");
  EXPECT_EQ(UIFightMainPanel::ShowTimeDes(600), "10:00");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; from an hour on the parts are not padded
  // with zeros, unlike 00:59.
  EXPECT_EQ(UIFightMainPanel::ShowTimeDes(3725), "1:2:5");
  // Each digit becomes a sprite of its own, the leading one first.
  EXPECT_EQ(UIFightMainPanel::GetSprite(10), "<sprite=1><sprite=0>");
}

TEST(BattleScreenRules, AHiddenBuffAmongTheFirstSixLeavesItsPlaceUnused) {
  std::vector<TeamBuffData> buffs(7);
  for (int32_t i = 0; i < 7; ++i) {
    buffs[i].Id = i + 1;
    // Only Id 3 is hidden. The first six are cut off before the hidden one is dropped, so 1, 2, 4,
    // 5 and 6 remain and 7 does not move up.
    buffs[i].IsShowUI = i != 2;
  }
  const auto shown = UIBuffStatusView::ShownBuffs(buffs);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown.back().Id, 6);
}

TEST_F(BattleScreensTest, TheTimerGoesFromWhiteToYellowToRedAndCountsDown) {
  // The seconds sit on both sides of each change: white at 60, yellow from 59 down to 30, red from
  // 29. The green channel alone tells the three colours apart.
  const std::pair<int32_t, float> greenBySecond[] = {{60, 1}, {59, 235 / 255.f}, {30, 235 / 255.f}, {29, 0}};
  for (const auto& [second, green] : greenBySecond) {
    Tick(second);
    EXPECT_EQ(Label("BattleTime").GetColor().g, green) << second;
  }
  EXPECT_FALSE(IsShown("LastBattleTime"));
  Tick(10);
  EXPECT_TRUE(IsShown("LastBattleTime"));
}

TEST_F(BattleScreensTest, EachBannerKeepsItsOwnTimeAndNoneOutlastsTheScreen) {
  Tick(60);
  Raise(EGameEventEnum::SceneCenterTip, std::string("first"), 1.f);
  run.StepSeconds(0.8);
  Raise(EGameEventEnum::SceneComingWave, 1);
  Raise(EGameEventEnum::SceneCenterTip, std::string("never shown"), 0.f);
  Tick(0);
  // The wave's banner is now 3 seconds old and still stands, and at 5.5 seconds it is gone. The
  // first tip ran out 0.2 seconds after the wave came, and its end must not take the wave's banner
  // with it.
  run.StepSeconds(3);
  EXPECT_FALSE(IsShown("FinalStretch"));
  EXPECT_TRUE(IsShown("WaveTip"));
  run.StepSeconds(2.5);
  EXPECT_FALSE(IsShown("WaveTip"));

  Raise(EGameEventEnum::SceneComingWave, 2);
  // The panel closes while the second wave's banner is still due to show; opened again, it must
  // not bring the banner back.
  UIMgr::Instance().HidePanel(panel::kFightMain);
  UIMgr::Instance().ShowPanel(panel::kFightMain);
  EXPECT_FALSE(IsShown("WaveTip"));
}

TEST_F(BattleScreensTest, SystemTipsInABurstStandApartAndCoverNoButton) {
  for (const auto& [width, height] : {std::pair{540, 960}, {768, 1024}}) {
    run.SetScreenSize(width, height);
    run.Step(2);
    for (int i = 0; i < 6; ++i) game::TipsSystemManager::Instance().AddMessage(Format("The {0}th tip", i));
    size_t mostShown = 0;
    int framesUnderBanners = 0;
    for (int frame = 0; frame < 300; ++frame) {
      // The wave comes while the first rows stand, the final stretch while the lane is full.
      if (frame == 40) Raise(EGameEventEnum::SceneComingWave, 1);
      if (frame == 80) Tick(60);
      run.Step(1);
      // The lane holds one row: the one that a newer row pushes out fades as it leaves, so two rows may cross only
      // while one of them is fading.
      std::vector<Rect> shown, whole;
      for (const engine::Node* row : drive::FindWidgets("TipsPanel/SystemTips")) {
        const auto* body = row->FindByName("Animator");
        const float alpha = body->GetComponent<engine::CanvasGroup>()->Alpha();
        if (alpha <= 0) continue;
        shown.push_back(body->GetComponent<engine::RectTransform>()->ScreenRect());
        // A fading row goes into shown alone. Rows are compared with one another only while whole,
        // but with the banners for as long as they can be seen at all.
        if (alpha >= 0.99f) whole.push_back(shown.back());
      }
      std::vector<Rect> banners;
      // A banner bounces in from its middle: it counts once it is more than a speck.
      for (const char* name : {"UIFightMainPanel/WaveTip", "UIFightMainPanel/FinalStretch"}) {
        for (const engine::Node* banner : drive::FindWidgets(name)) {
          if (banner->LocalScale().y < 0.1f) continue;
          banners.push_back(banner->GetComponent<engine::RectTransform>()->ScreenRect());
        }
      }
      mostShown = std::max(mostShown, shown.size());
      // Counts the frames in which a tip and a banner are up together. Without it the comparison
      // with the banners could pass simply because the two never met.
      framesUnderBanners += !banners.empty() && !shown.empty();
      EXPECT_EQ(drive::ControlsUnderToasts(), std::vector<std::string>{})
          << width << "x" << height << " frame " << frame;
      for (size_t i = 0; i < whole.size(); ++i) {
        for (size_t j = i + 1; j < whole.size(); ++j) {
          EXPECT_TRUE(whole[i].Intersection(whole[j]).IsEmpty()) << width << "x" << height << " frame " << frame;
        }
      }
      for (size_t i = 0; i < shown.size(); ++i) {
        for (const Rect& banner : banners) {
          EXPECT_TRUE(shown[i].Intersection(banner).IsEmpty()) << width << "x" << height << " frame " << frame;
        }
      }
    }
    EXPECT_GE(mostShown, 1u);
    EXPECT_GT(framesUnderBanners, 60);
    // The burst has drained by now, so the next screen size starts with an empty lane.
    EXPECT_TRUE(drive::FindWidgets("TipsPanel/SystemTips").empty());
  }
}

TEST_F(BattleScreensTest, ThePriceTurnsWhiteWhenTheCoinsReachIt) {
  SceneFightManager& battle = SceneFightManager::Instance();
  // One coin short, the price has no green; the next coin makes the amount equal to the price, and
  // equal is enough.
  battle.AddCoin(battle.GetOpenChestNeedCoin(1) - 1);
  EXPECT_EQ(Label("Need_Coin").GetColor().g, 0);
  battle.AddCoin(1);
  EXPECT_EQ(Label("Need_Coin").GetColor().g, 1);
}

TEST_F(BattleScreensTest, ABoughtBuffIsListedAndAPickedUpOneIsUsedFromItsSlot) {
  ShowSelectPanel(EHeroSelectType::SelectBuff);
  finger.Tap("UIHeroSelectPanel/OtherItem_Res:1");
  EXPECT_EQ(Team().TeamBuffAgent().TeamBuffList().size(), 1u);
  Team().AddBuffToPackage(1010203);
  // The tap uses up the buff: the package is empty at once and the slot loses its icon.
  finger.Tap("BuffSlot0");
  EXPECT_EQ(Team().BuffPackage().BuffCount(), 0);
  EXPECT_FALSE(IsShown("BuffSlot0/Icon"));

  finger.Tap("BuffIconTpl/Border");
  run.Step(2);
  EXPECT_TRUE(IsShown("UIFightBuffPanel/Desc"));
}

TEST_F(BattleScreensTest, ABuffStillAnnouncingItselfStopsWhenTheBattlesPanelCloses) {
  // Counted with the main panel already open, so closing the panel has to end the tweens that the
  // buff added.
  const size_t before = engine::ActiveTweenCount();
  Team().AddBuffToPackage(1010203);
  run.StepSeconds(0.6f);  // The icon has popped in and its name is being announced.
  ASSERT_TRUE(IsShown("BuffSlot0/Name"));
  ASSERT_GT(engine::ActiveTweenCount(), before);
  UIMgr::Instance().HidePanel(panel::kFightMain);
  EXPECT_EQ(engine::ActiveTweenCount(), before);
}

TEST_F(BattleScreensTest, AChoiceWithoutCardsClosesButAHeroChoiceFallsBackOnHealing) {
  // The sale now offers nothing but 404, which has no row, so the choice of buffs comes up without
  // a card.
  EditRow<config::TbConstDefine>(config::constant::kBuffsOnSale, [](auto& row) { row.ValueList = {404}; });
  SceneFightManager::Instance().FightHeroManager().BattleEnd();
  run.AllowError("buffCfg == null id = ");
  for (const auto type : {EHeroSelectType::SelectBuff, EHeroSelectType::SelectHeroTower}) {
    ShowSelectPanel(type);
    // With no card to pick, the panel has to close by itself within two frames.
    run.Step(2);
    EXPECT_FALSE(IsShown("UIHeroSelectPanel"));
  }
  // The seller's missing buff is named.
  EXPECT_THAT(run.Errors(), testing::Contains(testing::HasSubstr("buffCfg == null id = 404")));

  // The handler may open the panel again, as a run of picks does.
  Leader().SetHp(1);
  // The handler opens the panel from within the first pick, whose own closing must not take the
  // new panel down, since the second tap needs its card. That second panel has no handler, so it
  // stays closed after the pick.
  ShowSelectPanel(EHeroSelectType::SelectHero, 0, {&run, [] { ShowSelectPanel(EHeroSelectType::SelectHero); }});
  finger.Tap("UIHeroSelectPanel/OtherItem_Res");
  EXPECT_EQ(Leader().GetHp(), Leader().GetHPMax());
  finger.Tap("UIHeroSelectPanel/OtherItem_Res");
  EXPECT_FALSE(IsShown("UIHeroSelectPanel"));
}

TEST_F(BattleScreensTest, ADefeatAfterAVictoryStillOffersAnotherTry) {
  ShowResult(true);
  EXPECT_FALSE(IsShown("AgainBattle"));
  UIMgr::Instance().HidePanel(panel::kFightFinished);
  // The victory hid the button; were that to outlast the closing of the panel, the defeat would
  // offer no other try.
  ShowResult(false);
  EXPECT_NO_THROW(finger.Aim("AgainBattle"));
}

}  // namespace
}  // namespace emberwick::battle

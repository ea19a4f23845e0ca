// What the heroes journey cannot see or reach.
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/ui/widgets/slider.h"
#include "features/heroes/ui/compose/ui_hero_equip_compose_panel.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "features/role_in_play.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/kit/ui_panel_view_extends.h"

namespace emberwick::heroes {
namespace {

using engine::Node;
using framework::UIMgr;

class HeroScreensTest : public RoleInPlay {
 protected:
  // By name, as a table row does.
  UIHeroMainPanelView& Open(const std::vector<std::string>& args) {
    // The strings are the hero's config id, the tab and the screen to return to, in that order.
    // The panel gets a raw pointer, so the parameters are held here until ShowPanel has returned.
    const auto params = game::UIPanelViewExtends::GetParams("UIHeroMainPanel");
    params->SetParams(args);
    UIMgr::Instance().HidePanel("UIMainPanel");
    UIMgr::Instance().ShowPanel("UIHeroMainPanel", params.get());
    Settle();
    return UIMgr::Instance().FindPanel<UIHeroMainPanel>()->View();
  }

  // Raises the button's own event without any pointer input, so it works on a covered button too.
  // The node must carry a Button.
  static void Click(Node* button) { button->GetComponent<engine::Button>()->OnClick().Emit(); }
};

// "1st" gives 0 and not 1, so a number counts only if the whole text is one. Arguments left out
// keep their defaults.
TEST(HeroMainParams, MissingAndMalformedNumbersAreZero) {
  const std::tuple<std::vector<std::string>, int, int, std::string> cases[] = {
      {{}, 0, 0, ""}, {{"1002"}, 1002, 0, ""}, {{"x", "1st"}, 0, 0, ""}, {{"7", "1", "UIBack"}, 7, 1, "UIBack"}};
  for (const auto& [args, hero, tab, entry] : cases) {
    UIHeroMainParams params;
    params.SetParams(args);
    EXPECT_EQ(std::tie(params.HeroCfgId, params.PanelType, params.EntryUIName), std::tie(hero, tab, entry));
  }
}

TEST_F(HeroScreensTest, SkillTextColoursEachLevelAndTellsHowTheNextIsReached) {
  Start();
  const std::string passed = "#3d3d3d", current = "#1CD2FF", ahead = "#818c8e", condition = "#e22828";
  // Five entries each, in text order, with the condition's red directly after the first entry
  // still ahead. At level 0 that is the very first, at level 3 the fourth. Level 4 has an entry
  // ahead but no condition.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {ahead, condition, ahead, ahead, ahead, ahead}},
      {1, {passed, ahead, condition, ahead, ahead, ahead}},
      {3, {passed, passed, current, ahead, condition, ahead}},
      {4, {passed, passed, passed, current, ahead}},
  };
  for (const auto& [level, expected] : cases) {
    game::SkillSlot slot;
    slot.SetSkill(10012);
    slot.SetSkillLevel(level);
    const std::string text = HeroSkillInfoPanelView::Describe(slot);
    std::vector<std::string> colours;
    // Picks up seven characters from every '#', so the text must hold no other use of that sign.
    for (size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
      colours.push_back(text.substr(at, 7));
    }
    EXPECT_EQ(colours, expected) << "level " << level;
  }
}

TEST_F(HeroScreensTest, TheLastStarShowsAFullBarAndLeavingReturnsToTheOpener) {
  Start();
  RoleHeroes().GetHeroByCfg(1001)->SetStarLevel(15);
  // The third argument names the screen to go back to. This test never shows it itself, so leaving
  // has to open it by name.
  UIHeroMainPanelView& screen = Open({"1001", "1", "UIPackagePanel"});
  EXPECT_EQ(screen.Root()->FindByName("Fill")->GetComponent<engine::Slider>()->Value(), 1);

  Click(screen.GetObject("Exit_Btn"));
  Settle();
  EXPECT_FALSE(screen.IsShow());
  const auto* opener = UIMgr::Instance().FindPanel("UIPackagePanel");
  EXPECT_TRUE(opener && opener->IsShow());
}

TEST_F(HeroScreensTest, ATabAskedForTwiceWhileLoadingIsBuiltOnceAndShownOnlyIfStillWanted) {
  Start();
  UIHeroMainPanelView& screen = Open({"1001"});
  // No settling between the clicks, so the later ones arrive while the first tab is still loading.
  for (const char* tab : {"StarTab", "EquipTab", "StarTab"}) Click(screen.GetObject(tab));
  Settle();
  const Node& tabs = *screen.GetObject("TabPanelContainter");
  // The tab shown on opening, the star tab and the equip tab: the second click on the star tab
  // adds no copy. The equip tab is still built but stays inactive, as the star tab was asked for
  // last.
  EXPECT_EQ(tabs.ChildCount(), 3);
  for (const Node* tab : tabs.Children()) EXPECT_EQ(tab->IsActiveSelf(), tab->Name() == "HeroStartInfoPanel");
}

TEST_F(HeroScreensTest, AConstantChoosesBetweenModelPictureAndFlatFigure) {
  Start();
  const auto& row = config::ConfigureManager::CfgTable().TbConstDefine().Get(config::constant::kHeroDisplayMode);
  const char* const widgets[] = {"UI3DDisplay", "HeroShow", "Hero2DPos"};
  for (int mode = 0; mode < 3; ++mode) {
    // Writes into the loaded table itself, so the next opening of the screen reads the new mode.
    const_cast<int&>(row.ValueInt) = mode;
    UIHeroMainPanelView& screen = Open({"1001"});
    // Moving to the next hero checks that the mode outlasts a change of hero.
    Click(screen.GetObject("NextBtn"));
    Settle();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen.Root()->FindByName(widgets[i])->IsActiveSelf(), i == mode);
    // The comparison turns into 1 or 0: exactly one figure in the flat mode, with none left over
    // from the previous hero, and none in the others.
    EXPECT_EQ(screen.Root()->FindByName("Hero2DPos")->ChildCount(), mode == 2);
    // Disposed of and not just hidden, so that each mode starts from a newly built screen.
    UIMgr::Instance().DisposePanel<UIHeroMainPanel>();
  }
}

TEST_F(HeroScreensTest, TheComposeScreenScrollsToAHeroFarDownItsStrip) {
  Start({.heroes = {{1004}, {1005}, {1006}, {1007}, {1008}}});
  UIHeroEquipComposePanelParams params;
  // Takes the hero's own id, not the config id used to find it.
  params.HeroData = RoleHeroes().GetHeroByCfg(1008)->Id;
  const auto* panel = UIMgr::Instance().ShowPanel<UIHeroEquipComposePanel>(params);
  // A full second, to leave the strip time to scroll.
  run.StepSeconds(1);
  const Node* lastRow = panel->View().Root()->FindByName("HeroScrollView")->Children().back();
  // Active in the hierarchy means that the row's parents are active as well as the mark itself.
  EXPECT_TRUE(lastRow->FindByName("Select")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace emberwick::heroes

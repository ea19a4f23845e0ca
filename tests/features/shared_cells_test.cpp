/*
 * Checks small reusable views and their rules: star rows, quality frames, the item cell and the
 * hero card. The rule tests call static functions and need no game. The others run in a booted
 * game with a role logged in, build a cell from its template and read back the texts and images it
 * shows. Each of them fills its cell more than once, since what matters is what remains of the
 * earlier filling.
 */
#include <gtest/gtest.h>

#include "drive/game_run.h"
#include "engine/scene/template.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/hero_card_item_view.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "game/kit/ui_item_view.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick {
namespace {

using framework::UIViewBase;
using game::UISpriteAtlas;

class SharedCellsTest : public testing::Test {
 protected:
  SharedCellsTest() {
    run.PrepareRole("veteran", {.name = "Ashby", .pastGuides = true});
    run.Boot();
    run.LogIn("veteran");
  }

  template <class View>
  static Owned<View> Make(std::string_view address) {
    const auto asset = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(address);
    return UIViewBase::CreateView<View>(asset->Instantiate());
  }
  static std::string TextOf(const UIViewBase& view, std::string_view key) {
    return view.GetObject<engine::Text>(key)->GetText();
  }

  drive::GameRun run;
};

TEST(SharedCellRules, StarsComeInThreesUpToFifteen) {
  // Each of the five places holds up to 3: level 7 fills 3, 3 and 1, and 20 is no different from
  // 15.
  const std::pair<int32_t, std::string> cases[] = {{0, "00000"}, {7, "33100"}, {15, "33333"}, {20, "33333"}};
  for (const auto& [starLevel, expected] : cases) {
    std::string row;
    for (int32_t i = 0; i < 5; ++i) row += std::to_string(game::HeroStarRow::StarsAt(starLevel, i));
    EXPECT_EQ(row, expected);
  }
}

TEST(SharedCellRules, UnknownQualitiesFallBack) {
  EXPECT_EQ(UISpriteAtlas::GetHeroCardBottomSprite(0), "HeroCard_frame_blue");
  EXPECT_EQ(UISpriteAtlas::GetHeroCardBottomSprite(4), "HeroCard_frame_blue");
  EXPECT_EQ(UISpriteAtlas::GetItemQualitySprite(0), "equipment_frame_brown");
  EXPECT_EQ(UISpriteAtlas::GetItemQualitySprite(-1), "");
  EXPECT_EQ(UISpriteAtlas::GetItemQualitySprite(6), "");
}

TEST_F(SharedCellsTest, AnItemCellKeepsItsRecordUntilHiddenAndShowsNoZero) {
  const auto cell = Make<game::UIItemView>("item_view");
  cell->SetData(game::Item::Create(200101, 12500));
  // Neither a null record nor empty prop data clears the cell: 12500 still reads 12.5K.
  cell->SetData(nullptr);
  cell->SetPropData({});
  EXPECT_EQ(TextOf(*cell, "Count"), "12.5K");

  cell->SetData(game::Item::Create(200101, 0));
  EXPECT_EQ(TextOf(*cell, "Count"), "");
  cell->Hide();
  EXPECT_FALSE(cell->Item());
}

TEST_F(SharedCellsTest, ARefilledCardFollowsOnlyItsNewHero) {
  const auto card = Make<heroes::HeroCardItemView>("hero_card");
  const auto isGrey = [&] { return card->GetObject<engine::Image>("CharacterIcon")->Grey(); };
  card->SetHeroData(heroes::RoleHeroes().GetHeroByCfg(1012));
  card->Show();
  EXPECT_TRUE(isGrey());
  card->SetHeroData(heroes::RoleHeroes().GetHeroByCfg(1001));
  card->Show();
  EXPECT_FALSE(isGrey());

  auto& dots = game::RedDotManager::Instance();
  // Reset first, so that the checks below depend on the values set here.
  dots.ResetAllTreeNode();
  run.Step(5);
  dots.ChangeValue(heroes::red_dot::Card(1012) + "|news", 1);
  // Gives the card time to react, or the next check could pass just because the change had not
  // reached it.
  run.Step(5);
  EXPECT_FALSE(card->GetObject("Reddot")->IsActiveSelf());
  dots.ChangeValue(heroes::red_dot::Card(1001) + "|news", 1);
  run.Step(5);
  EXPECT_TRUE(card->GetObject("Reddot")->IsActiveSelf());
}

}  // namespace
}  // namespace emberwick

// What the game does before a battle when the server names heroes that it does not know.
#include "features/role_in_play.h"
#include "framework/core/text/localization_manager.h"
#include "protocol/live/heroes.h"

namespace emberwick {
namespace {

using framework::Localize;
using testing::ElementsAre;
using testing::HasSubstr;

using BattleEntryTest = RoleInPlay;

TEST_F(BattleEntryTest, HeroesWithoutARowAreSkippedAndATeamOfNoneStaysInTheCity) {
  Start();
  heroes::HeroManager& heroes = heroes::RoleHeroes();
  ASSERT_FALSE(heroes.GetBattleHeroList().empty());

  // As a newer server would speak of the same heroes.
  constexpr int kUnknownHero = 4242;
  live::S2C_HeroData push;
  for (const auto& [id, hero] : heroes.HeroDataByIdDic()) {
    live::S2C_HeroInfo& info = *push.add_herolist();
    info.set_id(id);
    info.set_heroid(kUnknownHero);
    info.set_level(1);
    info.set_star(1);
  }
  run.AllowError("has no row");
  run.AllowError("heroData is null");
  heroes.LoadHeroData(push);
  Settle();
  EXPECT_THAT(heroes.HeroDataByIdDic(), testing::IsEmpty());
  EXPECT_THAT(run.Errors(), testing::Contains(HasSubstr("hero 4242 has no row")));

  campaign::MainLevelManager& levels = campaign::MainLevelManager::Instance();
  levels.EnterGame(levels.GetLevel(101));
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("tips_hero_group_empty")));
  EXPECT_EQ(run.Server().ReceivedCount("C2S_MainLevelEnter"), 0);
  EXPECT_EQ(run.Game().GetWorld().SceneName(), "MainCity");
}

}  // namespace
}  // namespace emberwick

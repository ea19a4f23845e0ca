// The client's managers against the real local server and the real content.
#include "app/login/login_mgr.h"
#include "features/heroes/hero_red_dots.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"

namespace emberwick {
namespace {

using campaign::MainLevelManager;
using framework::Localize;
using game::EAttributeType;
using game::HeroPtr;
using game::ItemDefine;
using game::ItemUid;
using game::RolePackage;
using heroes::RoleHeroes;
using testing::ElementsAre;
using testing::SizeIs;
namespace red_dot = heroes::red_dot;

constexpr int kBram = 1001;
constexpr int kWren = 1002;
constexpr int kTobb = 1004;
constexpr int kPurplePiece = 200002;
constexpr int kSword = 302100;
constexpr int kBow = 303100;
constexpr int kHeroCard = 400001;
constexpr int kChoiceBox = 500001;

// The shard's id is read from the hero's own config row, so the tests follow the content. The hero
// need not be unlocked for this.
int ShardOf(int hero) { return RoleHeroes().GetHeroByCfg(hero)->CfgHeroBase->NeedItem.Id; }
int Dot(std::string_view path) { return game::RedDotManager::Instance().GetValue(path); }

class RoleGrowthTest : public RoleInPlay {
 protected:
  // Client and server are compared twice: as they stand, and again after both have restarted, when
  // only what was saved can agree. Look heroes and other records up anew after this call, since
  // those fetched earlier belong to the client before the restart.
  void ExpectAllKept() {
    ExpectAgreement();
    RestartBoth();
    ExpectAgreement();
  }
};

TEST_F(RoleGrowthTest, LevelsAndStarsArePaidForAndTheirGainsListed) {
  Start();
  const HeroPtr wren = RoleHeroes().GetBattleHeroByCfg(kWren);
  ASSERT_TRUE(wren);
  RoleHeroes().LevelUp(wren->Id);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_hero_tips_level_not_enough_gold")));

  // The level costs both gold and experience. Gold alone leaves the dot out; it lights once the
  // second cost is covered too.
  Grant(ItemDefine::COMMON_ID_GOLD, wren->CfgLevelAttribute->CostGold);
  EXPECT_EQ(Dot(red_dot::LevelUp(kWren)), 0);
  Grant(ItemDefine::COMMON_ID_HERO_EXP, wren->CfgLevelAttribute->CostExp);
  EXPECT_EQ(Dot(red_dot::LevelUp(kWren)), 1);
  const int64_t hpBefore = wren->GetHp();
  RoleHeroes().LevelUp(wren->Id);
  Settle();
  EXPECT_EQ(wren->Level, 2);
  EXPECT_EQ(Dot(red_dot::LevelUp(kWren)), 0);
  // The cache holds the gains of the last upgrade, health first. Its old value must be the one
  // read before the request, not one worked out afterwards.
  const auto gain = RoleHeroes().HeroPropertyCache().GetDiffAttrList().at(0);
  EXPECT_EQ(gain.AttributeType, EAttributeType::Hp);
  EXPECT_THAT((std::array<int64_t, 2>{gain.OldValue, gain.NewValue}), ElementsAre(hpBefore, wren->GetHp()));

  // One shard short on purpose. With 0 the upgrade is refused outright; with 1 common pieces may
  // fill the gap, but none is held yet. Both are refused before anything is sent, as the server's
  // count of 0 shows, and the single purple piece granted later closes the gap.
  Grant(ShardOf(kWren), wren->CfgStarAttribute->CostItemNum - 1);
  TakeTips();
  RoleHeroes().StarLevelUp(wren->Id, 0);
  RoleHeroes().StarLevelUp(wren->Id, 1);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_hero_m_level_star_not_enough_item"),
                                      Localize("ui_hero_m_level_star_commonpiece")));
  EXPECT_EQ(run.Server().ReceivedCount("C2S_HeroStarLevelUpgrade"), 0);
  Grant(kPurplePiece, 1);
  RoleHeroes().StarLevelUp(wren->Id, 1);
  Settle();
  EXPECT_EQ(wren->StarLevel, 2);
  // Shards and piece were granted to the exact number, so an empty package means that the price
  // was taken in full and just once.
  EXPECT_EQ(RolePackage().ItemCount(), 0u);
  const auto skills = RoleHeroes().HeroPropertyCache().GetDiffSkillList();
  ASSERT_THAT(skills, SizeIs(1));
  EXPECT_EQ(skills[0].NewSkill->Level, skills[0].OldSkill->Level + 1);
  ExpectAllKept();
}

TEST_F(RoleGrowthTest, UnlockedHeroesFillTheGroupAndTheEleventhIsSwappedIn) {
  Start();
  std::vector<int32_t> shards;
  // Ids 1004 to 1011 are eight heroes, and each gets exactly the shards that its unlock needs. The
  // group holds ten, so the last of them, 1011, is unlocked but left out.
  for (int hero = kTobb; hero <= 1011; ++hero) {
    shards.push_back(ShardOf(hero));
    Grant(shards.back(), RoleHeroes().GetHeroByCfg(hero)->CfgHeroBase->NeedItem.Num);
  }
  EXPECT_EQ(Dot(red_dot::StarUp(kTobb)), 1);
  RoleHeroes().CheckAutoUnlockHero(shards);
  Settle();
  EXPECT_EQ(Dot(red_dot::StarUp(kTobb)), 0);
  EXPECT_THAT(RoleHeroes().GetBattleHeroList(), SizeIs(10));
  const HeroPtr eleventh = RoleHeroes().GetHeroByCfg(1011);
  ASSERT_TRUE(eleventh->IsGetActive() && !eleventh->IsBattle);

  // Slot 1 is Wren's, so the newcomer pushes her out. The second call asks for another slot, but
  // the hero is already in the group and is refused.
  RoleHeroes().GoBattle(eleventh->Id, 1);
  RoleHeroes().GoBattle(eleventh->Id, 2);
  EXPECT_THAT(TakeTips(),
              ElementsAre(Localize("ui_hero_go_battle_success"), Localize("ui_hero_go_battle_fail_already_battle")));
  EXPECT_EQ(RoleHeroes().GetUseGroupHeroList()[1], eleventh->Id);
  EXPECT_FALSE(RoleHeroes().GetHeroByCfg(kWren)->IsBattle);

  // Wren joins group 3 while that one is in use. Back in group 0 she is not in battle, because
  // IsBattle speaks of the group in use and not of every group.
  RoleHeroes().ChangeGroupRequest(3);
  RoleHeroes().GoBattle(RoleHeroes().GetHeroByCfg(kWren)->Id, 5);
  RoleHeroes().ChangeGroupRequest(0);
  Settle();
  EXPECT_FALSE(RoleHeroes().GetHeroByCfg(kWren)->IsBattle) << "she is in group 3 only";
  RoleHeroes().RemoveNewFlag(kTobb);
  ExpectAllKept();
  // Only Tobb's flag was removed before the restart, so 0 and 1 show that the server saved the one
  // change and left the other hero alone.
  EXPECT_THAT((std::array{Dot(red_dot::NewFlag(kTobb)), Dot(red_dot::NewFlag(1011))}), ElementsAre(0, 1));
}

TEST_F(RoleGrowthTest, EquipmentIsWornMergedAndTakenOff) {
  Start({.items = {{kSword, 3}, {kBow, 3}}});
  const HeroPtr bram = RoleHeroes().GetHeroByCfg(kBram);
  game::PropList merged;
  framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::EquipComposeSuccess,
                                                      {this, [&](const game::PropList& list) { merged = list; }});
  // Looks the id up at the time of the call, because wearing and merging take items out of the
  // package and an index may then mean another item.
  const auto stack = [](int itemId, size_t index) { return RolePackage().GetItemList(itemId).at(index)->Id; };
  const int bareAttack = bram->GetAttack();
  EXPECT_EQ(Dot(red_dot::EquipSlot(kBram, 1)), 1);

  // The bow is not for Bram: the request leaves his slot empty. Wren wears the merged bow at the
  // end.
  RoleHeroes().RequestHeroEquipOn(bram->Id, 1, stack(kBow, 0));
  Settle();
  EXPECT_TRUE(bram->IsEquipEmpty(1));
  // Asked for with 0, the sword still ends up in slot 1, the slot that the checks below read.
  RoleHeroes().RequestHeroEquipOn(bram->Id, 0, stack(kSword, 0));
  Settle();
  EXPECT_GT(bram->GetAttack(), bareAttack);
  EXPECT_EQ(RoleHeroes().HeroPropertyCache().GetDiffAttrList().at(0).GetDiffValue(), bram->GetAttack() - bareAttack);
  EXPECT_EQ(Dot(red_dot::EquipSlot(kBram, 1)), 0);
  EXPECT_EQ(Dot(red_dot::MergePart(kBram, 1)), 1) << "two in the package and one worn";
  EXPECT_TRUE(RolePackage().HaveCanCompose(kBram, kSword));

  // The worn sword is the base and the two in the package are used up, so the result, kSword + 1,
  // is already on Bram. The one-key merge after it turns the three bows into one kBow + 1.
  RoleHeroes().RequestHeroEquipCompose(bram->GetEquipSlot(1).Item->Id, {stack(kSword, 0), stack(kSword, 1)}, bram->Id);
  RoleHeroes().RequestHeroEquipOneKeyCompose();
  Settle();
  EXPECT_EQ(merged.at(0).Id(), kSword + 1);
  EXPECT_EQ(bram->WornCount(1, kSword + 1), 1);
  EXPECT_EQ(Dot(red_dot::MergePart(kBram, 1)), 0);
  EXPECT_EQ(RolePackage().GetItemNumber(kBow + 1), 1);

  RoleHeroes().RequestHeroOneKeyEquipOn(RoleHeroes().GetHeroByCfg(kWren)->Id);
  // With the merged sword off, the attack must return to exactly the value read at the start, so
  // no bonus of the sword or of the merge may linger.
  RoleHeroes().RequestHeroEquipOff(bram->Id, 1, bram->GetEquipSlot(1).Item->Id);
  Settle();
  EXPECT_EQ(bram->GetAttack(), bareAttack);
  ExpectAllKept();
  EXPECT_EQ(RoleHeroes().GetHeroByCfg(kWren)->WornCount(1, kBow + 1), 1);
}

TEST_F(RoleGrowthTest, CardsAndChoiceBoxesAreOpened) {
  Start({.items = {{kHeroCard, 2}, {kChoiceBox, 3}}});
  EXPECT_EQ(Dot("UI_PACKAGE"), 1);
  const ItemUid box = RolePackage().GetItem(kChoiceBox)->Id;
  const game::ChooseItemList& options = RolePackage().GetItemChooseBoxList(kChoiceBox);
  // Nothing is chosen yet, so the box is refused with 1. The counts set next are choices: 2 + 2
  // asks for four out of three boxes and is refused as well, while 2 + 1 uses up exactly three.
  EXPECT_EQ(RolePackage().UseChooseBoxItem(box, options), 1);
  options.at(0)->SetCount(2);
  options.at(1)->SetCount(2);
  EXPECT_EQ(RolePackage().UseChooseBoxItem(box, options), 1);
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_package_choose_item"), "选择的物品超过限制"));
  options[1]->SetCount(1);
  EXPECT_EQ(RolePackage().UseChooseBoxItem(box, options), 0);
  Settle();
  // Two boxes were spent on the first option, so its amount per box arrives twice.
  EXPECT_EQ(RolePackage().GetItemNumber(options[0]->ItemData->ItemId), 2 * options[0]->ItemData->Count);

  RolePackage().UseItem(RolePackage().GetItem(kHeroCard)->Id, kHeroCard, ItemDefine::ITEM_TYPE_HERO_CHEST_CARD, 2);
  run.Step(6);
  EXPECT_EQ(Dot("UI_PACKAGE"), 0);
  ExpectAllKept();
}

TEST_F(RoleGrowthTest, AChapterIsClearedClaimedAndFollowedByTheNext) {
  Start();
  MainLevelManager& levels = MainLevelManager::Instance();
  const campaign::ChapterInfo& first = *levels.GetChapterInfo(1);
  const campaign::CountRewardData& reward = *first.GetCountRewardInfos().at(0);
  EXPECT_EQ(Dot("UI_ML|ML_SPEC_1_101"), 1);
  // Neither request can succeed yet: the chapter's last level is still closed and no level has
  // been won. The claim's tip is expected first although the entry was asked for first.
  levels.EnterGame(levels.GetLevel(first.EndLevelId));
  levels.RequestGetChapterCountReward(reward.CfgId);
  EXPECT_THAT(TakeTips(), ElementsAre("Clear 2 levels first", testing::StartsWith("进入关卡失败，错误码:2")));

  Win(*levels.GetLevel(101));
  Win(*levels.GetLevel(102));
  Settle();
  EXPECT_THAT((std::array{Dot("UI_ML|ML_SPEC_1_101"), Dot("UI_ML|ML_C_1")}), ElementsAre(0, 1));
  levels.RequestGetChapterCountReward(reward.CfgId);
  Settle();
  // The reward is a reference into the chapter's own data, so the claim shows here without looking
  // it up again.
  EXPECT_EQ(reward.Status, campaign::ECountRewardStatus::Claimed);

  for (int id = 103; id <= first.EndLevelId; ++id) Win(*levels.GetLevel(id));
  Settle();
  levels.GetChapterReward(1);
  Settle();
  EXPECT_EQ(levels.ChapterId, 2);
  EXPECT_TRUE(levels.IsChapterClean(1));
  // Goes back to chapter 1 and then wins a level of chapter 2. The win must count for chapter 2
  // while the chapter on view stays 1.
  levels.GoPrevChapter();
  Win(*levels.GetLevel(201));
  Settle();
  EXPECT_EQ(levels.ChapterId, 1);
  EXPECT_EQ(levels.GetChapterInfo(2)->GetCleanLevelCount(), 1) << "a win belongs to its own chapter";

  ExpectAllKept();
  // Both maps were loading at once.
  EXPECT_EQ(MainLevelManager::Instance().GetChapterInfo(1)->StartLevelId, 100);
  EXPECT_EQ(MainLevelManager::Instance().GetChapterInfo(2)->StartLevelId, 200);
}

TEST_F(RoleGrowthTest, TheNextAccountInheritsNothing) {
  Start();
  // This role is rich in what lights dots, such as swords and a hero card, so anything that
  // outlives its logout would show on the next account.
  run.PrepareRole("rich", {.name = "Rich",
                           .pastGuides = true,
                           .heroes = {{kTobb, 9, 3}},
                           .items = {{kSword, 3}, {kHeroCard, 1}},
                           .finishedChapters = 1});
  // Goes from the first account to the rich one and back, so the checks below look at the first
  // role again after another has filled the same managers.
  for (const char* account : {"rich", kAccount}) {
    app::LoginMgr::Instance().Logout();
    run.StepSeconds(2);
    run.LogIn(account);
  }
  ExpectAgreement();
  Settle();
  EXPECT_THAT((std::array{Dot("UI_PACKAGE"), Dot(red_dot::kRoot)}), testing::Each(0));
}

}  // namespace
}  // namespace emberwick

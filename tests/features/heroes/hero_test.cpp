// A hero's arithmetic, and the manager against pushes that the local server would never send.
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "game/bag/package_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/heroes.h"
#include "support/game_tables_test.h"

namespace emberwick::heroes {
namespace {

using game::Item;
using game::ItemUid;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kBram = 1001;
constexpr int kWren = 1002;
constexpr int kSword = 302100;

class HeroTest : public GameTablesTest {
 protected:
  // The first id is the owned hero's own and the second is its config id. The manager's calls
  // differ in which one they take.
  static live::S2C_HeroInfo Info(int64_t id, int cfgId, int level = 1, int star = 1) {
    live::S2C_HeroInfo info;
    info.set_id(id);
    info.set_heroid(cfgId);
    info.set_level(level);
    info.set_star(star);
    return info;
  }

  // Init comes first, so each test starts the shared manager afresh before the owned heroes are
  // loaded.
  static HeroManager& Load(std::initializer_list<live::S2C_HeroInfo> owned) {
    live::S2C_HeroData message;
    for (const auto& info : owned) *message.add_herolist() = info;
    RoleHeroes().Init();
    RoleHeroes().LoadHeroData(message);
    return RoleHeroes();
  }
};

TEST_F(HeroTest, AttributesAreWorkedOutInFloatSteps) {
  const struct {
    int base, level, star, flat, percent, expected;
  } kCases[] = {
      {100, 10000, 12000, 50, 1000, 187},
      {100, 10000, 10000, 0, 500, 104},
      {1000, 15000, 11000, 0, 0, 1650},
  };
  for (const auto& one : kCases) {
    // The rows are edited before the hero is made, and each case writes the same rows again, so
    // nothing carries over.
    EditRow<config::TbHeroBase>(kBram, [&](auto& row) { row.BaseHp = row.BaseAttack = row.BaseDefense = one.base; });
    EditRow<config::TbHeroLevelAttribute>(1, [&](auto& row) { row.AttributeMultiplierLevel = one.level; });
    EditRow<config::TbHeroStarAttribute>(101, [&](auto& row) { row.AttributeMultiplierStar = one.star; });
    EditRow<config::TbItemEquipment>(kSword, [&](auto& row) {
      row.Hp = row.Attack = row.Defense = one.flat;
      row.HpAdd = row.AttackAdd = row.DefenseAdd = one.percent;
      row.AttackSpeed = 7;
    });
    game::HeroData hero;
    hero.Init(1, kBram, 1, 1, false);
    hero.SetEquip(1, Item::Create(kSword, 1));

    EXPECT_THAT((std::array{hero.GetHp(), hero.GetAttack(), hero.GetDefence()}), testing::Each(one.expected));
    EXPECT_EQ(hero.GetAttribute(game::EAttributeType::HpAdd), one.percent);
    // GetAttackSpeed leaves the sword's 7 out, while the attribute adds it.
    EXPECT_EQ(hero.GetAttribute(game::EAttributeType::AttackSpeed), hero.GetAttackSpeed() + 7);
  }
}

TEST_F(HeroTest, StarRowsSetTheSkillLevelsAndZeroLeavesOneAlone) {
  EditRow<config::TbHeroStarAttribute>(101, [](auto& row) { row.SkillsLevel = {2, 1, 0}; });
  // Four values for a hero with three slots: the last has nowhere to go and is logged.
  EditRow<config::TbHeroStarAttribute>(102, [](auto& row) { row.SkillsLevel = {0, 3, 1, 1}; });
  game::HeroData hero;
  hero.Init(1, kBram, 1, 1, false);
  ASSERT_THAT(hero.SkillInfoList, SizeIs(3));
  EXPECT_FALSE(hero.SkillSlots[2].IsUnlock());
  // A locked slot still has its skill info, with an id of ten times the type: type 123 would give
  // 1230.
  EXPECT_EQ(hero.SkillInfoList[2]->SkillId, hero.SkillSlots[2].SkillTypeId() * 10);

  hero.SetStarLevel(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("HeroData.SetSkillSlots cnt >= this.SkillSlots.Count"));
  std::vector<int> levels;
  for (const game::SkillInfoPtr& skill : hero.SkillInfoList) levels.push_back(skill->Level);
  // From 2, 1, 0 the second star's row gives 2, 3, 1: its leading 0 keeps the first skill at 2,
  // and the third is raised from 0.
  EXPECT_THAT(levels, ElementsAre(2, 3, 1));
}

TEST_F(HeroTest, PushesWithMissingRowsOrSlotsAreLoggedAndSkipped) {
  // The first hero has no config row and the second no row for level 9999. Each costs one log line
  // and is left out, and Bram still loads.
  HeroManager& heroes = Load({Info(1, 4242), Info(2, kWren, 9999), Info(3, kBram, 5)});
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  ASSERT_THAT(heroes.HeroDataByIdDic(), SizeIs(1));

  // Level 6 is fine here but star 101 has no row. Bram staying at level 5 below shows that the
  // update is dropped whole and not half applied.
  heroes.OnS2CHeroInfoUpdate(Info(3, kBram, 6, 101));
  heroes.OnS2CHeroInfoUpdate(Info(4, 4242));
  heroes.SetBattle(3, 10, 1);
  heroes.SetBattle(3, -1, 0);
  heroes.SetBattle(77, 0, 1);
  live::S2C_HeroEquipSlotInfo worn;
  worn.set_heroid(3);
  worn.mutable_slotinfo()->set_partid(1);
  worn.mutable_slotinfo()->mutable_iteminfo()->set_itemid(4242);
  heroes.OnEquipSlotUpdate(worn);

  // One line for each of the six calls above: two hero updates, three battle changes and one equip
  // slot.
  EXPECT_THAT(TakeErrors(), SizeIs(6));
  const game::HeroData& bram = *heroes.GetHero(3);
  EXPECT_EQ(bram.Level, 5);
  EXPECT_FALSE(bram.IsBattle);
  EXPECT_TRUE(bram.IsEquipEmpty(1));
}

TEST_F(HeroTest, GroupsGoByTheirPlaceInTheListAndAnEnteringHeroTakesTheFirstGap) {
  HeroManager& heroes = Load({Info(1, kBram), Info(2, kWren)});
  live::S2C_HeroGroupData groups;
  groups.add_grouplist()->set_id(5);
  auto& second = *groups.add_grouplist();
  // Zeros are empty places. Hero 99 is not owned and stands eleventh, and it does not show up in
  // the team.
  for (const int64_t id : {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 99}) second.add_heroids(id);
  // Picks the second group by its position counted from 0. The first group's id of 5 plays no
  // part.
  groups.set_usegroupid(1);
  heroes.LoadGroupData(groups);

  // Asks for place 3, but place 0 is free, so Wren lands in front of Bram.
  heroes.SetBattle(2, 3, 1);
  EXPECT_THAT(heroes.GroupMgr().UseGroup().GetBattleHero(), ElementsAre(2, 1));
  // The team is Wren, Bram and the index wraps round: -1 gives the last, Bram, and 2 gives the
  // first, Wren.
  EXPECT_EQ(heroes.GetBattleHeroByIndex(-1)->CfgId, kBram);
  EXPECT_EQ(heroes.GetBattleHeroByIndex(2)->CfgId, kWren);
  // The lookup wants the hero's own id, 2 for Wren, so her config id finds nothing.
  EXPECT_EQ(heroes.GetHeroIndexById(kWren), -1);
  EXPECT_EQ(heroes.GetCareerCount(heroes.GetHero(2)->Career()), 1);
}

TEST_F(HeroTest, AHeroWhoCanBeUnlockedSortsFirstAndTheLevelDotEndsAtItsBound) {
  auto& role = game::RolePlayerManager::Instance().RoleData();
  // Plenty of both, so that a missing level-up dot cannot be put down to cost.
  role.GoldMoney = role.HeroExp = 1'000'000;
  // Wren's level-up dot ends at level 10, below the last level.
  EditRow<config::TbConstDefine>(config::constant::kLevelUpRedDotLimits,
                                 [](config::CfgConstDefine& row) { row.ValueListDic[kWren] = 10; });
  HeroManager& heroes = Load({Info(1, kBram, 10), Info(2, kWren, 11)});
  // Hero 1012 is not owned, yet the manager has an entry for it. Exactly the needed number of
  // shards goes into the bag, which makes it ready to unlock.
  const config::CfgNeedItem shards = heroes.GetHeroByCfg(1012)->CfgHeroBase->NeedItem;
  game::RolePackage().AllItemInfo({Item::Create(ItemUid{1}, shards.Id, shards.Num, false)});

  const game::HeroList sorted = heroes.GetHeroDataListBySortOpen();
  EXPECT_THAT((std::array{sorted[0]->CfgId, sorted[1]->CfgId}), ElementsAre(1012, kBram));
  auto& dots = game::RedDotManager::Instance();
  // Written out in full, so a change to how the paths are put together fails here.
  EXPECT_EQ(dots.GetValue("h_root|h_card_1012|h_star_r_1012|h_star_up_1012"), 1);
  EXPECT_EQ(dots.GetValue("h_root|h_card_1001|h_pro_r_1001|h_pro_up_1001"), 1);
  // Wren is at level 11, past her bound of 10, so her dot stays out although she could pay.
  EXPECT_EQ(dots.GetValue(red_dot::LevelUp(kWren)), 0);
}

}  // namespace
}  // namespace emberwick::heroes

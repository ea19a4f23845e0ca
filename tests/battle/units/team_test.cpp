/*
 * Tests what the heroes do as a team: walking by joystick, being offered chests, following the
 * chest arrow, sharing fetter buffs and spending buffs from the package. Each test starts a fight,
 * acts through the team, the singletons or game events, and then mostly lets simulated time run
 * before it reads the outcome. Fetter tests swap the config table before the fight starts and use
 * Carriers to see whom a buff has reached.
 */
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/props/scene_tip_manager.h"
#include "battle/support/battle_test.h"
#include "config/generated/heroes.h"

namespace emberwick::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kBram = 1001;
constexpr int32_t kWren = 1002;
constexpr int32_t kMira = 1003;
constexpr int32_t kListedBuff = 1020101;
constexpr int32_t kOtherBuff = 1020201;
constexpr int32_t kSpeedBuff = 1010203;

class TeamTest : public BattleTest {
 protected:
  // The first of members becomes the core hero, so the list must not be empty. In these tests type
  // 2 gives the buff to the members alone, and type 1 to the whole team.
  static config::CfgHeroFetter Fetter(int32_t id, uint8_t type, std::vector<int32_t> members, int32_t buffId) {
    config::CfgHeroFetter row;
    row.Id = id;
    row.Type = type;
    row.CoreHero = members.front();
    row.HeroNum = static_cast<uint8_t>(members.size());
    // Moved last: front() and size() above still need the list.
    row.HeroList = std::move(members);
    row.BuffId = {buffId};
    return row;
  }
  void StartWithFetters(std::vector<config::CfgHeroFetter> rows) {
    config::ConfigureManager::CfgTable().Set(config::TbHeroFetter(std::move(rows)));
    StartFight();
  }

  // The members who carry that buff, once pending ones have loaded.
  std::vector<int32_t> Carriers(int32_t buffId) {
    run.Step(3);
    std::vector<int32_t> heroes;
    // The result follows the order of the hero list, so the tests name the heroes in the order
    // they joined.
    for (const auto& hero : Team().HeroList()) {
      if (hero->GetCombatEntity()->HasStatus(buffId)) heroes.push_back(hero->Info()->ConfigId);
    }
    return heroes;
  }
};

TEST_F(TeamTest, WalksAtItsOwnSpeedAndTellsListenersOfStartAndStop) {
  StartFight();
  std::vector<bool> told;
  Team().OnMoveAction.Add({&run, [&](bool isMoving) { told.push_back(isMoving); }});
  auto& events = framework::GameEventController::Instance();
  // The length of the stick does not count: 80 and 0.5 each carry the team 5 units in their
  // second, which ends at (5, 0, 5). The zero stick stops it.
  for (const Vec2 stick : {Vec2(80, 0), Vec2(0, 0.5f), Vec2(0)}) {
    events.OnEvent(framework::EGameEventEnum::JoyStickMove, stick);
    run.StepSeconds(1);
  }
  // The team already stands still, so this must tell the listeners nothing more.
  Team().StopMove();
  EXPECT_LT(Distance(Flat(Team().GetPos()), {5, 0, 5}), 0.01f);
  EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(TeamTest, OffersAChestOncePerStayInItsReach) {
  constexpr int32_t kHeroChest = 101;
  StartFight();
  const config::CfgChest& row = config::ConfigureManager::CfgTable().TbChest().Get(kHeroChest);
  int openings = 0;
  SceneChestManager::Instance().CreateChestBox(row, {1, 0, 0}, 1)->OnOpenChestBox = {
      &run, [&](SceneChestBox*) { ++openings; }};
  SceneFightManager& fight = SceneFightManager::Instance();
  // With no coins the chest cannot be opened while the team stands beside it. The 500 coins added
  // later come within the same stay, so they must not bring a second offer.
  fight.MinusCoin(static_cast<int32_t>(fight.GetCoin()));
  run.StepSeconds(0.2);
  fight.AddCoin(500);
  run.StepSeconds(0.2);
  EXPECT_EQ(openings, 0);

  // Stepping out of reach and back begins a new stay, and now the coins suffice.
  for (const Vec3 place : {Vec3(-4, 0, 0), kZero}) {
    Team().SetPosition(place);
    run.StepSeconds(0.2);
  }
  EXPECT_EQ(openings, 1);
}

// The arrow keeps a chest that has left its list while it stands in reach, until the coins or the heroes change with
// no chest left to track.
TEST_F(TeamTest, TheChestArrowLetsGoOnceNoChestIsLeftAndTheCoinsOrTheHeroesChange) {
  constexpr int32_t kMonsterChest = 201;
  StartFight();
  auto& events = framework::GameEventController::Instance();
  const config::CfgChest& row = config::ConfigureManager::CfgTable().TbChest().Get(kMonsterChest);
  SceneChestBox* chest = SceneChestManager::Instance().CreateChestBox(row, {20, 0, 0}, 1);
  SceneTipManager tips;
  tips.Init(&Team());
  run.Step(3);
  const std::function<void()> changes[] = {
      [&] { events.OnEvent(framework::EGameEventEnum::FightBattleCoinUpdate, int64_t{40}); },
      [&] { events.OnEvent(framework::EGameEventEnum::SceneFightHeroUnitCountUpdate, int32_t{2}); }};
  for (const auto& change : changes) {
    // The previous round took the chest off the list, so each round announces it again.
    events.OnEvent(framework::EGameEventEnum::SceneChestBoxCreate, chest);
    tips.FixedUpdate();
    ASSERT_EQ(tips.Target(), chest);
    change();
    EXPECT_EQ(tips.Target(), chest);
    // Only the event is raised; the chest itself is not destroyed, so the pointer can still be
    // compared.
    events.OnEvent(framework::EGameEventEnum::SceneChestBoxDead, chest);
    tips.FixedUpdate();
    EXPECT_EQ(tips.Target(), chest);
    change();
    EXPECT_EQ(tips.Target(), nullptr);
  }
  tips.Dispose();
}

TEST_F(TeamTest, AMemberFetterWaitsForItsCoreToLevelUpAndEndsWithAMembersDeath) {
  config::CfgHeroFetter fetter = Fetter(1, 2, {kBram, kWren}, kOtherBuff);
  fetter.MustHeroLevel = 2;
  StartWithFetters({fetter});
  SceneFighterHeroUnit& wren = drive::AddHero(kWren);
  drive::AddHero(kMira);
  EXPECT_THAT(Carriers(kOtherBuff), IsEmpty());

  Leader().PropertyChange(EPropertyType::Level, 2);
  // Mira is in the team but not in the fetter, so she goes without.
  EXPECT_THAT(Carriers(kOtherBuff), ElementsAre(kBram, kWren));
  // Losing one member ends the fetter for Bram too, though he lives.
  wren.Dead();
  EXPECT_THAT(Carriers(kOtherBuff), IsEmpty());
}

TEST_F(TeamTest, ATeamFetterIsListedReachesNewcomersAndExcludesItsRival) {
  config::CfgHeroFetter rival = Fetter(2, 1, {kBram, kMira}, kOtherBuff);
  // Both heroes of the rival are present, so nothing but this exclusion of fetter 1 holds its buff
  // back.
  rival.MutuallyExclusive = {1};
  StartWithFetters({Fetter(1, 1, {kBram, kWren}, kListedBuff), rival});
  SceneFighterHeroUnit& wren = drive::AddHero(kWren);
  drive::AddHero(kMira);
  // Mira is no member of fetter 1 and joins after it is complete, yet receives its buff.
  EXPECT_THAT(Carriers(kListedBuff), ElementsAre(kBram, kWren, kMira));
  EXPECT_THAT(Carriers(kOtherBuff), IsEmpty());
  EXPECT_THAT(Team().TeamBuffAgent().TeamBuffList(), ElementsAre(testing::Field(&TeamBuffData::Id, kListedBuff)));

  wren.Dead();
  EXPECT_THAT(Carriers(kListedBuff), IsEmpty());
  EXPECT_THAT(Team().TeamBuffAgent().TeamBuffList(), IsEmpty());
}

TEST_F(TeamTest, AnInactiveFetterStripsNoBuffThatCameFromElsewhere) {
  StartWithFetters({Fetter(1, 1, {kMira, kWren}, kListedBuff)});
  SceneFighterHeroUnit& wren = drive::AddHero(kWren);
  // Mira never joins, so the fetter stays inactive and the buff comes from this call alone. The
  // level change and the death that follow are events that can turn fetters on or off, and neither
  // may take it away.
  Team().AddTeamHeroBuff(kListedBuff);
  wren.PropertyChange(EPropertyType::Level, 2);
  wren.Dead();
  EXPECT_THAT(Carriers(kListedBuff), ElementsAre(kBram));
}

TEST_F(TeamTest, ThePackageHoldsFourBuffsAndSpendsOnlyTheOneNamed) {
  StartFight();
  for (const int32_t buffId : {kOtherBuff, kOtherBuff, kSpeedBuff, kOtherBuff}) {
    EXPECT_TRUE(Team().AddBuffToPackage(buffId));
  }
  EXPECT_FALSE(Team().AddBuffToPackage(kListedBuff));
  // Slots count from 0 and slot 2 holds kSpeedBuff, so the wrong name is refused. Slot 4 lies past
  // the last one, 3.
  EXPECT_FALSE(Team().UseBuff(2, kOtherBuff));
  EXPECT_FALSE(Team().UseBuff(4, kOtherBuff));

  const float speed = Team().GetMoveSpeed();
  EXPECT_TRUE(Team().UseBuff(2, kSpeedBuff));
  EXPECT_THAT(Carriers(kSpeedBuff), ElementsAre(kBram));
  EXPECT_GT(Team().GetMoveSpeed(), speed);
  EXPECT_TRUE(Team().AddBuffToPackage(kListedBuff));
  // The spent slot stayed open and was filled again; had the later buffs moved up, kOtherBuff
  // would be here.
  EXPECT_EQ(Team().BuffPackage().BuffPackageList()[2], kListedBuff);
}

TEST_F(TeamTest, TheHealingCardHeals) {
  constexpr int32_t kHealingBuff = 1010202;
  StartFight();
  const int64_t most = *Leader().GetAttributeValue(EPropertyType::HpMax);
  Leader().SetHp(1);
  Team().AddTeamHeroBuff(kHealingBuff);
  run.StepSeconds(2);
  // The margin of 3 takes in the 1 hit point left before healing and any rounding: with a maximum
  // of 1000, 401 passes.
  EXPECT_NEAR(static_cast<double>(Leader().GetHp()), 0.4 * static_cast<double>(most), 3);
}

}  // namespace
}  // namespace emberwick::battle

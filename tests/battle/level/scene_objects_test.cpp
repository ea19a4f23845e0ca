/*
 * Plays out what a battlefield holds besides heroes and monsters: NPCs, gathering, drops,
 * obstacles, traps, graves and the pointer to chests. A test places objects through their managers
 * or a scene file, steps time, and reads the outcome from the fight's counters, the navigation
 * mesh, widget texts or the objects found in the world. Config rows that a test edits are changed
 * before StartFight, and events are counted by handlers added under the fixture's listener.
 */
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "battle/level/props/scene_dynamic_show.h"
#include "battle/level/traps/scene_trap_manager.h"
#include "battle/support/battle_test.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/template.h"
#include "features/campaign/main_level_manager.h"
#include "support/panels.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

constexpr int32_t kBeacon = 1, kGate = 2, kPedlar = 3, kWatch = 4, kMerchant = 5, kVillager = 6, kTree = 11, kNest = 13,
                  kShrine = 14;
constexpr int32_t kBarricade = 1, kBridge = 2, kBoulder = 3;
constexpr int32_t kSpikes = 1, kBrazier = 2;
constexpr int32_t kWood = 80040002, kCoin = 80010001;
constexpr int32_t kGloomling = 2001;

class SceneObjectsTest : public BattleTest {
 protected:
  static SceneNpcManager& Npcs() { return SceneNpcManager::Instance(); }
  // A closed obstacle leaves a gap in the navigation mesh, so a point under it is not contained.
  static bool IsWalkable(Vec3 point) {
    return engine::World::Current().Service<engine::Navigation>().Mesh().Contains(point);
  }
  // Changes the goal by editing the level's config row, so the tests that use it call it before
  // StartFight.
  static void SetGoal(uint8_t levelType, std::vector<int32_t> values) {
    EditRow<config::TbMainLevel>(kLevel, [&](config::CfgMainLevel& row) {
      row.LevelType = levelType;
      row.TypeValue = values;
    });
  }

  Object listener;
};

TEST_F(SceneObjectsTest, NpcsAreListedByTypeAndFoundFromTheirRim) {
  StartFight();
  SceneNPC* beacon = Npcs().Create(kBeacon, {6, 0, 0}, kZero);
  SceneNPC* far = Npcs().Create(kTree, {0, 0, 7}, kZero);
  SceneNPC* near = Npcs().Create(kTree, {0, 0, 6}, kZero);
  SceneNPC* villager = Npcs().Create(kVillager, {-6, 0, 0}, kZero);
  // Grouped by type, not by creation: the beacon, made first, comes last, while the two trees keep
  // the order they were made in.
  EXPECT_THAT(Npcs().GetList(), testing::ElementsAre(villager, far, near, beacon));

  EXPECT_EQ(Npcs().GetNearNpcDistance(ENPCType::Gather, kZero, 20), near);
  // The tree's centre is 6 away, yet 5.8 reaches it and 5.7 does not: the range is measured to its
  // rim, which lies between 0.2 and 0.3 from the centre.
  EXPECT_EQ(Npcs().GetNearNpcDistance(ENPCType::Gather, kZero, 5.8f), near);
  EXPECT_EQ(Npcs().GetNearNpcDistance(ENPCType::Gather, kZero, 5.7f), nullptr);

  run.Step(5);
  beacon->Dead();
  // For a while the fallen beacon is still found by the plain search, though no longer as
  // something to attack. After another 2.1 s it is gone and three of the four NPCs remain.
  EXPECT_EQ(Npcs().GetNearNpcDistance(ENPCType::None, kZero, 20), beacon);
  EXPECT_EQ(Npcs().GetNearAttackNpcDistance(ENPCType::None, kZero, 20), nullptr);
  run.StepSeconds(2.1);
  EXPECT_EQ(Npcs().GetList().size(), 3u);
}

TEST_F(SceneObjectsTest, UnknownRowsAreLoggedAndSkipped) {
  run.AllowError("777");
  EnterScene(R"({"NPCs": [{"id": 777}, {"id": 6}], "Obstacles": [{"id": 777}], "Traps": [{"id": 777}],
                 "Triggers": [{"id": 777, "type": 5}]})");
  // One error for each of the four rows with id 777; the NPC of id 6 beside them is still made.
  EXPECT_EQ(run.Errors().size(), 4u);
  EXPECT_EQ(Npcs().GetList().size(), 1u);
}

TEST_F(SceneObjectsTest, GatheringReleasesWhatTheKindHoldsOnce) {
  StartFight();
  int gathered = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneGatherCollect,
                                           {&listener, [&](SceneGatherNPC*) { ++gathered; }});
  const struct {
    int32_t npc;
    size_t drops, monsters;
  } cases[] = {{kShrine, 0, 0}, {kTree, 3, 0}, {kNest, 3, 4}};
  for (const auto& [id, drops, monsters] : cases) {
    const Handle npc = static_cast<SceneGatherNPC*>(Npcs().Create(id, {0, 0, 18}, kZero));
    // Too early to count: it has not started.
    npc->RequestGather(1);
    run.Step(5);
    npc->RequestGather(1);
    // The second request must not gather again: the three kinds give three events in total.
    npc->RequestGather(2);
    run.StepSeconds(0.5);
    EXPECT_FALSE(npc) << id;
    // Drops add up from case to case: the tree's three still lie there when the nest is counted,
    // so the nest itself adds none.
    EXPECT_EQ(engine::World::Current().FindAll<SceneDropItem>().size(), drops) << id;
    EXPECT_EQ(Monsters().GetMonsterList().size(), monsters) << id;
  }
  EXPECT_EQ(gathered, 3);
}

TEST_F(SceneObjectsTest, MonstersStockWhatTheyCanBeExpectedToDropWhichFallsAndIsCollectedAsANewDropWould) {
  StartFight();
  SceneDropItemManager& drops = SceneDropItemManager::Instance();
  ASSERT_EQ(drops.StockCount(), 0u);
  // A small monster's group gives one pick in four cases and two in the fourth, and another in three cases of 25.
  for (const float x : {-8.f, 0.f, 8.f}) Spawn(kGloomling, {x, 0, 30});
  // The group gives 1 x 0.75 + 2 x 0.25 = 1.25 picks, and 3/25 = 0.12 more makes 1.37 a monster.
  // Three monsters make 4.11, which is rounded up to 5.
  EXPECT_EQ(drops.StockCount(), 5u) << "three times 1.37, made whole";
  EXPECT_TRUE(engine::World::Current().FindAll<SceneDropItem>().empty()) << "the stock lies out of sight";

  int collected = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneDropItemCollect,
                                           {&listener, [&](const SceneDropItemData&) { ++collected; }});
  // Five drops come from the stock and two are made: all seven fall, land and fly into the leader alike.
  constexpr int kDrops = 7;
  DropList records;
  for (int i = 0; i < kDrops; ++i) records.push_back(*SceneDropItemData::FromPick(kWood, 1));
  drops.DropItem(Leader().GetPos(), std::move(records));
  EXPECT_EQ(drops.StockCount(), 0u);
  EXPECT_EQ(engine::World::Current().FindAll<SceneDropItem>().size(), static_cast<size_t>(kDrops));
  // Standing the leader on a lying drop each frame collects it. The cap of 900 frames turns a drop
  // that is never collected into a failed count instead of an endless loop.
  for (int frame = 0; frame < 900 && collected < kDrops; ++frame) {
    const auto lying = engine::World::Current().FindAll<SceneDropItem>();
    if (!lying.empty()) Leader().SetPositionTick(lying.front()->GetNode()->Position());
    run.Step(1);
  }
  EXPECT_EQ(collected, kDrops);
  EXPECT_EQ(Fight().GetItemNumber(kWood), kDrops);
  EXPECT_TRUE(engine::World::Current().FindAll<SceneDropItem>().empty());
}

// A blow on a crowd leaves more drops than a frame makes: the rest come in the next frames, in the order they fell, and
// are collected alike; those still to come when the scene goes go with it.
TEST_F(SceneObjectsTest, DropsBeyondAFramesShareComeInTheNextFramesInTheOrderTheyFell) {
  StartFight();
  constexpr int kShare = SceneDropItemManager::kDropsPerFrame;
  constexpr int kLate = 10;
  // Wood is queued first and coins last, so the item id tells a drop of the first share from one
  // that had to wait.
  const auto fallAt = [](Vec3 centre) {
    DropList records;
    for (int i = 0; i < kShare; ++i) records.push_back(*SceneDropItemData::FromPick(kWood, 1));
    for (int i = 0; i < kLate; ++i) records.push_back(*SceneDropItemData::FromPick(kCoin, 1));
    SceneDropItemManager::Instance().DropItem(centre, std::move(records));
  };
  const auto fall = [&] { fallAt(Leader().GetPos() + Vec3(0, 0, 4)); };
  const auto lying = [](int32_t item) {
    return std::ranges::count_if(engine::World::Current().FindAll<SceneDropItem>(),
                                 [item](const SceneDropItem* drop) { return drop->DropItemData().ItemId == item; });
  };

  fall();
  // The first share is made within the DropItem call itself, before a frame passes.
  EXPECT_EQ(lying(kWood), kShare);
  EXPECT_EQ(lying(kCoin), 0);
  run.Step(1);
  EXPECT_EQ(lying(kCoin), kLate);

  int collected = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneDropItemCollect,
                                           {&listener, [&](const SceneDropItemData&) { ++collected; }});
  for (int frame = 0; frame < 1800 && collected < kShare + kLate; ++frame) {
    const auto drops = engine::World::Current().FindAll<SceneDropItem>();
    if (!drops.empty()) Leader().SetPositionTick(drops.front()->GetNode()->Position());
    run.Step(1);
  }
  EXPECT_EQ(collected, kShare + kLate);

  fall();
  engine::World::Current().LoadScene(*engine::Template::FromText("Empty"));
  run.Step(2);
  EXPECT_EQ(lying(kCoin), 0) << "the drops still to come went with their scene";

  // A fall in the next scene while those of the one before still wait: they go, and the new ones all come.
  fallAt(kZero);
  engine::World::Current().LoadScene(*engine::Template::FromText("Empty"));
  fallAt(kZero);
  run.Step(2);
  EXPECT_EQ(lying(kWood), kShare);
  // Coins left waiting from the scene before would show here as 20 instead of 10.
  EXPECT_EQ(lying(kCoin), kLate);
}

// Drops that wait over several frames are made a frame's share at a time, still in the order they fell.
TEST_F(SceneObjectsTest, DropsWaitingOverSeveralFramesComeAShareAFrameInTheOrderTheyFell) {
  StartFight();
  constexpr int kShare = SceneDropItemManager::kDropsPerFrame;
  constexpr int kLate = 10;
  DropList records;
  // Three full shares and a rest of ten: the coins make up the fourth portion, which comes in the
  // third frame after the call.
  for (int i = 0; i < 3 * kShare; ++i) records.push_back(*SceneDropItemData::FromPick(kWood, 1));
  for (int i = 0; i < kLate; ++i) records.push_back(*SceneDropItemData::FromPick(kCoin, 1));
  SceneDropItemManager::Instance().DropItem(Leader().GetPos() + Vec3(0, 0, 4), std::move(records));
  const auto lying = [](int32_t item) {
    return std::ranges::count_if(engine::World::Current().FindAll<SceneDropItem>(),
                                 [item](const SceneDropItem* drop) { return drop->DropItemData().ItemId == item; });
  };
  // None of them leaps before its wait of at least a tenth of a second is over, so only the share decides.
  for (const auto& [wood, coins] : {std::pair{kShare, 0}, {2 * kShare, 0}, {3 * kShare, 0}, {3 * kShare, kLate}}) {
    EXPECT_EQ(lying(kWood), wood);
    EXPECT_EQ(lying(kCoin), coins);
    run.Step(1);
  }
}

// A townsperson of a feature opens that feature's screen, and the main screen makes way for it.
TEST_F(SceneObjectsTest, TheNightWatchAndTheMerchantOpenTheirScreensOverTheCity) {
  constexpr std::pair<int32_t, std::string_view> kTownsfolk[] = {{kWatch, "UIOfflineRewardPanel"},
                                                                 {kMerchant, "UIPullCardPanel"}};
  for (const auto& [npcId, panel] : kTownsfolk) {
    framework::UIMgr::Instance().ShowPanel("UIMainPanel");
    SceneNPC* npc = Npcs().Create(npcId, {4, 0, 0}, kZero);
    run.Step(3);
    npc->OnClick();
    run.Step(3);
    EXPECT_TRUE(IsPanelShown(std::string(panel))) << panel;
    EXPECT_FALSE(IsPanelShown("UIMainPanel")) << panel;
    framework::UIMgr::Instance().HidePanel(std::string(panel));
  }
}

TEST_F(SceneObjectsTest, ThePedlarSellsAtThePriceAndNotBelow) {
  StartFight();
  SceneNPC* pedlar = Npcs().Create(kPedlar, {4, 0, 0}, kZero);
  run.Step(5);
  // The argument is the number of buffs bought so far: 0 here, and 1 for the price on show after
  // the first purchase.
  const int32_t price = Fight().GetBuyBuffNeedCoin(0);
  // Before any coin has changed hands.
  EXPECT_EQ(drive::TextOf(*drive::FindWidget("NpcHeroUpgradeHead/Coin")), std::to_string(price));
  Fight().AddCoin(price - 1);
  pedlar->OnClick();
  EXPECT_EQ(Fight().BuyBuffCount(), 0);

  Fight().AddCoin(1);
  pedlar->OnClick();
  // The purchase is counted and paid at the click; the event that names the buff is awaited from
  // the later tap in the hero panel.
  EXPECT_EQ(Fight().BuyBuffCount(), 1);
  EXPECT_EQ(Fight().GetCoin(), 0);

  std::vector<int32_t> bought;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneBuyBuff,
                                           {&listener, [&](int32_t buffId) { bought.push_back(buffId); }});
  drive::Finger(run).Tap("UIHeroSelectPanel/RoleImg");
  run.StepSeconds(1);
  EXPECT_EQ(bought.size(), 1u);
  EXPECT_EQ(drive::TextOf(*drive::FindWidget("NpcHeroUpgradeHead/Coin")),
            std::to_string(Fight().GetBuyBuffNeedCoin(1)));
}

TEST_F(SceneObjectsTest, MonstersThatReachTheGateEscape) {
  SetGoal(5, {2});
  StartFight();
  Npcs().Create(kGate, {0, 0, 15}, kZero);
  // With a limit of two, the first escape leaves the fight on and the second loses it.
  for (const bool isFighting : {true, false}) {
    Spawn(kGloomling, {0, 0, 18}, "monster_seek").NaviPos({0, 0, 15});
    EXPECT_TRUE(run.StepUntil([] { return Monsters().GetMonsterList().empty(); }, 5));
    EXPECT_EQ(Fight().IsFighting(), isFighting);
  }
  EXPECT_FALSE(Fight().BattleResult());
}

TEST_F(SceneObjectsTest, MonstersWearTheBeaconDownAndItsFallLoses) {
  run.AllowError("AliveTowerTarget");
  SetGoal(4, {kBeacon, 1});
  StartFight();
  // Few hit points, so that one monster can bring the beacon down within the 15 s allowed.
  Npcs().Create(kBeacon, {0, 0, 17}, kZero)->SetHp(40);
  Spawn(kGloomling, {2, 0, 18}, "monster_guard");
  EXPECT_TRUE(run.StepUntil([] { return !Fight().IsFighting(); }, 15));
  EXPECT_FALSE(Fight().BattleResult());
}

TEST_F(SceneObjectsTest, AnObstacleWithoutAnEffectOpensOnceAfterALongCountdown) {
  EditRow<config::TbObstacle>(kBarricade, [](config::CfgObstacle& row) {
    row.NeedItem.Num = 3;
    row.OpenColdTime = 7;
    row.DeadEffect.clear();
  });
  StartFight();
  const Vec3 place{0, 0, 2.5f};
  SceneObstacle* obstacle = SceneObstacleManager::Instance().Add(kBarricade, place, kZero);
  Fight().AddMuCai(kWood, 2);
  run.StepSeconds(2);
  // Both pieces are taken although they do not cover the price of three, and the obstacle
  // remembers them: one more completes it below.
  EXPECT_EQ(Fight().GetItemNumber(kWood), 0);
  EXPECT_FALSE(obstacle->IsMaxCostItem());

  Fight().AddMuCai(kWood, 2);
  run.StepSeconds(6.5);
  // Just the one piece still owed is taken from the second two.
  EXPECT_EQ(Fight().GetItemNumber(kWood), 1);
  EXPECT_FALSE(IsWalkable(place));
  // The 7 s countdown starts with the last payment, so 6.5 s on less than a second is left, and
  // one second more opens the way.
  EXPECT_THAT(drive::TextOf(*drive::FindWidget("ObstacleHead/ColdTimeText")).value(), testing::StartsWith("0."));
  run.StepSeconds(1);
  EXPECT_TRUE(obstacle->IsDead());
  EXPECT_TRUE(IsWalkable(place));
}

// The player lets go once the heroes are at the obstacle, and then the middle of a full team stands a whole row of
// heroes back from it, at either end of it as well as before its middle.
TEST_F(SceneObjectsTest, AnObstacleIsPaidFromWhereverAFullTeamsFrontRowTouchesIt) {
  constexpr float kFrontRow = 1.8f + 0.5f;
  for (const int32_t id : {kBarricade, kBridge, kBoulder}) {
    // Six single payments are made at each obstacle, three places by two distances, so a price of
    // 99 keeps it shut throughout.
    EditRow<config::TbObstacle>(id, [](config::CfgObstacle& row) { row.NeedItem.Num = 99; });
  }
  StartFight();
  for (const int32_t id : {kBarricade, kBridge, kBoulder}) {
    const Vec3 place{0, 0, 8};
    SceneObstacle* obstacle = SceneObstacleManager::Instance().Add(id, place, kZero);
    const int32_t item = obstacle->Config().NeedItem.Id;
    const Vec2 half = Vec2(obstacle->Config().ObstacleSize[0], obstacle->Config().ObstacleSize[2]) / 2.f;
    for (const float side : {-1.f, 0.f, 1.f}) {
      for (const float out : {0.1f, kFrontRow}) {
        // half.y is half the obstacle's depth along z. For one 4 deep at z = 8, the near edge is
        // at 6 and the team's middle stands at 5.9 and then at 3.7.
        Team().SetPosition(place + Vec3(side * half.x, 0, -half.y - out));
        Fight().AddMuCai(item, 1);
        run.StepSeconds(0.4);
        EXPECT_EQ(Fight().GetItemNumber(item), 0) << id << " at " << side << "," << out;
        Fight().RemoveItem(item, Fight().GetItemNumber(item));
      }
    }
    // The next obstacle goes to the same place, so this one must be out of the way first.
    obstacle->Dead();
    run.StepSeconds(1.5);
  }
}

TEST_F(SceneObjectsTest, TheSceneFileGivesTheBlockerOnlyWhereTheRowHasNone) {
  EditRow<config::TbObstacle>(kBarricade, [](config::CfgObstacle& row) { row.ObstacleSize = {1, 1}; });
  // Lengths in the file are hundredths, and its y is the field's z: 800 is z = 8, and a CoZ of 600
  // spans 5 to 11, which covers 10.5. The barricade's row, with two sizes instead of three, counts
  // as having none and takes this box. The boulder keeps the size of its own row, which leaves
  // -10.5 free.
  StartFight(R"({"Obstacles": [{"id": 1, "y": 800, "CoX": 100, "CoY": 200, "CoZ": 600, "InitObstacle": true},
                               {"id": 3, "y": -800, "CoX": 100, "CoY": 200, "CoZ": 600, "InitObstacle": true}]})");
  EXPECT_FALSE(IsWalkable({0, 0, 10.5f}));
  EXPECT_TRUE(IsWalkable({0, 0, -10.5f}));
}

TEST_F(SceneObjectsTest, SpikesStrikeOnceACooldownAndABrazierOnlyOnce) {
  StartFight();
  int casts = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneTrapSkill,
                                           {&listener, [&](SceneFighterObject*) { ++casts; }});
  for (const auto& [id, expectedCasts] : {std::pair{kBrazier, 1}, {kSpikes, 3}}) {
    // The trap first stands away from the leader, so no cast may come until it is moved onto the
    // leader's position.
    const Handle trap = SceneTrapManager::Instance().Add(id, {9, 0, 0}, kZero);
    run.StepSeconds(1);
    EXPECT_EQ(casts, 0);

    const int64_t hp = Leader().GetHp();
    trap->SetPosition(Leader().GetPos());
    run.StepSeconds(3);
    // Also resets the count for the next trap. In 3 s the brazier casts once and is gone, while
    // the spikes cast three times and stay.
    EXPECT_EQ(std::exchange(casts, 0), expectedCasts);
    EXPECT_LT(Leader().GetHp(), hp);
    EXPECT_EQ(bool(trap), id == kSpikes);
  }
}

TEST_F(SceneObjectsTest, AFallenHeroLeavesAGraveUntilTheSceneEnds) {
  StartFight();
  // A second hero, so that the leader is still standing when this one falls.
  Fight().GenerateSceneHeroUnit(1002);
  run.Step(5);
  Team().HeroList().at(1)->Dead();
  run.Step(5);
  EXPECT_EQ(SceneDynamicShowManager::Instance().GetList().size(), 1u);
  drive::LeaveLevel(run);
  EXPECT_THAT(engine::World::Current().FindAll<SceneDynamicShow>(true), testing::IsEmpty());
}

TEST_F(SceneObjectsTest, ThePointerShowsTheNearestFreeChestInItsBandAndDropsADeadOne) {
  StartFight(R"({"Chests": [{"id": 101, "x": -1100}, {"id": 201, "y": -900}, {"id": 201, "x": 1400},
                            {"id": 201, "x": -2000}]})");
  const auto arrowSide = [] {
    const engine::Node* arrow = engine::World::Current().Find("UISceneTipNode");
    return arrow ? arrow->LocalPosition().x : 0;
  };
  const auto breakChest = [&](Vec3 place) {
    // Breaks the monster chest nearest to the given place, so callers pass the position of the
    // chest they mean.
    SceneChestManager::Instance().GetNearChest(EChestType::MonsterChest, place)->Dead();
    run.Step(3);
  };
  constexpr float kInsetEdge = 540 - 150;
  // The chests stand at x = -11, z = -9, x = 14 and x = -20. The arrow first points right, to 14,
  // passing over the closer ones at -11 and -9; with 14 broken it points left, to -20.
  EXPECT_NEAR(arrowSide(), kInsetEdge, 1);
  breakChest({14, 0, 0});
  EXPECT_NEAR(arrowSide(), -kInsetEdge, 1);
  breakChest({0, 0, -9});
  breakChest({-20, 0, 0});
  // The chest of id 101 still stands, yet the side reads 0, as it does without an arrow: that
  // chest is not one the pointer shows.
  EXPECT_EQ(arrowSide(), 0);
}

}  // namespace
}  // namespace emberwick::battle

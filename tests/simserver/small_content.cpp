/*
 * Builds a tiny set of game config by hand, with numbers small enough to follow in one's head.
 * Content makes one ServerContent on first use and hands the same object to every caller. Fill
 * first loads the tables from a stub, then the Add functions gather rows in vectors and install
 * them with Set. Order counts for the constants: AddTheRest sets them, and AddDungeons later reads
 * them back and sets them again with more rows. Rows refer to one another by id across functions,
 * as gifts do to the pay rows, so changed ids reach far.
 */
#include "simserver/small_content.h"

#include <tuple>
#include <utility>
#include "config/generated/activities.h"

#include "config/generated/constants.h"
#include "config/generated/dungeons.h"
#include "config/generated/general.h"
#include "config/generated/gifts.h"
#include "config/generated/goals.h"
#include "config/generated/guides.h"
#include "config/generated/heroes.h"
#include "config/generated/items.h"
#include "config/generated/main_levels.h"
#include "config/generated/monsters.h"
#include "config/generated/payments.h"
#include "config/generated/quests.h"
#include "config/generated/shops.h"

namespace emberwick::simserver::small {
namespace {

using namespace config;

CfgNeedItem Need(int32_t id, int32_t num) {
  CfgNeedItem need;
  need.Id = id;
  need.Num = num;
  return need;
}

// The returned reference points into the vector and holds only until the next AddRow on the same
// list, which may move the rows. Callers therefore fill a row at once, or reach it later by index.
template <class Row>
Row& AddRow(std::vector<Row>& rows, int32_t id) {
  rows.emplace_back().Id = id;
  return rows.back();
}

void AddItems(Tables& tables) {
  std::vector<CfgItemBase> items;
  // Every item starts with TypeValue 1; the returned row lets a call below change a field on the
  // spot, before the next item is added.
  const auto item = [&](int32_t id, int32_t type, int32_t cap) -> CfgItemBase& {
    CfgItemBase& row = AddRow(items, id);
    row.ItemType = type;
    row.OverlapMax = cap;
    row.TypeValue = {1};
    return row;
  };
  for (const int32_t id : {kGold, kGems, kEnergy, kHeroExp, kTicket}) item(id, 11, 999999);
  item(kOre, 3, 10);
  item(kWood, 1004, 10);
  item(kTorch, 3, 10).IsFightTemp = 1;
  item(kShard, 1, 99);
  item(kCommonShard, 3, 99);
  item(kSword, 2, 1).ComposeId = 1;
  item(kFineSword, 2, 1).Quality = 1;
  item(kBow, 2, 1).Quality = 2;
  item(kCap, 2, 5);
  item(kChest, 4, 3);
  item(kChoice, 5, 3);
  item(kHourglass, 12, 3).TypeValue = {100};
  tables.Set(TbItemBase(items));

  std::vector<CfgItemEquipmentBase> equipment;
  for (const int32_t id : {kSword, kFineSword, kBow, kCap}) {
    CfgItemEquipmentBase& row = AddRow(equipment, id);
    // The cap goes in position 2, the swords and the bow in position 1. The bow's career is 2, and
    // AddHeroes makes every hero career 1, so none of them matches it; the swords are career 1 and
    // the cap 0.
    row.Position = id == kCap ? 2 : 1;
    row.Career = id == kCap ? 0 : id == kBow ? 2 : 1;
  }
  tables.Set(TbItemEquipment(equipment));

  std::vector<CfgItemComposeBase> merges;
  AddRow(merges, 1).RewardItem = {Need(kFineSword, 1)};
  merges[0].Type = 1;
  tables.Set(TbItemCompose(merges));
}

void AddBoxes(Tables& tables) {
  std::vector<CfgItemBoxDropBase> chests;
  CfgItemBoxDropBase& chest = AddRow(chests, 1);
  chest.Rewards = {Need(kGold, 10)};
  auto& picks = chest.DropNumMust.emplace_back();
  picks.Time = picks.Weight = 1;
  for (const auto& [id, count] : {std::pair(kOre, 2), std::pair(kShard, 1)}) {
    auto& drop = chest.DropItemMust.emplace_back();
    drop.ItemId = id;
    drop.DropNum = count;
    drop.Weight = 1;
  }
  tables.Set(TbItemBoxDropBase(chests));

  std::vector<CfgItemChooseBoxBase> choices;
  AddRow(choices, 1).Rewards = {Need(kOre, 3), Need(kShard, 2)};
  tables.Set(TbItemChooseBoxBase(choices));
}

void AddHeroes(Tables& tables) {
  std::vector<CfgHeroBase> heroes;
  for (int32_t id = 1; id <= 12; ++id) {
    CfgHeroBase& hero = AddRow(heroes, id);
    hero.QualityType = 3;
    hero.Career = 1;
    hero.BaseAttack = 1000;
    hero.NeedItem = Need(kShard, 5);
  }
  tables.Set(TbHeroBase(heroes));

  std::vector<CfgHeroLevelAttribute> levels;
  std::vector<CfgHeroStarAttribute> stars;
  // Steps 1 to 3 cost 100, 200 and 300 gold, with level multipliers of 10000, 12000 and 14000 and
  // star multipliers of 10000, 15000 and 20000. There is no row past 3, so that is where both
  // ladders end.
  for (int32_t step = 1; step <= 3; ++step) {
    CfgHeroLevelAttribute& level = levels.emplace_back();
    level.Level = step;
    level.CostGold = 100 * step;
    level.CostExp = 50;
    level.CostItems = {Need(kOre, 2)};
    level.AttributeMultiplierLevel = 8000 + 2000 * step;
    CfgHeroStarAttribute& star = AddRow(stars, 300 + step);
    star.CostItemNum = 4;
    star.AttributeMultiplierStar = 5000 + 5000 * step;
  }
  tables.Set(TbHeroLevelAttribute(levels));
  tables.Set(TbHeroStarAttribute(stars));
}

void AddChapters(ServerContent& content) {
  std::vector<CfgMainLevelChapter> chapters;
  std::vector<CfgMainLevel> levels;
  for (const uint8_t chapter : {1, 2}) {
    AddRow(chapters, chapter).Reward = {Need(kGems, 30), Need(kTicket, 1)};
    ChapterLayout& layout = content.ChapterLayouts[chapter];
    // Assigning the whole layout resets its level list, so this has to come before the push_back
    // calls in the loop.
    layout = {.StartLevelId = 1, .EndLevelId = 3, .MapWidth = 3, .MapHeight = 1};
    for (int32_t id = 1; id <= 3; ++id) {
      // Table ids are unique across chapters, 101 to 103 and 201 to 203, while LevelId starts over
      // at 1 in each. Loot is keyed by the table id.
      CfgMainLevel& level = AddRow(levels, 100 * chapter + id);
      level.Chapter = chapter;
      level.LevelId = id;
      level.SceneId = level.Id;
      level.Reward = {Need(kGold, 20)};
      // Its battle can bring two stacks of ore, and the torch that never leaves it.
      content.LevelLoot.Levels[level.Id] = {{kOre, 20}};
      content.LevelLoot.LevelKills[level.Id] = {{kRat, 5}, {kOgre, 1}};
      layout.MainLevelConfigs.push_back({.CellId = id - 1, .LevelId = id, .X = id - 1});
    }
  }
  content.Tables.Set(TbCfgMainLevelChapter(chapters));
  content.Tables.Set(TbMainLevel(levels));

  std::vector<CfgChapterCountReward> counts;
  AddRow(counts, 11).Rewards = {Need(kOre, 5)};
  counts[0].Chapter = 1;
  counts[0].FinishNum = 2;
  content.Tables.Set(TbCfgChapterCountReward(counts));

  std::vector<CfgOfflineReward> offline;
  AddRow(offline, 1).Rewards = {{kGold, 0.3, 0}, {kGems, 0, 0}};
  AddRow(offline, 2).Rewards = {{kOre, 0.01, 1}};
  content.Tables.Set(TbOfflineReward(offline));
}

void AddActivities(ServerContent& content) {
  std::vector<CfgActivity> activities;
  // Naming the type of the first entry is enough: the braced ones after it take the same type.
  // IsUse differs for each activity: 1, 2 and 3.
  for (const auto& [id, use] : {std::pair{kFestival, 1}, {kFair, 2}, {kHidden, 3}}) {
    CfgActivity& activity = AddRow(activities, id);
    activity.IsUse = use;
    activity.SceneConfig = {900};
    // The reward table below has rows 1 and 2 but no 404, so a reader of this list has to cope
    // with an id that leads nowhere.
    activity.RewardId = {1, 404, 2};
    content.LevelLoot.Activities[id] = {{kOre, 10}};
    content.LevelLoot.ActivityKills[id] = {{kRat, config::LevelLoot::kEndless}, {kOgre, 2}};
  }
  content.Tables.Set(TbActivity(activities));
  std::vector<CfgActivityReward> rewards;
  AddRow(rewards, 1).Reward = {Need(kGems, 7)};
  AddRow(rewards, 2).Reward = {Need(kGold, 11)};
  content.Tables.Set(TbActivityReward(rewards));
}

void AddTheRest(Tables& tables) {
  // The ids here must stay clear of 1017 to 1019, which AddDungeons appends to this same table.
  std::vector<CfgConstDefine> constants;
  AddRow(constants, 1006).ValueInt = kHeroExp;
  AddRow(constants, 1012).ValueList = {1, 404, 2};
  AddRow(constants, 1027).ValueListDic[3] = kCommonShard;
  AddRow(constants, 1029).ValueList = {2, 3};
  tables.Set(TbConstDefine(constants));

  std::vector<CfgSceneGuideLevel> guideLevels;
  for (const int32_t id : {1001, 1002}) AddRow(guideLevels, id).Reward = {Need(kGold, 7)};
  tables.Set(TbSceneGuideLevel(guideLevels));

  std::vector<CfgMonsterBase> monsters;
  AddRow(monsters, kRat).MonsterType = 1;
  AddRow(monsters, kOgre).MonsterType = 3;
  tables.Set(TbMonsterBase(monsters));

  std::vector<CfgKeywords> keywords(1);
  keywords[0].Key = "rude";
  tables.Set(TbKeywords(keywords));
}

// The seven-day event: three days of tasks and a ladder of two boxes.
void AddSevenDay(Tables& tables) {
  std::vector<CfgSevenDayBase> tasks;
  // The std::ref matters: a plain return of row would copy it, and the PreId and NextId set
  // through get() would be lost.
  const auto task = [&](int32_t id, uint8_t day, uint8_t kind, std::vector<int> params, std::vector<CfgNeedItem> pay) {
    CfgSevenDayBase& row = AddRow(tasks, id);
    row.Day = day;
    row.TargetType = kind;
    row.ParamsList = std::move(params);
    row.Rewards = std::move(pay);
    return std::ref(row);
  };
  // The tasks' points add up to 10 + 15 + 5 = 30, just what box 2 needs; leave out any one of the
  // three that pay points and the tasks no longer open that box.
  task(kLoginTask, 1, 19, {1}, {Need(kSevenDayPoints, 10), Need(kGold, 5)});
  // The chain is written at both ends, NextId here and PreId on the next row. Keep the two in
  // step.
  task(kWinTask, 2, 12, {2}, {Need(kSevenDayPoints, 15)}).get().NextId = {kNextWinTask};
  task(kNextWinTask, 2, 12, {3}, {Need(kGold, 1)}).get().PreId = kWinTask;
  task(kHeroTask, 3, 2, {2}, {Need(kSevenDayPoints, 5)});
  tables.Set(TbSevenDayBase(tasks));

  std::vector<CfgSevenDayPointReward> boxes;
  for (const auto& [id, need] : {std::pair{1, 10}, std::pair{2, 30}}) {
    CfgSevenDayPointReward& box = AddRow(boxes, id);
    box.Type = 1;
    box.Need = need;
    box.PointItem = kSevenDayPoints;
    box.Rewards = {Need(kGems, 3 * id)};
  }
  tables.Set(TbSevenDayPointReward(boxes));
}

void AddShops(Tables& tables) {
  std::vector<CfgPay> pays;
  // These two ids are what the gem packs, the gifts and the passport name as their pay id, so
  // dropping one leaves goods without a pay row.
  for (const auto& [id, money] : {std::pair{1, 6.f}, {2, 30.f}}) {
    CfgPay& pay = AddRow(pays, id);
    pay.Money = pay.CNY = pay.HKD = pay.USD = pay.JPY = pay.KRW = pay.EUR = pay.TWD = pay.GBP = pay.RUB = money;
  }
  tables.Set(TbPay(pays));

  std::vector<CfgDiamondShop> packs;
  for (const auto& [id, payId, gems] : {std::tuple{kGemPack, 1, 60}, {kBigGemPack, 2, 300}}) {
    CfgDiamondShop& pack = AddRow(packs, id);
    pack.PayId = payId;
    // Repeats the price of the pay row: 6 for pay id 1, 30 for 2. Change both together.
    pack.Money = payId == 1 ? 6.f : 30.f;
    // Bonus equals content, so a first purchase doubles the pack: 60 + 60 = 120 gems.
    pack.Gem = pack.ExtraGem = gems;
  }
  tables.Set(TbDiamondShop(packs));

  std::vector<CfgGlobalShop> offers;
  const auto offer = [&](int32_t id, int32_t group, CfgNeedItem cost, int32_t limit) {
    CfgGlobalShop& row = AddRow(offers, id);
    row.RandomGroup = group;
    row.Commodity = Need(kOre, 1);
    row.CostItems = cost;
    row.PurchaseTimesDaily = limit;
  };
  offer(kOreForGems, 1, Need(kGems, 10), 2);
  offer(kOreForGold, 2, Need(kGold, 5), 0);
  offer(kOreForWood, 2, Need(kWood, 3), 0);
  offer(kNotDaily, 3, Need(kGold, 1), 0);
  // Applies to the row just added, so kNotDaily has to stay the last offer; the others keep the
  // default Type.
  offers.back().Type = 2;
  tables.Set(TbGlobalShop(offers));
}

// Daily goals: a kill goal and a login goal, a weekly kill goal, and point chests for both.
void AddDailyGoals(Tables& tables) {
  std::vector<CfgDailyGoalBase> goals;
  const auto goal = [&](int32_t id, uint8_t type, uint8_t kind, int32_t target, std::vector<CfgNeedItem> rewards) {
    CfgDailyGoalBase& row = AddRow(goals, id);
    row.Type = type;
    row.TargetType = kind;
    row.ParamsList = {target};
    row.Rewards = std::move(rewards);
  };
  // The daily and weekly kill goals share kind 9 and differ in target, 2 and 3. Together the daily
  // goals pay 40 daily points, just enough for chest 102; either alone reaches chest 101 at 20.
  goal(kDailyKills, 1, 9, 2, {Need(kDailyPoints, 20), Need(kGold, 5)});
  // A daily goal that also pays weekly points. Its 10 do not reach chest 201 at 30, while the
  // weekly goal's 30 do.
  goal(kDailyLogin, 1, 19, 1, {Need(kDailyPoints, 20), Need(kWeeklyPoints, 10)});
  goal(kWeeklyKills, 2, 9, 3, {Need(kWeeklyPoints, 30)});
  tables.Set(TbDailyGoalBase(goals));

  std::vector<CfgDailyGoalReward> chests;
  const auto chest = [&](int32_t id, uint8_t type, int32_t need, CfgNeedItem reward) {
    CfgDailyGoalReward& row = AddRow(chests, id);
    row.Type = type;
    row.Need = need;
    row.Rewards = {reward};
  };
  chest(101, 1, 20, Need(kGems, 3));
  chest(102, 1, 40, Need(kGems, 4));
  chest(201, 2, 30, Need(kGold, 9));
  tables.Set(TbDailyGoalRewardBase(chests));
}

// Quests: see kQuestKills and the rest in the header.
void AddQuests(Tables& tables) {
  std::vector<CfgQuestBase> quests;
  const auto quest = [&](int32_t id, int32_t preId, uint8_t kind, std::vector<int32_t> params) -> CfgQuestBase& {
    CfgQuestBase& row = AddRow(quests, id);
    row.PreId = preId;
    row.TargetType = kind;
    row.ParamsList = std::move(params);
    // Gold equal to the quest id, so the amount paid tells which quest paid it.
    row.Rewards = {Need(kGold, id)};
    return row;
  };
  // One quest leads to two: both name this one as PreId below, and the two sides have to agree.
  // The quests with PreId 0 follow no other.
  quest(kQuestKills, 0, 9, {2}).NextId = {kQuestBoss, kQuestAnyLevel};
  quest(kQuestHeroLevel, 0, 1, {3, 1});
  quest(kQuestChapterLevels, 0, 6, {2, 1});
  quest(kQuestBoss, kQuestKills, 10, {1});
  quest(kQuestAnyLevel, kQuestKills, 2, {2});
  tables.Set(TbQuestBase(quests));

  std::vector<CfgQuestAchievement> achievements;
  for (const int32_t id : {1, 2, 3}) {
    CfgQuestAchievement& row = AddRow(achievements, id);
    row.Num = 2;
    row.Rewards = {Need(kGems, 10 * id)};
  }
  tables.Set(TbQuestAchievement(achievements));
}

// The first and special gifts: see kFirstGift and the rest in the header. They sell through pay ids 1 and 2.
void AddGifts(Tables& tables) {
  std::vector<CfgFirstGift> firsts;
  CfgFirstGift& first = AddRow(firsts, kFirstGift);
  first.NextId = kLastFirstGift;
  first.Payid = 1;
  first.Rewards = {Need(kGems, 100)};
  // From here on first must not be used: adding this row may have moved the list.
  CfgFirstGift& last = AddRow(firsts, kLastFirstGift);
  last.PreId = kFirstGift;
  last.Payid = 2;
  last.Rewards = {Need(kGold, 50)};
  tables.Set(TbFirstGift(firsts));

  std::vector<CfgSpecialGift> gifts;
  std::vector<CfgSpecialGiftPack> packs;
  for (const auto& [id, kind, param, payId, reward] :
       {std::tuple{kLevelGift, 1, 1, 1, Need(kGems, 70)}, {kChapterGift, 2, 2, 2, Need(kGold, 90)}}) {
    CfgSpecialGift& gift = AddRow(gifts, id);
    gift.TimeLimit = 3600;
    gift.TargetType = static_cast<uint8_t>(kind);
    gift.TargetParams = {param};
    CfgSpecialGiftPack& pack = AddRow(packs, id);
    pack.GiftId = id;
    pack.PayId = payId;
    pack.Rewards = {reward};
  }
  tables.Set(TbSpecialGift(gifts));
  tables.Set(TbSpecialGiftPack(packs));
}

// Cherish gifts and the passport: see kFreeGift and kPassport in the header.
void AddCherishAndPassport(Tables& tables) {
  std::vector<CfgCherishGift> gifts;
  // A chain by PreId alone, with the paid gift last: the two free ones have PayId 0, and the third
  // is sold through pay id 1.
  for (const auto& [id, preId, payId, pay] : {std::tuple{kFreeGift, 0, 0, Need(kGold, 5)},
                                              {kNextFreeGift, kFreeGift, 0, Need(kOre, 2)},
                                              {kPaidGift, kNextFreeGift, 1, Need(kGems, 50)}}) {
    CfgCherishGift& gift = AddRow(gifts, id);
    gift.PreId = preId;
    gift.PayId = payId;
    gift.Rewards = {pay};
  }
  tables.Set(TbCherishGift(gifts));

  std::vector<CfgPassportBase> passports;
  CfgPassportBase& passport = AddRow(passports, kPassport);
  passport.Payid = 2;
  passport.Rewards = {Need(kGold, 100)};
  tables.Set(TbPassportBase(passports));

  std::vector<CfgPassportReward> levels;
  for (const auto& [id, group, points] : {std::tuple{41, 7, 10}, {42, 7, 20}, {43, 7, 30}, {kOtherGroupLevel, 8, 0}}) {
    CfgPassportReward& level = AddRow(levels, id);
    // Ids 41 to 43 become levels 1 to 3, needing 10, 20 and 30 points. Renumbering the ids shifts
    // the levels with them.
    level.Level = id - 40;
    level.GroupId = group;
    level.NeedItem = Need(kPassportPoints, points);
    // Gold in one reward list and gems in the high one, each in the amount of the row's id, so a
    // payout shows which row and which list it came from.
    level.Rewards = {Need(kGold, id)};
    level.RewardsHigh = {Need(kGems, id)};
  }
  tables.Set(TbPassportReward(levels));
}

void AddDungeonBoss(Tables& tables) {
  std::vector<CfgDailyCopyMapBossBase> bosses;
  // The two bosses name each other as next, a ring without end that takes 2 + 1 = 3 days to come
  // round.
  for (const auto& [id, nextId, days] : {std::tuple{kBossA, kBossB, 2}, {kBossB, kBossA, 1}}) {
    CfgDailyCopyMapBossBase& boss = AddRow(bosses, id);
    boss.NextId = nextId;
    boss.DuringDay = days;
    boss.SceneConfig = kBossScene;
  }
  tables.Set(TbDailyCopyMapBossBase(bosses));

  std::vector<CfgDailyCopyMapBossLevel> levels;
  for (const auto& [id, damage] : {std::pair{1, 100}, {2, 300}, {3, 600}}) {
    CfgDailyCopyMapBossLevel& level = AddRow(levels, id);
    level.Damage = damage;
    level.FinalRewards = {Need(kGems, id)};
    level.ShowRewards = {Need(kOre, 1)};
  }
  tables.Set(TbDailyCopyMapBossLevel(levels));

  std::vector<CfgDailyCopyMapBossRank> tiers;
  // The ranges meet without a gap, 3 then 4, and stop at 10: rank 11 has no tier.
  for (const auto& [id, from, to] : {std::tuple{1, 1, 3}, {2, 4, 10}}) {
    CfgDailyCopyMapBossRank& tier = AddRow(tiers, id);
    tier.RankMin = from;
    tier.RankMax = to;
    tier.Rewards = {Need(kGold, 10 * id)};
  }
  tables.Set(TbDailyCopyMapBossRank(tiers));

  std::vector<CfgDailyCopyMapBossRankSim> rivals;
  for (const auto& [id, name, damage] : {std::tuple{1, "Rook", 500}, {2, "Wren", 50}}) {
    CfgDailyCopyMapBossRankSim& rival = AddRow(rivals, id);
    rival.Name = name;
    rival.DailyCopymapBoss = damage;
  }
  tables.Set(TbDailyCopyMapBossRankSim(rivals));
}

// The daily dungeons: see kNaCopy in the header.
void AddDungeons(Tables& tables) {
  std::vector<CfgDailyCopyMap> copies;
  for (const auto& [id, unlock, ticket] : {std::tuple{1001, 1005, 0}, {1002, 1007, 2}, {1003, 1006, 3}}) {
    CfgDailyCopyMap& copy = AddRow(copies, id);
    copy.UnlockId = unlock;
    copy.Ticket = ticket;
  }
  tables.Set(TbDailyCopyMapBase(copies));
  // Set replaces the whole table, so the rows from AddTheRest are copied out first and kept;
  // setting just the three new ones would lose them. This is why AddTheRest has to run earlier.
  const auto held = tables.TbConstDefine().DataList();
  std::vector<CfgConstDefine> constants(held.begin(), held.end());
  for (const auto& [id, ticket, cost] : {std::tuple{1017, 91030003, 1}, {1018, 91030001, 1}, {1019, 91030002, 2}}) {
    AddRow(constants, id).ValueList = {ticket, cost, 3};
  }
  tables.Set(TbConstDefine(constants));
  std::vector<CfgDailyCopyMapNaLevel> na;
  std::vector<CfgDailyCopyMapTowerLevel> tower;
  for (const int32_t level : {1, 2, 3}) {
    CfgDailyCopyMapNaLevel& step = AddRow(na, level);
    step.SceneConfig = 950 + level;
    step.Rewards = {Need(kGold, 10 * level)};
    CfgDailyCopyMapTowerLevel& floor = AddRow(tower, level);
    floor.SceneConfig = 960 + level;
    floor.Rewards = {Need(kGems, level)};
  }
  tables.Set(TbDailyCopyMapNaLevel(na));
  tables.Set(TbDailyCopyMapTowerLevel(tower));
}

}  // namespace

const ServerContent& Content() {
  static ServerContent content;
  // Fill leaves two chapter layouts behind, so an empty list means it has not run yet; later calls
  // skip it.
  if (content.ChapterLayouts.empty()) Fill(content);
  return content;
}

void Fill(ServerContent& content) {
  // Each table asked for gets a single zero byte, so no config files are needed. The functions
  // below then replace the tables they care about; the rest stay as that byte loads them.
  content.Tables.Load([](std::string_view) { return std::string(1, '\0'); });
  AddItems(content.Tables);
  AddBoxes(content.Tables);
  AddHeroes(content.Tables);
  AddChapters(content);
  AddActivities(content);
  AddTheRest(content.Tables);
  AddSevenDay(content.Tables);
  AddShops(content.Tables);
  AddDailyGoals(content.Tables);
  AddQuests(content.Tables);
  AddGifts(content.Tables);
  AddCherishAndPassport(content.Tables);
  AddDungeonBoss(content.Tables);
  AddDungeons(content.Tables);
  // The server's own files: one notice, in English, and one code that pays 5 gems.
  content.Notices = {{"notice_2.json", R"({"Title":"Hello","Content":"Text","Time":"today"})"}};
  content.GiftCodes = gift_codes::GiftCodeTable::Parse("GEMSFORALL 1 2030-12-31 99990002,5\n");
}

}  // namespace emberwick::simserver::small

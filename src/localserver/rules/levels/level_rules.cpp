/*
 * Runs the campaign from entering a level to its rewards, judging battles by the reports the
 * client sends. EnterLevel remembers the level in play.enteredLevel and StartBattle sets the kill
 * bounds; CountKill and EndBattle then hold the reports against them. ReachedChapter guards the
 * requests that name a chapter. Some handlers fill a reply, while others answer by a push and
 * return kAnsweredByPush. Chapter and LevelUpdate build the live forms of the legacy level
 * messages, adding what they read from the player's own state.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/monsters.h"
#include "config/level_loot.h"
#include "engine/base/console.h"
#include "localserver/game_host.h"
#include "localserver/live_messages.h"
#include "localserver/rules/battle_report.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/main_levels.h"
#include "protocol/live/battle.h"
#include "protocol/live/main_levels.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"

namespace emberwick::localserver {
namespace {

using protocol::Message;
using simserver::SChapterInfo;

// Values of battletype in a battle report. EndBattle passes 2 and 4 on to their own handlers and
// refuses whatever is not 1 after that.
constexpr int32_t kCommonBattle = 1;
constexpr int32_t kActivityBattle = 2;
constexpr int32_t kDungeonBattle = 4;
// Any other result is taken as a defeat.
constexpr int32_t kWon = 1;
// Far beyond what any battle yields.
constexpr int32_t kMaxReportedPoints = 100'000;
constexpr int32_t kMaxReportedStacks = 500;

// The first chapter is always reached, and each later one once the reward of the one before is taken.
SChapterInfo* ReachedChapter(SRolePlayer& player, int32_t chapterId) {
  SChapterInfo* chapter = simserver::LevelMgr(player).GetChapter(chapterId);
  if (!chapter) return nullptr;
  // For the first chapter this lookup finds nothing, and a missing predecessor counts as passed.
  // Chapter 3, for example, needs IsGetReward on chapter 2.
  const SChapterInfo* before = simserver::LevelMgr(player).GetChapter(chapterId - 1);
  return !before || before->IsGetReward ? chapter : nullptr;
}

// A chapter that is not reached is not refused: the answer falls back to the last chapter, and the
// error is left for the case that even this one cannot be found.
int32_t ViewChapter(Play& play, const live::C2S_MainLevel& request) {
  simserver::SLevelMgr& levels = simserver::LevelMgr(play.player);
  const int32_t chapterId =
      ReachedChapter(play.player, request.chapterid()) ? request.chapterid() : levels.LastChapter();
  if (!levels.GetChapter(chapterId)) return ErrorCode::ERR_MainLevelChapterIdInValid;
  levels.SendClientLevelInfo(chapterId);
  return kAnsweredByPush;
}

int32_t EnterLevel(Play& play, const live::C2S_MainLevelEnter& request) {
  const SChapterInfo* chapter = ReachedChapter(play.player, request.chapterid());
  if (!chapter) return ErrorCode::ERR_MainLevelChapterIdInValid;
  if (!chapter->IsOpen(request.levelid())) return ErrorCode::ERR_MainLevelLevelIdInValid;
  // The result of GetLevelInfo is used without a null check, so the IsOpen test has to come first.
  // A level entered earlier and not yet won is replaced here.
  play.enteredLevel = chapter->GetLevelInfo(request.levelid())->Row;
  StartBattle(play, play.host.context.content.LevelLoot.LevelKills, play.enteredLevel->Id);
  return ErrorCode::ERR_Success;
}

}  // namespace

// Keeps a pointer into the given map, so the map must outlive the battle. A battle without an
// entry leaves the pointer null, which CountKill reads as a bound of 0 for each monster.
void StartBattle(Play& play, const std::map<int32_t, std::map<int32_t, int64_t>>& kills, int32_t battleId) {
  const auto found = kills.find(battleId);
  play.kills.most = found == kills.end() ? nullptr : &found->second;
  play.kills.counted.clear();
}

// Checks the whole report before building any loot, and one bad stack refuses all of it. No value
// means refused, while an empty Loot is a valid result for a battle that brought nothing to keep.
// The caller supplies the bound for an item through most, which is asked only about items that are
// kept after the battle.
std::optional<Loot> ReportedLoot(const Play& play, std::string_view battle, const MostLoot& most,
                                 const live::C2S_BattleEnd_Test& report) {
  const config::Tables& tables = play.player.Tables();
  const auto refuse = [&](std::string_view why) {
    console::Warning(fmt::format("the battle report of role {} for {} is refused: {}", play.player.Id(), battle, why));
    return std::nullopt;
  };
  if (report.pointcount() < 0 || report.pointcount() > kMaxReportedPoints) return refuse("its points are impossible");
  if (report.rewards_size() > kMaxReportedStacks) return refuse("it lists too many stacks");
  // Stacks are summed by item before they are compared. With a bound of 100, two stacks of 60
  // would each pass alone, but their sum of 120 is refused.
  std::map<int32_t, int64_t> kept;
  for (const auto& stack : report.rewards()) {
    const auto* item = tables.TbItemBase().GetOrDefault(stack.itemcfgid());
    // The item is tested first because its OverlapMax is read next. A stack of 0 or of exactly
    // OverlapMax passes.
    const bool isPossible = item && stack.itemnum() >= 0 && stack.itemnum() <= item->OverlapMax;
    if (!isPossible) return refuse("it lists an impossible stack");
    // Items that do not outlast the battle are left out without refusing the report, and their
    // number is not held against most.
    if (config::IsKeptAfterBattle(tables, *item)) kept[item->Id] += stack.itemnum();
  }
  for (const auto& [itemId, count] : kept) {
    const int64_t bound = most(itemId);
    if (count <= bound) continue;
    return refuse(fmt::format("{} of item {}, where the battle brings {} at most", count, itemId, bound));
  }
  Loot loot;
  for (const auto& stack : report.rewards()) {
    // An item missing from kept is one that was left out above. The rest goes in unbound, and Loot
    // merges the stacks of one item.
    if (kept.contains(stack.itemcfgid())) loot.Add(stack.itemcfgid(), stack.itemnum(), false);
  }
  return loot;
}

namespace {

// The report names no level, and fighting again after a defeat sends no new request: the level entered is
// remembered until it is won. An activity's or a daily dungeon's report is held against its own entry.
int32_t EndBattle(Play& play, const live::C2S_BattleEnd_Test& report) {
  // These two kinds leave before play.enteredLevel is looked at, so they neither need a campaign
  // level nor clear it here.
  if (report.battletype() == kActivityBattle) return EndActivityBattle(play, report);
  if (report.battletype() == kDungeonBattle) return EndDungeonBattle(play, report);
  const config::CfgMainLevel* level = play.enteredLevel;
  // The level is null when none was entered or the last one has been won, and it must be tested
  // before its SceneId is read.
  if (!level || report.battletype() != kCommonBattle || report.sceneid() != level->SceneId) return kInvalidRequest;
  // Fighting again after a defeat sends no new entry.
  StartBattle(play, play.host.context.content.LevelLoot.LevelKills, level->Id);
  // On a defeat the rewards and points in the report are not read, and the level stays entered for
  // the next attempt.
  if (report.result() != kWon) return ErrorCode::ERR_Success;
  const auto& levelLoot = play.host.context.content.LevelLoot;
  const std::optional<Loot> loot = ReportedLoot(
      play, fmt::format("level {}", level->Id), [&](int32_t itemId) { return levelLoot.Most(level->Id, itemId); },
      report);
  if (!loot) return kInvalidRequest;
  // Cleared only once the loot is accepted: a refused report leaves the level entered, while a
  // second report of the same win finds no level and pays nothing. The local pointer still serves
  // the call below.
  play.enteredLevel = nullptr;
  loot->GiveTo(play.player);
  // The points have passed the range check in ReportedLoot, so they lie between 0 and
  // kMaxReportedPoints.
  simserver::LevelMgr(play.player).OnFightComplete(level->Chapter, level->LevelId, report.pointcount());
  return ErrorCode::ERR_Success;
}

// Only a kill in a level or an activity entered counts, as the monster that the tables know, and no more of a monster
// than the battle can field.
int32_t CountKill(Play& play, const live::C2S_BattleKillMonster_Test& report) {
  const auto* monster = play.player.Tables().TbMonsterBase().GetOrDefault(report.monsterid());
  if ((!play.enteredLevel && !play.enteredActivity) || !monster) return kInvalidRequest;
  // Stays 0, so that no kill counts, when the battle has no kill table or its table does not list
  // the monster.
  int64_t bound = 0;
  if (play.kills.most) {
    if (const auto most = play.kills.most->find(monster->Id); most != play.kills.most->end()) bound = most->second;
  }
  // The first report of a monster creates its entry at 0. With a bound of 3, three kills count;
  // the fourth finds 3, logs the warning and moves the count to 4, so the fifth is refused
  // silently.
  int64_t& counted = play.kills.counted[monster->Id];
  if (counted >= bound) {
    // Once a battle for each monster, so that a flood of reports is not a flood of lines.
    if (counted++ == bound) {
      console::Warning(fmt::format("role {} reports more kills of monster {} than its battle can field ({})",
                                   play.player.Id(), monster->Id, bound));
    }
    return kInvalidRequest;
  }
  ++counted;
  play.player.Report(simserver::progress::MonsterKilled{monster->Id, monster->MonsterType});
  return ErrorCode::ERR_Success;
}

int32_t TakeChapterReward(Play& play, const live::C2S_GetChapterReward& request, live::S2C_GetChapterReward& reply) {
  reply.set_chapterid(request.chapterid());
  simserver::SLevelMgr& levels = simserver::LevelMgr(play.player);
  const SChapterInfo* chapter = ReachedChapter(play.player, request.chapterid());
  // GetChapterReward makes the claim itself, so it stands last and runs only for a chapter that is
  // reached and clean.
  if (!chapter || !chapter->isClean() || levels.GetChapterReward(chapter->ChapterId()) != SErrorCode::Success) {
    return ErrorCode::ERR_MainLevelChapterIdInValid;
  }
  levels.SendClientLevelInfo(chapter->ChapterId());
  // Taking the reward is what lets ReachedChapter pass the next chapter, so that one is sent as
  // well.
  levels.SendClientLevelInfo(chapter->ChapterId() + 1);
  // This Loot only feeds the popup. GiveTo is not called, unlike in TakeCountReward, so the
  // payment rests with GetChapterReward.
  Loot paid;
  paid.Add(chapter->GetReward());
  paid.PushPopup(play.player);
  return ErrorCode::ERR_Success;
}

int32_t TakeCountReward(Play& play, const live::C2S_GetChapterCountReward& request,
                        live::S2C_GetChapterCountReward& reply) {
  reply.set_cfgid(request.cfgid());
  reply.set_chapterid(request.chapterid());
  const SChapterInfo* chapter = ReachedChapter(play.player, request.chapterid());
  const auto* row = play.player.Tables().TbCfgChapterCountReward().GetOrDefault(request.cfgid());
  // The row must belong to the chapter named, or the levels completed in one chapter could be held
  // against another chapter's reward.
  if (!chapter || !row || row->Chapter != chapter->ChapterId()) return ErrorCode::ERR_MainLevelChapterIdInValid;
  // This must stay a reference, since the claim is recorded by the push_back below. A row id
  // already in the list is refused, which keeps a reward from being paid twice.
  auto& claimed = simserver::ClaimedCountRewards(play.player);
  if (chapter->GetCompletedLevelCount() < row->FinishNum || std::ranges::count(claimed, row->Id) > 0) {
    return ErrorCode::ERR_MainLevelLevelIdInValid;
  }
  claimed.push_back(row->Id);
  Loot loot;
  loot.Add(row->Rewards);
  loot.GiveTo(play.player);
  loot.PushPopup(play.player);
  return ErrorCode::ERR_Success;
}

int32_t ViewOfflineReward(Play& play, const live::C2S_OfflineRewardData&, live::S2C_OfflineRewardData& reply) {
  // The service reports its error inside its own message, so the error can be read from the reply
  // only after the copy.
  CopyTwin(simserver::SOfflineService::OnRequestData(play.player), reply);
  return reply.error();
}

int32_t TakeOfflineReward(Play& play, const live::C2S_OfflineRewardGet& request, live::S2C_OfflineRewardGet& reply) {
  CopyTwin(simserver::SOfflineService::OnGetReward(play.player, request.rewardtype()), reply);
  return reply.error();
}

// The cast relies on AddLevelService registering this function for legacy::S2C_MainLevel alone.
// The clean flag and the count rewards come from the player, not from the message.
std::unique_ptr<Message> Chapter(SRolePlayer& player, const Message& message) {
  constexpr int32_t kClaimed = 2;
  const auto& from = static_cast<const legacy::S2C_MainLevel&>(message);
  auto to = std::make_unique<live::S2C_MainLevel>();
  to->set_chapterid(from.chapterid());
  to->set_currentlevelid(from.currentlevelid());
  to->set_isgetreward(from.isgetreward());
  to->set_isclean(simserver::LevelMgr(player).GetChapter(from.chapterid())->isClean());
  for (const auto& level : from.levelinfolist()) CopyTwin(level, *to->add_levelinfolist());
  // A reward that is earned but unclaimed goes as 0: the client lights its red dot only when it finds that out itself.
  for (const auto& row : player.Tables().TbCfgChapterCountReward().DataList()) {
    // The table holds the rows of all chapters, so those of the others are skipped.
    if (row.Chapter != from.chapterid()) continue;
    live::S2C_CountRewardInfo& reward = *to->add_countrewardlist();
    reward.set_cfgid(row.Id);
    if (std::ranges::count(simserver::ClaimedCountRewards(player), row.Id) > 0) reward.set_status(kClaimed);
  }
  return to;
}

std::unique_ptr<Message> LevelUpdate(SRolePlayer& player, const Message& message) {
  const auto& from = static_cast<const legacy::S2C_MainLevelUpdate&>(message);
  auto to = std::make_unique<live::S2C_MainLevelUpdate>();
  to->set_chapterid(from.chapterid());
  to->set_currentlevelid(from.currentlevelid());
  // Read from the level manager when the message is converted, so it shows the chapter's state at
  // that moment.
  to->set_chapterisclean(simserver::LevelMgr(player).GetChapter(from.chapterid())->isClean());
  CopyTwin(from.levelinfolist(), *to->mutable_levelinfolist());
  return to;
}

void PushReachedChapters(SRolePlayer& player) {
  // Stops at the first chapter that is not reached. With the rewards of 1 and 2 taken and that of
  // 3 open, it sends 1, 2 and 3 and ends at 4; it also ends where the chapters run out.
  for (int32_t id = 1; ReachedChapter(player, id); ++id) simserver::LevelMgr(player).SendClientLevelInfo(id);
}

}  // namespace

// The campaign: main levels, their chapters and count rewards, and the offline reward. The count rewards taken are
// kept with what only the live protocol knows.
void AddLevelService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(ViewChapter);
  services.rules.Add(EnterLevel);
  services.rules.Add(EndBattle);
  services.rules.Add(CountKill);
  services.rules.Add(TakeChapterReward);
  services.rules.Add(TakeCountReward);
  services.rules.Add(ViewOfflineReward);
  services.rules.Add(TakeOfflineReward);
  services.liveForms.Add<legacy::S2C_MainLevel>(Chapter);
  services.liveForms.Add<legacy::S2C_MainLevelUpdate>(LevelUpdate);
  services.entry.push_back(PushReachedChapters);
}

}  // namespace emberwick::localserver

/*
 * Drives one role through login, restart, grants and wins, and checks that the game client and the
 * local server tell the same story about it. ClientFacts reads the client's managers and
 * ServerFacts the server's role, and both write through Facts, so equal state gives equal lines.
 * ExpectAgreement takes the two sets and expects nothing left over in either direction. Start has
 * to come first, since it prepares the role and logs it in. A request still under way can show as
 * a difference, so a test settles before it compares.
 */
#include "features/role_in_play.h"

#include <fmt/core.h>

#include <set>

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "game/net/net_mgr.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/battle.h"
#include "protocol/live/main_levels.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/player/role_player.h"

namespace emberwick {
namespace {

// Both sides put what they know into the same sentences, so that a failure reads as a difference of lines.
struct Facts {
  void Hero(const auto& hero) {
    lines.insert(fmt::format("hero {} is {}: level {}, star {}, in battle {}", hero.Id, hero.CfgId, hero.Level,
                             hero.StarLevel, hero.IsBattle));
  }
  void Slot(int group, int slot, int64_t hero) {
    if (hero > 0) lines.insert(fmt::format("group {} slot {}: {}", group, slot, hero));
  }
  void Stack(const std::string& place, const auto& item) {
    // Checked here because a stack of 0 on both sides would agree. The check does not end the
    // test, and the line is still recorded.
    EXPECT_GT(item.Count, 0) << item.ItemId;
    lines.insert(fmt::format("{}: stack {} is {} x {}", place, static_cast<int64_t>(item.Id), item.ItemId, item.Count));
  }
  void Worn(int64_t hero, int part, const auto& item) { Stack(fmt::format("hero {} part {}", hero, part), item); }
  void Total(int itemId, int64_t total) {
    EXPECT_GE(total, 0) << itemId;
    if (total != 0) lines.insert(fmt::format("total of {}: {}", itemId, total));
  }
  void If(bool holds, std::string_view what, int id) {
    if (holds) lines.insert(fmt::format("{} {}", what, id));
  }

  // Sorted, as set_difference in OnlyIn requires, and independent of the order in which each side
  // keeps its lists. Equal lines merge, so a fact stated twice by one side counts once.
  std::set<std::string> lines;
};

const config::Tables& Tables() { return config::ConfigureManager::CfgTable(); }

Facts ClientFacts() {
  Facts facts;
  heroes::HeroManager& heroes = heroes::RoleHeroes();
  for (const game::HeroPtr& hero : heroes.GetHeroDatas()) {
    // Heroes that are not active get no line, but their equipment is still read, so an item on one
    // of them must be known to the server too.
    if (hero->IsGetActive()) facts.Hero(*hero);
    for (const auto& [part, slot] : hero->EquipSlots) {
      if (slot.Item) facts.Worn(hero->Id, part, *slot.Item);
    }
  }
  const heroes::BattleHeroGroup& group = heroes.GroupMgr().UseGroup();
  for (int slot = 0; const int64_t hero : group.HeroList()) facts.Slot(group.GroupId, slot++, hero);
  for (const game::ItemPtr& item : game::RolePackage().GetItemList()) facts.Stack("package", *item);
  for (const auto& item : Tables().TbItemBase().DataList()) {
    facts.Total(item.Id, game::RolePlayerManager::Instance().GetPackageItemNumber(item.Id));
  }

  auto& levels = campaign::MainLevelManager::Instance();
  for (int id = 1; id <= levels.CurMaxChapterId; ++id) {
    const campaign::ChapterInfo& chapter = *levels.GetChapterInfo(id);
    facts.If(chapter.isClean, "cleared chapter", id);
    facts.If(chapter.IsGetReward, "paid chapter", id);
    for (const campaign::LevelPtr& level : chapter.GetLevelData()) {
      // The start level is left out on both sides, so its cleared status does not read as a win.
      // LevelId is what the chapter's StartLevelId is compared with, while the line carries Id,
      // which the server side takes from Row->Id.
      const bool isWon = level->Status == campaign::ELevelStatus::Cleared && level->LevelId != chapter.StartLevelId;
      facts.If(isWon, "won level", level->Id);
      facts.If(level->Status == campaign::ELevelStatus::Open, "open level", level->Id);
    }
    for (const campaign::CountRewardPtr& reward : chapter.GetCountRewardInfos()) {
      facts.If(reward->Status == campaign::ECountRewardStatus::Claimed, "paid count", reward->CfgId);
    }
  }
  return facts;
}

Facts ServerFacts(simserver::SRolePlayer& player) {
  Facts facts;
  for (const auto& hero : simserver::HeroMgr(player).GetHeroDataList()) facts.Hero(hero);
  for (const auto& worn : player.WornItems()) facts.Worn(worn.HeroId, worn.PartId, worn.Item);
  auto& groups = simserver::HeroMgr(player).GroupMgr();
  for (int slot = 0; slot < heroes::BattleHeroGroup::kSlotCount; ++slot) {
    facts.Slot(groups.UseGroupId(), slot, groups.UseGroup().GetBattleHero(slot));
  }
  for (const auto& item : player.PackageMgr().GetAllItemList()) facts.Stack("package", item);
  for (const auto& item : Tables().TbItemBase().DataList()) facts.Total(item.Id, player.GetItemNumber(item.Id));

  for (int id = 1; const simserver::SChapterInfo* chapter = simserver::LevelMgr(player).GetChapter(id); ++id) {
    facts.If(chapter->isClean(), "cleared chapter", id);
    facts.If(chapter->IsGetReward, "paid chapter", id);
    for (const auto& level : chapter->GetLevelInfosList()) {
      const bool isWon = chapter->IsCleared(level.LevelId()) && level.LevelId() != chapter->Layout().StartLevelId;
      facts.If(isWon, "won level", level.Row->Id);
      facts.If(chapter->IsOpen(level.LevelId()), "open level", level.Row->Id);
    }
    // The first chapter with its reward unclaimed is the last one reported: with chapter 1 paid
    // and 2 not, lines come from 1 and 2, which agrees with a client whose CurMaxChapterId is 2.
    if (!chapter->IsGetReward) break;
  }
  for (const int32_t reward : simserver::ClaimedCountRewards(player)) facts.If(true, "paid count", reward);
  return facts;
}

// Works one way only, so ExpectAgreement calls it twice with the sides swapped. A hero at level 3
// here and 4 there gives one line in each result.
std::vector<std::string> OnlyIn(const Facts& one, const Facts& other) {
  std::vector<std::string> lines;
  std::ranges::set_difference(one.lines, other.lines, std::back_inserter(lines));
  return lines;
}

}  // namespace

// The caller's name and pastGuides are overwritten; the rest of the preset is passed on as given,
// before the first login.
void RoleInPlay::Start(localserver::RolePreset preset) {
  preset.name = "Keeper";
  preset.pastGuides = true;
  run.PrepareRole(kAccount, preset);
  LogIn();
}

void RoleInPlay::LogIn() {
  run.Boot();
  run.LogIn(kAccount);
  framework::GameEventController::Instance().AddEvent(
      framework::EGameEventEnum::MessageSystemTip,
      {this, [this](const std::string& tip, float) { m_tips.push_back(tip); }});
}

void RoleInPlay::RestartBoth() {
  run.Quit();
  run.StopServer();
  run.StartServer();
  LogIn();
}

void RoleInPlay::Grant(int32_t itemId, int32_t count) {
  run.Server().Grant(kAccount, itemId, count);
  Settle();
}

// Enters by chapter and level id, then reports by scene id. Nothing here steps the run, so a
// caller settles before looking at the result.
void RoleInPlay::Win(const campaign::MainLevelData& level) {
  live::C2S_MainLevelEnter enter;
  enter.set_chapterid(level.ChapterId);
  enter.set_levelid(level.LevelId);
  game::NetMgr::Instance().Call(enter);
  live::C2S_BattleEnd_Test report;
  report.set_battletype(1);
  report.set_sceneid(level.SceneId);
  report.set_result(1);
  game::NetMgr::Instance().Send(report);
}

std::vector<std::string> RoleInPlay::TakeTips() {
  // Gives pending tips a second to arrive; the exchange then leaves the list empty for the next
  // call.
  run.StepSeconds(1);
  return std::exchange(m_tips, {});
}

void RoleInPlay::ExpectAgreement() {
  const Facts client = ClientFacts();
  run.Server().WithRole(kAccount, [&](simserver::SRolePlayer& player) {
    const Facts server = ServerFacts(player);
    EXPECT_THAT(OnlyIn(client, server), testing::IsEmpty());
    EXPECT_THAT(OnlyIn(server, client), testing::IsEmpty());
  });
}

}  // namespace emberwick

/*
 * Brings a role to a chosen state by driving the game's own managers, so the changes go through
 * the same code as play. ApplyTo runs the steps in a fixed order: name, guides, heroes, items,
 * whole chapters, then single levels. A hero, chapter or level that cannot be found throws
 * std::invalid_argument, and the steps before it stay applied.
 */
#include "localserver/role_preset.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "config/generated/guides.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/guide_mgr.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {
namespace {

using simserver::SRolePlayer;

void FinishGuides(SRolePlayer& player) {
  for (const auto& level : player.Tables().TbSceneGuideLevel().DataList()) {
    // The maximum makes the row order irrelevant and never moves a role back: from 5, rows 3, 7
    // and 4 leave it at 7.
    player.SetSceneGuide(std::max(player.GetSceneGuide(), level.Id));
  }
  // Many steps share a group, and the set keeps each group once in ascending order: steps of
  // groups 2, 1 and 2 give "_1_2".
  std::set<int32_t> groups;
  for (const auto& step : player.Tables().TbGuideBase().DataList()) groups.insert(step.GuideId);
  std::string progress;
  for (const int32_t group : groups) progress += fmt::format("_{}", group);
  simserver::GuideMgr(player).UpdateProgress(progress);
}

void GiveHero(SRolePlayer& player, const RolePreset::Hero& wanted) {
  simserver::HeroMgr(player).OpenHero(wanted.cfgId);
  simserver::SHeroData* hero = simserver::HeroMgr(player).GetHeroByCfgId(wanted.cfgId);
  if (hero) {
    hero->SetLevel(wanted.level);
    hero->SetStarLevel(wanted.star);
  }
  // Checked only after the level and star are set, since the attribute rows tell whether the
  // tables have that level and star.
  if (!hero || !hero->CfgLevelAttribute || !hero->CfgStarAttribute) {
    throw std::invalid_argument(
        fmt::format("no hero {} of level {}, star {}", wanted.cfgId, wanted.level, wanted.star));
  }
  simserver::HeroMgr(player).SyncHeroAttribute(*hero);
}

void FinishChapter(SRolePlayer& player, int32_t chapterId) {
  simserver::SChapterInfo* chapter = simserver::LevelMgr(player).GetChapter(chapterId);
  if (!chapter) throw std::invalid_argument(fmt::format("no chapter {}", chapterId));
  for (const auto& level : chapter->GetLevelInfosList()) chapter->CompleteLevel(level.LevelId());
  // Only marks the reward as taken; no item is added here.
  chapter->IsGetReward = true;
  simserver::OfflineRewardMgr(player).SetChapterId(chapterId);
  simserver::LevelMgr(player).SendClientLevelInfo(chapterId);
  // The following chapter is sent as well, so finishing chapter 3 sends 3 and 4.
  simserver::LevelMgr(player).SendClientLevelInfo(chapterId + 1);
}

void ClearLevel(SRolePlayer& player, const RolePreset::Level& level) {
  simserver::SChapterInfo* chapter = simserver::LevelMgr(player).GetChapter(level.chapterId);
  if (!chapter || !chapter->GetLevelInfo(level.levelId)) {
    throw std::invalid_argument(fmt::format("no level {} in chapter {}", level.levelId, level.chapterId));
  }
  chapter->CompleteLevel(level.levelId);
  simserver::LevelMgr(player).SendClientLevelInfo(level.chapterId);
}

}  // namespace

void RolePreset::ApplyTo(SRolePlayer& player) const {
  if (!name.empty()) player.CreateTime(name);
  if (pastGuides) FinishGuides(player);
  for (const Hero& hero : heroes) GiveHero(player, hero);
  // The id is taken from the table row, not straight from the preset, so that an unknown item
  // fails at the lookup and does not reach AddItem.
  for (const Item& item : items) player.AddItem(player.Tables().TbItemBase().Get(item.itemId).Id, item.count, false);
  // Goes upwards from 1, so with 3 the offline reward chapter is set to 1, 2 and finally 3; with 0
  // nothing runs.
  for (int32_t chapterId = 1; chapterId <= finishedChapters; ++chapterId) FinishChapter(player, chapterId);
  for (const Level& level : clearedLevels) ClearLevel(player, level);
}

}  // namespace emberwick::localserver

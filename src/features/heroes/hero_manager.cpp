/*
 * Keeps one shared record for each hero row in the config and runs the unlock and new-mark steps
 * around them. Records start locked; server data later fills them in place and indexes the same
 * objects by unique id, so both maps show one state. The paging lists are stored copies, so
 * UpdateHeroList has to run after the group or a hero's IsBattle changes. A caller waiting for an
 * unlock is held in m_unlockShowWaiters from UnlockHeroByItemId until OnUnlockShowClosed.
 */
#include "features/heroes/hero_manager.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/growth/ui_hero_new_unlock_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/error_code.h"

namespace emberwick::heroes {
namespace {

using framework::KLog;
using framework::LocallySaveData;
using game::RedDotManager;

// Wraps by one end only, not by remainder: in a list of 3, index -1 gives the last hero, while 3
// and 7 both give the first.
game::HeroPtr PageTo(const game::HeroList& list, int32_t index) {
  if (list.empty()) return nullptr;
  if (index < 0) return list.back();
  return index < std::ssize(list) ? list[static_cast<size_t>(index)] : list.front();
}

template <class Id>
int32_t IndexOf(const game::HeroList& list, Id game::HeroData::*field, Id id) {
  const auto found = std::ranges::find(list, id, field);
  return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

}  // namespace

std::string_view HeroManager::GetHeroRoleName(int32_t career) {
  switch (career) {
    case 1: return "hero_career_tank";
    case 2: return "hero_career_warrior";
    case 3: return "hero_career_shooter";
    case 4: return "hero_career_master";
    case 5: return "hero_career_assister";
    default: return "hero_career_unknown";
  }
}

// The shard price is the one for unlocking, so an owned hero gives false however many shards are
// held.
bool HeroManager::CanOpen(const game::HeroData& hero) {
  const config::CfgNeedItem& shards = hero.CfgHeroBase->NeedItem;
  return !hero.IsGetActive() && game::RolePackage().GetItemNumber(shards.Id) >= shards.Num;
}

// The first failing check decides the error: the level cap, then gold, then experience, then the
// items in config order. A hero short of both gold and experience therefore reports the gold.
int32_t HeroManager::IsCanLevelUp(const game::HeroData& hero) {
  using live::ErrorCode;
  const auto lacks = [](int32_t itemId, int32_t cost) {
    // A cost of 0 or less counts as met without asking the package.
    return cost > 0 && game::RolePlayerManager::Instance().GetPackageItemNumber(itemId) < cost;
  };
  const config::CfgHeroLevelAttribute& level = *hero.CfgLevelAttribute;
  if (hero.IsMaxLevel()) return ErrorCode::HeroLevelUpgradeMaxLevel;
  if (lacks(game::ItemDefine::COMMON_ID_GOLD, level.CostGold)) return ErrorCode::HeroLevelUpgradeGoldNotEnough;
  if (lacks(game::ItemDefine::COMMON_ID_HERO_EXP, level.CostExp)) return ErrorCode::HeroLevelUpgradeExpNotEnough;
  for (const config::CfgNeedItem& cost : level.CostItems) {
    if (lacks(cost.Id, cost.Num)) return ErrorCode::HeroLevelUpgradeItemNotEnough;
  }
  return 0;
}

// The records have to exist before the shard index is built from them, and InitRedDots walks them
// as well.
void HeroManager::OnInit() {
  game::LendRoster(this);
  CreateLockedHeroes();
  m_upgradeOrOpenItemToHeroIdDic.clear();
  for (const auto& [cfgId, hero] : m_heroDatas) {
    // If two heroes named the same shard item, try_emplace would keep the first.
    m_upgradeOrOpenItemToHeroIdDic.try_emplace(hero->CfgHeroBase->NeedItem.Id, cfgId);
  }
  InitRedDots();
}

// Waiters are dropped without being called, so a caller from the old session hears nothing after
// logout.
void HeroManager::OnLogout() {
  m_unlockShowWaiters.clear();
  CreateLockedHeroes();
  m_heroPropertyCache.Reset();
  m_groupMgr.ClearData();
}

void HeroManager::OnDispose() {
  framework::GameEventController::Instance().RemoveEventsOf(this);
  // Takes the roster back only while it is still this one, so a roster lent by someone else since
  // then stays in place.
  if (game::HasRoster() && &game::Roster() == this) game::LendRoster(nullptr);
}

game::HeroPtr HeroManager::GroupLeader() {
  const auto& slots = GetUseGroupHeroList();
  return slots.empty() ? nullptr : GetHero(slots.front());
}

// Builds new objects instead of resetting the old ones. A HeroPtr held elsewhere stays valid but
// no longer follows the manager's records.
void HeroManager::CreateLockedHeroes() {
  m_heroDatas.clear();
  for (const config::CfgHeroBase& row : config::ConfigureManager::CfgTable().TbHeroBase().DataList()) {
    const auto hero = std::make_shared<game::HeroData>();
    hero->InitWithConfig(&row);
    m_heroDatas[row.Id] = hero;
  }
}

game::HeroPtr HeroManager::GetHero(int64_t id) const {
  const auto hero = m_heroDataByIdDic.find(id);
  return hero == m_heroDataByIdDic.end() ? nullptr : hero->second;
}

// Membership is read from each hero's IsBattle here, but from the group's slots in
// GetBattleHeroList. The two have to change together, or a hero shows up in both lists or in
// neither.
game::HeroList HeroManager::GetHeroDataList() const {
  game::HeroList heroes = GetHeroDatas();
  std::erase_if(heroes, [](const game::HeroPtr& hero) { return hero->IsBattle; });
  return heroes;
}

game::HeroList HeroManager::GetHeroDataListBySortOpen() const {
  const auto rank = [](const game::HeroPtr& hero) { return CanOpen(*hero) ? 0 : hero->IsGetActive() ? 1 : 2; };
  game::HeroList heroes = GetHeroDataList();
  // The sort is stable, so heroes of equal rank keep the order of GetHeroDataList.
  std::ranges::stable_sort(heroes, {}, rank);
  return heroes;
}

// An id without a record is logged and left out, so a position in this list can be lower than the
// hero's slot number. With ids A, X, B and no record for X, B is at index 1.
game::HeroList HeroManager::GetBattleHeroList() {
  game::HeroList heroes;
  for (const int64_t id : m_groupMgr.UseGroup().GetBattleHero()) {
    if (game::HeroPtr hero = GetHero(id)) {
      heroes.push_back(std::move(hero));
    } else {
      KLog::Error("GetHero By Id:{0} heroData is null", id);
    }
  }
  return heroes;
}

game::HeroPtr HeroManager::GetBattleHeroByCfg(int32_t cfgId) {
  const game::HeroList heroes = GetBattleHeroList();
  const auto found = std::ranges::find(heroes, cfgId, &game::HeroData::CfgId);
  return found == heroes.end() ? nullptr : *found;
}

game::HeroPtr HeroManager::GetHeroByIndex(int32_t index) const { return PageTo(m_heroList, index); }

game::HeroPtr HeroManager::GetBattleHeroByIndex(int32_t index) const { return PageTo(m_battleHeroList, index); }

int32_t HeroManager::GetHeroIndexById(int32_t cfgId) const {
  return IndexOf(m_heroList, &game::HeroData::CfgId, cfgId);
}

int32_t HeroManager::GetBattleHeroIndexById(int64_t id) const {
  return IndexOf(m_battleHeroList, &game::HeroData::Id, id);
}

void HeroManager::UpdateHeroList() {
  m_battleHeroList = GetBattleHeroList();
  m_heroList = GetHeroDataList();
}

void HeroManager::CalcCareerHeroCount() {
  m_careerHeroCount.clear();
  for (const game::HeroPtr& hero : GetBattleHeroList()) ++m_careerHeroCount[hero->Career()];
}

bool HeroManager::IsCanUnlockHero(int32_t heroCfgId) const {
  const game::HeroPtr hero = GetHeroByCfg(heroCfgId);
  return hero && CanOpen(*hero);
}

// The star dot is refreshed even for a hero already marked, because it depends on the shards and
// not on the mark.
bool HeroManager::NewHero(int32_t heroCfgId) {
  CheckStarRedDot(heroCfgId);
  if (IsNewFlag(heroCfgId)) return false;
  UIHeroNewUnlockPanelParams params;
  params.HeroCfgId = heroCfgId;
  framework::UIMgr::Instance().ShowPanel<UIHeroNewUnlockPanel>(params);
  m_newFlags.insert(heroCfgId);
  RedDotManager::Instance().ChangeValue(red_dot::NewFlag(heroCfgId), 1);
  SaveNewFlag();
  return true;
}

void HeroManager::UnlockHeroByItemId(int32_t itemId, Delegate<> finished) {
  const int32_t heroCfgId = GetHeroIdByUpgradeOrOpenItemId(itemId);
  // An item that is no hero's shard maps to config id 0. When that finds no hero, or the hero
  // can't be unlocked, the caller is told at once and nothing is sent.
  if (!IsCanUnlockHero(heroCfgId)) return finished();
  // Stored before the request goes out, so the waiter is there whenever the answer comes. A second
  // request for the same hero replaces the earlier waiter.
  m_unlockShowWaiters[heroCfgId] = finished;
  HeroDispatcher.SendHeroOpen(heroCfgId, {&HeroDispatcher, [this, heroCfgId] { OnUnlockShowClosed(heroCfgId); }});
}

void HeroManager::OnUnlockShowClosed(int32_t heroCfgId) {
  const auto waiter = m_unlockShowWaiters.find(heroCfgId);
  if (waiter == m_unlockShowWaiters.end()) return;
  const Delegate<> finished = waiter->second;
  // The entry is erased before the callback runs, so the callback can register a new wait for the
  // same hero without losing it, and a repeated close does nothing.
  m_unlockShowWaiters.erase(waiter);
  finished();
}

void HeroManager::RemoveNewFlag(int32_t heroCfgId) {
  // A hero without the mark costs neither a red dot change nor a write to the save.
  if (m_newFlags.erase(heroCfgId) == 0) return;
  RedDotManager::Instance().ChangeValue(red_dot::NewFlag(heroCfgId), 0);
  SaveNewFlag();
}

void HeroManager::LoadNewFlag() {
  m_newFlags.clear();
  for (const int64_t id : LocallySaveData::Instance().Data().PlayerData.HeroFlag) {
    m_newFlags.insert(static_cast<int32_t>(id));
  }
  KLog::Debug("LoadNewFlag Count:{0}", m_newFlags.size());
  for (const int32_t cfgId : m_newFlags) RedDotManager::Instance().ChangeValue(red_dot::NewFlag(cfgId), 1);
}

void HeroManager::SaveNewFlag() const {
  LocallySaveData& save = LocallySaveData::Instance();
  save.Data().PlayerData.HeroFlag.assign(m_newFlags.begin(), m_newFlags.end());
  save.Save();
}

}  // namespace emberwick::heroes

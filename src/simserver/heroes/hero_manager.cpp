/*
 * Keeps a role's heroes and line-ups in step with each other, with the saved record and with the
 * client. Membership is held twice, as an id in a group's slot and as the hero's own IsBattle flag
 * for the group in use, so the operations that move heroes update both. Growth goes through the
 * hero's setters, then a push of its new state, then a progress report. The highest level and star
 * seen are kept beside the heroes and are only ever raised.
 */
#include "simserver/heroes/hero_manager.h"

#include <algorithm>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "protocol/legacy/heroes.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver {

void SHeroManager::LoadData(const DBHeroData& record) {
  m_heroDatas.clear();
  // Heroes are loaded before the groups, since a saved slot is accepted only if GetHero finds its
  // id.
  for (const DBHeroInfo& saved : record.HeroInfos) {
    CalculationBaseInfo(m_heroDatas.emplace_back(m_owner.Tables(), saved.Id, saved.HeroId, saved.Level, saved.StarLevel,
                                                 saved.IsBattle > 0));
  }
  m_groupMgr = {};
  int32_t groupId = 0;
  for (const DBHeroGroup& saved : record.HeroGroupData.HeroGroupDatas) {
    // Saved groups are matched by position, not by their ID, and those after the fifth are
    // dropped.
    if (!SBattleHeroGroupMgr::IsGroup(groupId)) break;
    SBattleHeroGroup& group = m_groupMgr.GetGroup(groupId++);
    for (const int64_t heroId : saved.HeroIds) {
      // Ids go into the first empty slot, so a line-up is packed to the front after loading, even
      // when a hero in its middle is gone.
      if (GetHero(heroId)) group.AddHero(heroId);
    }
  }
  // The manager was just reset, so a saved id out of range leaves group 0 in use.
  m_groupMgr.SetUseGroup(record.HeroGroupData.groupId);
}

DBHeroData SHeroManager::GetDBData() const {
  DBHeroData record;
  for (const SHeroData& hero : m_heroDatas) {
    record.HeroInfos.push_back({hero.Id, hero.CfgId, hero.StarLevel, hero.Level, hero.IsBattle});
  }
  record.HeroGroupData.groupId = m_groupMgr.UseGroupId();
  for (const SBattleHeroGroup& group : m_groupMgr.GetAllGroup()) {
    // Only filled slots are written, in order; their slot numbers are not part of the record.
    record.HeroGroupData.HeroGroupDatas.push_back({group.GroupId, group.GetBattleHeroList()});
  }
  return record;
}

SHeroData* SHeroManager::GetHero(int64_t id) {
  // The pointer survives later additions, because a deque does not move its elements when it grows
  // at the end. LoadData clears the deque and so ends it.
  const auto found = std::ranges::find(m_heroDatas, id, &SHeroData::Id);
  return found == m_heroDatas.end() ? nullptr : &*found;
}

SHeroData* SHeroManager::GetHeroByCfgId(int32_t cfgId) {
  const auto found = std::ranges::find(m_heroDatas, cfgId, &SHeroData::CfgId);
  return found == m_heroDatas.end() ? nullptr : &*found;
}

std::vector<SHeroData*> SHeroManager::GetBattleHeroList() {
  std::vector<SHeroData*> heroes;
  for (const int64_t heroId : GetBattleHeroIdList()) {
    if (SHeroData* hero = GetHero(heroId)) heroes.push_back(hero);
  }
  return heroes;
}

std::vector<SHeroData*> SHeroManager::BattleGenerateHero() {
  constexpr size_t kTrio = 3;
  const std::vector<SHeroData*> group = GetBattleHeroList();
  std::vector<SHeroData*> picked;
  std::vector<bool> taken(group.size());
  // Draws again whenever an index was already taken. The target is capped at the group's size, so
  // two heroes give both and the loop ends; an empty group draws nothing.
  while (picked.size() < std::min(kTrio, group.size())) {
    const auto index = static_cast<size_t>(m_owner.Context().random.Range(0, static_cast<int32_t>(group.size())));
    if (!taken[index]) picked.push_back(group[index]);
    taken[index] = true;
  }
  return picked;
}

bool SHeroManager::IsMaxStar(int64_t heroId) {
  const SHeroData* hero = GetHero(heroId);
  return !hero || hero->IsMaxStar();
}

SHeroData* SHeroManager::AddHero(int32_t cfgId) {
  // One hero per config id: an owned one is refused before an id is drawn or a slot is used.
  if (!m_owner.Tables().TbHeroBase().GetOrDefault(cfgId) || GetHeroByCfgId(cfgId)) return nullptr;
  const int64_t id = m_owner.Context().NewRandomId([this](int64_t drawn) { return GetHero(drawn) != nullptr; });
  // The slot is taken before the hero exists, because whether there was room decides the IsBattle
  // flag it is built with. With ten slots filled, the hero is still added, but out of battle.
  const bool isBattle = m_groupMgr.UseGroup().AddHero(id);
  SHeroData& hero = m_heroDatas.emplace_back(m_owner.Tables(), id, cfgId, 1, 1, isBattle);
  CalculationBaseInfo(hero);
  return &hero;
}

void SHeroManager::InitHeroDataList() {
  const auto* starters = m_owner.Tables().TbConstDefine().GetOrDefault(config::constant::kStartingHeroes);
  if (!starters) return;
  // AddHero skips unknown and owned ids, so a repeated entry in the list adds nothing. The first
  // ones fill the line-up in list order.
  for (const int32_t cfgId : starters->ValueList) AddHero(cfgId);
}

void SHeroManager::OpenHero(int32_t cfgId) {
  const SHeroData* hero = AddHero(cfgId);
  if (!hero) return;
  SyncHeroAttribute(*hero);
  m_owner.Report(progress::HeroOpened{hero->CfgId});
  if (hero->IsBattle) SendBattleStatus(hero->Id, m_groupMgr.UseGroupId(), true);
}

void SHeroManager::LevelUp(int64_t heroId) {
  SHeroData* hero = GetHero(heroId);
  if (!hero) return;
  // No maximum is checked here; RequestHeroLevelUp does that before it takes the cost.
  hero->SetLevel(hero->Level + 1);
  SyncHeroAttribute(*hero);
  m_owner.Report(progress::HeroLevelled{hero->CfgId, hero->Level});
}

void SHeroManager::StarLevelUp(int64_t heroId) {
  SHeroData* hero = GetHero(heroId);
  if (!hero) return;
  hero->SetStarLevel(hero->StarLevel + 1);
  SyncHeroAttribute(*hero);
  m_owner.Report(progress::HeroStarred{hero->CfgId, hero->StarLevel});
}

void SHeroManager::GoBattle(int64_t heroId, int32_t groupIndex, bool isBattle) {
  SHeroData* hero = GetHero(heroId);
  if (!hero || !SBattleHeroGroup::IsSlot(groupIndex)) return;
  SHeroData* leaving = GetHero(m_groupMgr.UseGroup().GetBattleHero(groupIndex));
  // The hero in the slot is taken out first, so that its flag is cleared and the client hears of
  // it. The new hero then overwrites the slot. When isBattle is false, the slot is simply emptied.
  if (isBattle && leaving) SetInSlot(*leaving, groupIndex, false);
  SetInSlot(*hero, groupIndex, isBattle);
}

void SHeroManager::ChangeUseGroup(int32_t groupId) {
  if (!SBattleHeroGroupMgr::IsGroup(groupId)) return;
  SBattleHeroGroup& target = m_groupMgr.GetGroup(groupId);
  // A target with nine heroes is overwritten whole, not topped up; only one with all ten keeps its
  // own line-up.
  if (!target.IsFull()) target.CopyData(m_groupMgr.UseGroup());
  // Flags are cleared for the old group and set for the new one, with the switch in between, since
  // GetBattleHeroList reads the group in use. A hero in both groups ends up true.
  for (SHeroData* hero : GetBattleHeroList()) hero->SetBattle(false);
  m_groupMgr.SetUseGroup(groupId);
  for (SHeroData* hero : GetBattleHeroList()) hero->SetBattle(true);
}

void SHeroManager::SyncHeroAttribute(const SHeroData& hero) {
  legacy::S2C_HeroInfo info;
  hero.FillHeroInfo(info);
  m_owner.Push(std::move(info));
  CalculationBaseInfo(hero);
}

void SHeroManager::SetInSlot(SHeroData& hero, int32_t slot, bool isBattle) {
  hero.SetBattle(isBattle);
  m_groupMgr.UseGroup().AddHero(slot, isBattle ? hero.Id : 0);
  SendBattleStatus(hero.Id, slot, isBattle);
}

void SHeroManager::SendBattleStatus(int64_t heroId, int32_t groupIndex, bool isBattle) {
  legacy::S2C_HeroBattleUpdate update;
  update.set_id(heroId);
  update.set_groupindex(groupIndex);
  update.set_isbattle(isBattle);
  m_owner.Push(update);
}

void SHeroManager::CalculationBaseInfo(const SHeroData& hero) {
  // Both maxima only rise, so passing a hero below them changes nothing.
  m_maxHeroLevel = std::max(m_maxHeroLevel, hero.Level);
  m_maxHeroStarLevel = std::max(m_maxHeroStarLevel, hero.StarLevel);
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBHeroInfo, Id, HeroId, StarLevel, Level, IsBattle)
RECORD_FIELDS(DBHeroGroup, ID, HeroIds)
RECORD_FIELDS(DBHeroGroupData, groupId, HeroGroupDatas)
RECORD_FIELDS(DBHeroData, HeroInfos, HeroGroupData)

namespace {

const ManagedRecord<DBHeroData, SHeroManager> kSection({.key = "HeroData", .part = SavePart::Role, .place = 2});

}  // namespace

SHeroManager& HeroMgr(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver

// How HeroManager takes what the server says about heroes, groups and worn equipment.
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "game/red_dots/red_dot_manager.h"
#include "protocol/live/heroes.h"

namespace emberwick::heroes {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::KLog;

// The rows are checked before the first setter, so a refused message leaves the hero exactly as it
// was.
bool Apply(game::HeroData& hero, const live::S2C_HeroInfo& info) {
  if (!game::HeroData::HasRows(hero.CfgId, info.level(), info.star())) {
    KLog::Error("Hero {0} has no rows for level {1} and star {2}", hero.CfgId, info.level(), info.star());
    return false;
  }
  hero.SetStarLevel(info.star());
  hero.SetLevel(info.level());
  hero.SetBattle(info.isbattle() > 0);
  return true;
}

// A slot message without an item takes off what is worn. An item without a config row is refused
// instead, and the worn one stays.
bool Apply(game::HeroData& hero, const live::EquipSlotInfo& slot) {
  game::ItemPtr item = slot.has_iteminfo() ? game::Item::Create(slot.iteminfo()) : nullptr;
  if (item && !item->Info) {
    KLog::Error("Hero {0} wears item {1}, which has no row", hero.CfgId, item->ItemId);
    return false;
  }
  hero.SetEquip(slot.partid(), std::move(item));
  return true;
}

}  // namespace

// Heroes go first: loading the groups rebuilds the battle list, which looks each id up among the
// loaded heroes and would log the unknown ones as errors.
void HeroManager::LoadData(const IHeroManagerData& data) {
  LoadHeroData(data.Heroes());
  LoadGroupData(data.Groups());
}

void HeroManager::LoadHeroData(const live::S2C_HeroData& message) {
  LoadNewFlag();
  // The message is the full list, so the id index starts empty. A hero that is skipped below stays
  // out of it and can't be found by unique id.
  m_heroDataByIdDic.clear();
  for (const live::S2C_HeroInfo& info : message.herolist()) {
    const game::HeroPtr hero = GetHeroByCfg(info.heroid());
    if (!hero) KLog::Error("LoadHeroData: hero {0} has no row", info.heroid());
    if (!hero || !Apply(*hero, info)) continue;
    hero->SetId(info.id());
    for (const live::EquipSlotInfo& slot : info.equipslotinfolist()) Apply(*hero, slot);
    CheckEquipSlot(*hero);
    m_heroDataByIdDic.try_emplace(info.id(), hero);
  }
  UpdateHeroList();
}

void HeroManager::LoadGroupData(const live::S2C_HeroGroupData& message) {
  m_groupMgr.LoadGroupData(message);
  UpdateHeroList();
}

void HeroManager::OnS2CHeroInfoUpdate(const live::S2C_HeroInfo& info) {
  game::HeroPtr hero = GetHero(info.id());
  // A hero just unlocked is not in the id index yet, so its locked record is found by config id
  // and then indexed below.
  if (!hero) hero = GetHeroByCfg(info.heroid());
  if (!hero) return KLog::Error("OnS2CHeroInfoUpdate heroData is null heroId, {0}", info.heroid());
  if (!Apply(*hero, info)) return;
  m_heroDataByIdDic.try_emplace(info.id(), hero);
  if (!hero->IsGetActive()) hero->SetId(info.id());

  GameEventController::Instance().OnEvent(EGameEventEnum::HeroUpdate);
  // Only turns the dot off. Other changes of the star dot come from CheckStarRedDot.
  if (hero->IsMaxStar()) game::RedDotManager::Instance().ChangeValue(red_dot::StarUp(hero->CfgId), 0);
  CheckPropertyRedDot();
  CheckEquipSlot(*hero);
  CheckEquipCompose(*hero);
}

void HeroManager::OnEquipSlotUpdate(const live::S2C_HeroEquipSlotInfo& message) {
  const game::HeroPtr hero = GetHero(message.heroid());
  if (!hero || !message.has_slotinfo() || !Apply(*hero, message.slotinfo())) return;
  CheckEquipSlot(*hero);
  CheckEquipCompose(*hero);
  GameEventController::Instance().OnEvent(EGameEventEnum::EquipSlotUpdate, message.slotinfo().partid());
}

// The slot number matters only to a hero who leaves, yet it has to be valid for one who enters
// too, or the message is dropped.
void HeroManager::SetBattle(int64_t id, int32_t groupIndex, int32_t battleStatus) {
  const game::HeroPtr hero = GetHero(id);
  if (!hero) return KLog::Error("hero data is null:{0}", id);
  if (!BattleHeroGroup::IsSlot(groupIndex)) return KLog::Error("SetBattle: a group has no slot {0}", groupIndex);
  hero->SetBattle(battleStatus > 0);
  if (hero->IsBattle) {
    m_groupMgr.UseGroup().AddHero(id);
  } else {
    m_groupMgr.UseGroup().RemoveHero(groupIndex);
  }
  // Runs after both the flag and the group have changed, because the battle list reads the slots
  // and the other list reads the flag.
  UpdateHeroList();
  CalcCareerHeroCount();
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroBattleUpdate);
}

void HeroManager::UseGroup(int32_t groupId, std::span<const int64_t> heroIds) {
  // The old members are released before SetUseGroup, as GetUseGroupHeroList follows whichever
  // group is in use at the time.
  for (const int64_t id : GetUseGroupHeroList()) {
    if (const game::HeroPtr hero = GetHero(id)) hero->SetBattle(false);
  }
  BattleHeroGroup& group = m_groupMgr.SetUseGroup(groupId);
  // The slots are emptied before heroIds is read, so that span must not view this group's own
  // slots.
  group.Clear();
  for (const int64_t id : heroIds) {
    // The first id that the group refuses ends the filling. An id without a record still enters
    // the group, but has no flag to set.
    if (!group.AddHero(id)) break;
    if (const game::HeroPtr hero = GetHero(id)) hero->SetBattle(true);
  }
  UpdateHeroList();
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroBattleUpdate);
}

}  // namespace emberwick::heroes

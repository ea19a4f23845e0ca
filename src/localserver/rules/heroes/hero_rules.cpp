/*
 * Serves the hero requests and brings a player's heroes to the client at entry. The request
 * handlers pass the work to simserver functions and return their error codes. At entry,
 * PrepareHeroes first repairs the hero records, then the hero and group messages are built from
 * them and pushed. The legacy messages are given live forms in AddHeroService, where the hero list
 * also gains the worn equipment.
 */
#include <algorithm>

#include "localserver/rules/rules.h"
#include "protocol/legacy/heroes.h"
#include "protocol/live/heroes.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/heroes/hero_messages.h"
#include "simserver/heroes/hero_requests.h"
#include "simserver/player/entry_messages.h"

namespace emberwick::localserver {
namespace {

using protocol::Message;

void NameHero(const simserver::SHeroData* hero, auto& reply) {
  if (!hero) return;
  reply.set_heroid(hero->Id);
  reply.set_herocfgid(hero->CfgId);
}

int32_t Open(Play& play, const live::C2S_HeroOpen& request, live::S2C_HeroOpen& reply) {
  const int32_t error = simserver::RequestHeroOpen(play.player, request.herocfgid());
  // Has to follow the request to find a hero that it has just opened. A refused request still
  // names the hero if the player already has it.
  NameHero(simserver::HeroMgr(play.player).GetHeroByCfgId(request.herocfgid()), reply);
  return error;
}

int32_t LevelUp(Play& play, const live::C2S_HeroLevelUpgrade& request, live::S2C_HeroLevelUpgrade& reply) {
  NameHero(simserver::HeroMgr(play.player).GetHero(request.id()), reply);
  return simserver::RequestHeroLevelUp(play.player, request.id());
}

int32_t StarUp(Play& play, const live::C2S_HeroStarLevelUpgrade& request, live::S2C_HeroStarLevelUpgrade& reply) {
  NameHero(simserver::HeroMgr(play.player).GetHero(request.id()), reply);
  return simserver::RequestHeroStarUp(play.player, request.id(), request.fillpiececount());
}

int32_t GoBattle(Play& play, const live::C2S_HeroBattle& request) {
  if (!simserver::SBattleHeroGroup::IsSlot(request.groupindex())) return kInvalidRequest;
  // The client puts an entering hero in the first empty slot, whichever was asked for. Do the same.
  const auto firstEmpty = static_cast<int32_t>(simserver::HeroMgr(play.player).GetBattleHeroIdList().size());
  // Keeps the battle list without gaps: with one hero in it, a request for slot 3 is lowered to 1,
  // right behind that hero.
  const int32_t slot = std::min(request.groupindex(), firstEmpty);
  return simserver::RequestHeroBattle(play.player, request.id(), slot, request.isbattle() > 0);
}

int32_t ChangeGroup(Play& play, const live::C2S_ChangeHeroGroup& request, live::S2C_ChangeHeroGroup& reply) {
  const int32_t error = simserver::RequestChangeHeroGroup(play.player, request.id());
  reply.set_id(simserver::HeroMgr(play.player).GroupMgr().UseGroupId());
  // Taken from the manager and not from the request, so a refused change reports the heroes still
  // in battle.
  for (const int64_t heroId : simserver::HeroMgr(play.player).GetBattleHeroIdList()) reply.add_heroids(heroId);
  return error;
}

// Copies the fields both forms share, then adds the worn items, which the legacy message lacks.
// The player's list mixes the pieces of all heroes, so it is filtered by hero id. Only filled
// slots are added; a hero who wears nothing gets none.
std::unique_ptr<Message> HeroesWithEquipment(SRolePlayer& player, const Message& from) {
  auto to = std::make_unique<live::S2C_HeroData>();
  CopyTwin(from, *to);
  for (live::S2C_HeroInfo& hero : *to->mutable_herolist()) {
    for (const simserver::DBWornItem& worn : player.WornItems()) {
      if (worn.HeroId != hero.id()) continue;
      live::EquipSlotInfo& slot = *hero.add_equipslotinfolist();
      slot.set_partid(worn.PartId);
      simserver::FillItemInfo(worn.Item, *slot.mutable_iteminfo());
    }
  }
  return to;
}

// A battle needs a hero in the first slot, and the client believes each hero's flag.
void PrepareHeroes(simserver::SHeroManager& heroes) {
  if (heroes.GetHeroDataList().empty()) heroes.InitHeroDataList();
  // The hero list is tested again because front() on an empty list is undefined, should
  // InitHeroDataList have added nobody.
  if (heroes.GetBattleHeroIdList().empty() && !heroes.GetHeroDataList().empty()) {
    heroes.GroupMgr().UseGroup().AddHero(heroes.GetHeroDataList().front().Id);
  }
  // Runs after the group is filled, so a hero added just above gets the flag too. It only sets
  // flags and clears none.
  for (simserver::SHeroData* hero : heroes.GetBattleHeroList()) hero->SetBattle(true);
}

void EnterHeroes(SRolePlayer& player) {
  // Must come first: the messages below are built from the records it puts in order.
  PrepareHeroes(simserver::HeroMgr(player));
  player.Push(simserver::BuildHeroData(player));
  player.Push(simserver::BuildHeroGroupData(player));
}

}  // namespace

void AddHeroService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(Open);
  services.rules.Add(LevelUp);
  services.rules.Add(StarUp);
  services.rules.Add(GoBattle);
  services.rules.Add(ChangeGroup);
  // The live heroes carry what they wear.
  services.liveForms.Add<legacy::S2C_HeroData>(HeroesWithEquipment);
  services.liveForms.AddTwin<legacy::S2C_HeroInfo, live::S2C_HeroInfo>();
  services.liveForms.AddTwin<legacy::S2C_HeroBattleUpdate, live::S2C_HeroBattleUpdate>();
  services.liveForms.AddTwin<legacy::S2C_HeroGroupData, live::S2C_HeroGroupData>();
  services.entry.push_back(EnterHeroes);
}

}  // namespace emberwick::localserver

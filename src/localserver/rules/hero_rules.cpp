/*
 * Turns the client's hero requests into calls of the simserver request functions and fills the
 * replies with the heroes concerned. The rules for cost and permission are left to those
 * functions, whose error codes are returned unchanged.
 */
#include <algorithm>

#include "localserver/rules/rules.h"
#include "protocol/live/heroes.h"
#include "simserver/heroes/hero_requests.h"

namespace emberwick::localserver {
namespace {

// Leaves the reply's ids unset when there is no such hero.
void NameHero(const simserver::SHeroData* hero, auto& reply) {
  if (!hero) return;
  reply.set_heroid(hero->Id);
  reply.set_herocfgid(hero->CfgId);
}

int32_t Open(Play& play, const live::C2S_HeroOpen& request, live::S2C_HeroOpen& reply) {
  const int32_t error = simserver::RequestHeroOpen(play.player, request.herocfgid());
  // Looked up after the request, since a newly opened hero does not exist before it.
  NameHero(play.player.HeroMgr().GetHeroByCfgId(request.herocfgid()), reply);
  return error;
}

int32_t LevelUp(Play& play, const live::C2S_HeroLevelUpgrade& request, live::S2C_HeroLevelUpgrade& reply) {
  // Named before the upgrade, so a refused one still tells the client which hero it was about.
  NameHero(play.player.HeroMgr().GetHero(request.id()), reply);
  return simserver::RequestHeroLevelUp(play.player, request.id());
}

int32_t StarUp(Play& play, const live::C2S_HeroStarLevelUpgrade& request, live::S2C_HeroStarLevelUpgrade& reply) {
  NameHero(play.player.HeroMgr().GetHero(request.id()), reply);
  return simserver::RequestHeroStarUp(play.player, request.id(), request.fillpiececount());
}

int32_t GoBattle(Play& play, const live::C2S_HeroBattle& request) {
  if (!simserver::SBattleHeroGroup::IsSlot(request.groupindex())) return kInvalidRequest;
  // The client puts an entering hero in the first empty slot, whichever was asked for. Do the same.
  const auto firstEmpty = static_cast<int32_t>(play.player.HeroMgr().GetBattleHeroIdList().size());
  // With two heroes in battle the first empty index is 2: a request for 3 becomes 2, while one for
  // 1 stays 1.
  const int32_t slot = std::min(request.groupindex(), firstEmpty);
  return simserver::RequestHeroBattle(play.player, request.id(), slot, request.isbattle() > 0);
}

int32_t ChangeGroup(Play& play, const live::C2S_ChangeHeroGroup& request, live::S2C_ChangeHeroGroup& reply) {
  const int32_t error = simserver::RequestChangeHeroGroup(play.player, request.id());
  // Read after the change, so the reply shows the group really in use, even when the change was
  // refused.
  reply.set_id(play.player.HeroMgr().GroupMgr().UseGroupId());
  for (const int64_t heroId : play.player.HeroMgr().GetBattleHeroIdList()) reply.add_heroids(heroId);
  return error;
}

}  // namespace

void AddHeroRules(RuleBook& rules) {
  rules.Add(Open);
  rules.Add(LevelUp);
  rules.Add(StarUp);
  rules.Add(GoBattle);
  rules.Add(ChangeGroup);
}

}  // namespace emberwick::localserver

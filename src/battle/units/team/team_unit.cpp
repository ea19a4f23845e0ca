/*
 * Sets up a party as a unit of its own and keeps its heroes in formation. On waking it creates its
 * info, formation, head and attributes. After that, each change of members or formation lays out
 * all places again and writes them back to the heroes, who ask for their slot through
 * GetFormationPosition. The head loads separately, so code that touches it checks for it first.
 */
#include "battle/units/team/team_unit.h"

#include <algorithm>
#include "battle/hud/heads/team_unit_head.h"

#include "battle/units/base/scene_helper.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "config/basis_points.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/base/type_name.h"

namespace emberwick::battle {

void TeamUnit::OnAwake() {
  GetNode()->SetName(ShortTypeName(typeid(*this)));
  CreateInfo<PlayerInfo>();
  m_formationMgr.Init(*GetNode());
  // The manager must be initialised before this. It also sets m_formation, which every later
  // layout uses without a check.
  SwitchFormation(EFormationType::ConfigFormation);
  LoadHead("TeamUnitHead", *this, m_head, {this, &TeamUnit::OnHeadLoaded});
  SceneFighterObject::OnAwake();
  AddAttributes();
}

void TeamUnit::AddAttributes() {
  using enum EPropertyType;
  const auto* speed = config::FindConstant(config::constant::kHeroMoveSpeed);
  // Without the configured constant the team walks at 5.
  AddAttribute<FloatAttribute>(MoveSpeed, speed ? config::FromBasisPoints(speed->ValueInt) : 5.f);
  AddAttribute<FloatAttribute>(MoveSpeedAdd, 1.f);
  AddAttribute<FloatAttribute>(WarningRadius, 5.f);
  AddAttribute<FloatAttribute>(PatrolRadius, 6.f);

  // A team never fights, but a buff that it receives may name any of a fighter's attributes.
  for (const EPropertyType property : {Level, StarLevel, AttackSpeed, Critical, MissCritical, CriticalDamage, Hit, Miss,
                                       EPropertyType::Attack, Defence}) {
    AddAttribute<IntAttribute>(property, 1);
  }
  AddAttribute<IntAttribute>(DirectDamage, 0);
  AddAttribute<LongAttribute>(Sp, 0);
  AddAttribute<LongAttribute>(Hp, 1);
  AddAttribute<LongAttribute>(HpMax, 1);
  AddAttribute<StringAttribute>(EPropertyType::Name, std::string());
}

void TeamUnit::OnHeadLoaded() {
  // Catches up with the name and the members that came while the head was loading.
  m_head->SetName(m_name);
  m_head->SetUnitNum(HeroUnitCount());
  if (!m_isBattleMode) m_head->SetActive(false);
}

std::vector<SceneFighterObject*> TeamUnit::GetHeroList() const {
  std::vector<SceneFighterObject*> heroes;
  // The result is a snapshot in joining order; heroes who join or leave later do not change it.
  for (const auto& hero : m_heroList) heroes.push_back(&*hero);
  return heroes;
}

bool TeamUnit::IsAllHeroDead() const {
  return std::ranges::all_of(m_heroList, [](const auto& hero) { return hero->IsDead(); });
}

bool TeamUnit::IsSameTeam(int64_t uid) const {
  return std::ranges::any_of(m_heroList, [uid](const auto& hero) { return hero->Info()->UniqueId == uid; });
}

bool TeamUnit::IsSameTeamWithCfgId(int32_t cfgId) const {
  return std::ranges::any_of(m_heroList, [cfgId](const auto& hero) { return hero->Info()->ConfigId == cfgId; });
}

void TeamUnit::SwitchFormation(EFormationType type) {
  m_formation = m_formationMgr.GetFormation(type);
  LayOutMembers();
}

void TeamUnit::LayOutMembers() {
  std::vector<FormationInfo> places;
  // Works on copies of the places: the formation rewrites them as a group, and the loop below
  // returns them by index. Place i belongs to hero i, so the member list must not change in
  // between.
  for (const auto& hero : m_heroList) places.push_back(hero->GetFormationPos());
  m_formation->UpdateFormation(places);
  for (size_t i = 0; i < places.size(); ++i) {
    m_heroList[i]->SetFormation(places[i].RowIndex, places[i].ColumIndex, places[i].Index);
  }
}

void TeamUnit::OnMembersChanged() {
  LayOutMembers();
  // Before the head has loaded there is nothing to update; OnHeadLoaded then reads the current
  // count.
  if (m_head) m_head->SetUnitNum(HeroUnitCount());
}

Vec3 TeamUnit::GetFormationPosition(SceneFighterHeroUnit& hero) const {
  const FormationInfo& place = hero.GetFormationPos();
  const Vec3 slot = m_formation->GetPosition(place.RowIndex, place.ColumIndex, place.Index);
  // The check runs from where the hero stands now, so the answer can change from call to call
  // while the slot stays the same.
  return SceneHelper::VerifyPosition(hero.GetPos(), slot) ? slot : GetPos();
}

void TeamUnit::UpdateHeroPos(SceneFighterHeroUnit& hero) {
  if (m_head) m_head->ShowNewHero(hero.GetPos(), hero.Info()->ConfigId);
}

void TeamUnit::OnDispose() {
  SceneFighterObject::OnDispose();
  DestroyHead(m_head);
  m_heroList.clear();
}

}  // namespace emberwick::battle

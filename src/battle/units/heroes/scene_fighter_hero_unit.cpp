/*
 * Moves a hero along with its team and lets it fight while the team stands. In each frame TeamMove
 * first decides whether to walk to the formation slot; then the target is dropped or looked for,
 * and AttackStep acts on it. A flag set near the slot makes GetMoveSpeed answer with the team's
 * speed in place of the hero's own. The team is also listened to for its stops, so a change of
 * team or a death must end that subscription.
 */
#include "battle/units/heroes/scene_fighter_hero_unit.h"

#include "battle/hud/heads/hero_heads.h"
#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit_manager.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/main_team_unit.h"
#include "combat/abilities/skill_ability.h"
#include "config/basis_points.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;

// Heavy enough to shoulder through a horde.
constexpr float kCrowdMass = 8;
// Equal to the arm's length at which WalkUpTo counts a target as reached. A larger value could
// halt the hero short of a chest.
constexpr float kStoppingDistance = 1;

// By the distance to its slot, a hero stays, keeps the team's pace, or hurries ever more.
constexpr float kAtSlot = 0.2f;
constexpr float kApproach = 0.5f;
constexpr float kFarBehind = 2;

// TeamMove asks only for gaps above kApproach. At a team speed of 5, a gap of 0.8 gives 6, one of
// 1.5 gives 6.5 and one of 2 or more gives 7.
float CatchUpFactor(float gap) { return gap < 1 ? 1.2f : gap < kFarBehind ? 1.3f : 1.4f; }

}  // namespace

void SceneFighterHeroUnit::OnAwake() {
  HeroFighter::OnAwake();
  // Whatever collider the hero's node carries is a hero's to those that look for the hero on the node they touch.
  for (engine::Collider* collider : GetNode()->GetComponents<engine::Collider>()) collider->SetKinds(kBodyKind);
}

void SceneFighterHeroUnit::OnStart() {
  HeroFighter::OnStart();
  AddNavAgent();
}

void SceneFighterHeroUnit::AddNavAgent() {
  auto* agent = GetNode()->AddComponent<engine::NavAgent>();
  agent->SetStoppingDistance(kStoppingDistance);
  agent->SetMass(kCrowdMass);
}

void SceneFighterHeroUnit::OnPlayerModelLoaded() {
  LoadHead("HeroHead", *this, m_head);
  HeroFighter::OnPlayerModelLoaded();
}

void SceneFighterHeroUnit::OnUpdate() {
  HeroFighter::OnUpdate();
  TeamUnit* team = OwnerParent();
  // Without a team the hero neither looks for targets nor goes for one.
  if (!team) return;
  TeamMove(*team);
  // Following may have put the hero back at its team.
  HeroFighter::OnUpdate();
  // This comes after TeamMove, which still sees the old target in the first frame of a team's
  // move. Once it is dropped, the next frame follows the team.
  team->IsMoving() ? DropTarget() : FindTarget();
  AttackStep();

  // Nothing else ends the run of a hero whose path has ended while its team stands.
  const bool isRunningOnTheSpot = Fsm().IsIn(CharacterStateType::MOVE_STATE) && !Behavior().IsNavigation();
  if (isRunningOnTheSpot && !team->IsMoving()) Idle();
}

// A hero that is not following is called back only from beyond ScanRadius: 4 away from a standing
// team it stays where it is, 6 away it walks to its slot. A cast in progress is not broken off for
// either.
void SceneFighterHeroUnit::TeamMove(TeamUnit& team) {
  const bool isFollowing = team.IsMoving() && !Target();
  if ((!isFollowing && Distance(GetPos(), team.GetPos()) <= ScanRadius) || IsCasting()) return;

  const Vec3 slot = team.GetFormationPosition(*this);
  // Ahead of its slot, the hero waits for the team to come by. A team that stands never would.
  if (team.IsMoving() && glm::dot(team.MoveDir(), GetPos() - slot) > 0) {
    if (!Fsm().IsIn(CharacterStateType::IDLE_STATE)) Behavior().Idle();
    return;
  }

  const float gap = Distance(GetPos(), slot);
  if (gap <= kAtSlot) return;
  // The two bounds keep the speed from flickering. The flag goes up at a gap of 0.5 and comes down
  // only at 2; in between it stays as it was. So a hero that was at 0.4 and falls back to 1.5
  // still moves at the team's speed, whatever is set below, and hurries from 2 on.
  if (gap <= kApproach) {
    m_isApproaching = true;
  } else {
    if (gap >= kFarBehind) m_isApproaching = false;
    SetMoveSpeed(team.GetMoveSpeed() * CatchUpFactor(gap));
  }
  Behavior().MoveTo(slot);
}

void SceneFighterHeroUnit::SetOwnerParent(TeamUnit* team) {
  // Must run before the new team is stored, because it finds the old one through OwnerParent(). It
  // also keeps a hero that is given the same team twice from being added twice.
  StopListeningToTeam();
  m_ownerParent = team;
  if (auto* mainTeam = dynamic_cast<MainTeamUnit*>(team)) {
    mainTeam->OnMoveAction.Add({this, &SceneFighterHeroUnit::OnOwnerMoveState});
  }
}

void SceneFighterHeroUnit::StopListeningToTeam() {
  if (auto* mainTeam = dynamic_cast<MainTeamUnit*>(OwnerParent())) {
    mainTeam->OnMoveAction.Remove({this, &SceneFighterHeroUnit::OnOwnerMoveState});
  }
}

// Acts only on a stop, and only near the team. A hero at ScanRadius or further keeps walking, so
// that it can still catch up.
void SceneFighterHeroUnit::OnOwnerMoveState(bool isMove) {
  if (isMove || !m_ownerParent || Distance(GetPos(), m_ownerParent->GetPos()) >= ScanRadius) return;
  Behavior().Idle();
  m_isApproaching = false;
}

// Two heroes without a team are not teammates, though both have a null parent.
bool SceneFighterHeroUnit::IsTeammate(const combat::IFighter& other) const {
  const auto* hero = dynamic_cast<const SceneFighterHeroUnit*>(&other);
  return hero && m_ownerParent && hero->m_ownerParent == m_ownerParent;
}

// Dir is not normalised: its length is the distance to go. Both fields are set before Move is
// called.
void SceneFighterHeroUnit::MoveTo(Vec3 pos) {
  TargetPos = pos;
  Dir = pos - GetPos();
  Move();
}

// While approaching, the speed stored by SetMoveSpeed is passed over, so the catch-up factor has
// no effect.
float SceneFighterHeroUnit::GetMoveSpeed() const {
  return m_isApproaching ? GetMoveSpeedP() : HeroFighter::GetMoveSpeed();
}

float SceneFighterHeroUnit::GetMoveSpeedP() const { return m_ownerParent ? m_ownerParent->GetMoveSpeed() : 0; }

float SceneFighterHeroUnit::BaseMoveSpeed() const {
  const auto* speed = config::FindConstant(config::constant::kHeroMoveSpeed);
  // The constant is in ten-thousandths: 50000 stands for a speed of 5.
  return speed ? config::FromBasisPoints(speed->ValueInt) : kDefaultMoveSpeed;
}

// A hero without a team is its own centre, so callers need no null check.
SceneFighterObject& SceneFighterHeroUnit::Anchor() {
  return m_ownerParent ? static_cast<SceneFighterObject&>(*m_ownerParent) : *this;
}

// A chest wins over a gather point, however near the latter is. Null sends FindAttackTarget on to
// the monsters.
SceneActorUnit* SceneFighterHeroUnit::FindErrand() {
  const Vec3 centre = Anchor().GetPos();
  if (SceneChestBox* chest = SceneChestManager::Instance().GetNearChest(EChestType::MonsterChest, centre)) return chest;
  return CanGather() ? SceneNpcManager::Instance().GetNearGatherDistance(centre) : nullptr;
}

std::vector<SceneFighterObject*> SceneFighterHeroUnit::Allies() const {
  return m_ownerParent ? m_ownerParent->GetHeroList() : std::vector<SceneFighterObject*>();
}

// The hint is raised only for skills whose row asks for it; a skill without a row is cast without
// one.
void SceneFighterHeroUnit::OnCastAtEnemy(const combat::SkillAbility& skill) {
  const int32_t skillId = skill.SkillConfig().Id;
  const auto* row = ConfigureManager::CfgTable().TbHeroSkill().GetOrDefault(skillId);
  if (!row || row->IsSkillCaskHint == 0) return;
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::HeroSkillCastHint, Info()->UniqueId,
                                                     Info()->ConfigId, skillId);
}

void SceneFighterHeroUnit::OnHpChanged() {
  if (m_head) m_head->SetHp();
}

void SceneFighterHeroUnit::OnEnergyChanged() {
  if (m_head) m_head->SetUpdateEnergy();
}

void SceneFighterHeroUnit::OnLevelChanged(int32_t level) {
  if (m_head) m_head->SetLevel(level);
}

void SceneFighterHeroUnit::OnDead() {
  // Ends the subscription first, so that a stop of the team cannot put a dead hero into idle.
  StopListeningToTeam();
  HeroFighter::OnDead();
  SceneFighterHeroUnitManager::Instance().RemoveHero(Info()->UniqueId);
}

void SceneFighterHeroUnit::OnDispose() {
  HeroFighter::OnDispose();
  DestroyHead(m_head);
}

}  // namespace emberwick::battle

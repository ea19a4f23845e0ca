// How a hero or a tower picks a target, goes for it and casts its skills.
#include "battle/level/chests/scene_chest_monster.h"
#include "battle/level/npcs/scene_gather_npc.h"
#include "battle/units/fighter/target_picker.h"
#include "battle/units/heroes/hero_fighter.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/states/attack_states.h"
#include "battle/units/states/fsm_component.h"
#include "combat/abilities/skill_ability.h"
#include "combat/abilities/spell_component.h"
#include "framework/core/log/klog.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {
namespace {

using enum CharacterStateType;
using combat::SkillAbility;

// Measured from the unit itself, while ScanRadius is measured from Anchor().
constexpr float kArmsLength = 1;

float DistanceBetween(const SceneObjectBase& a, const SceneObjectBase& b) { return Distance(a.GetPos(), b.GetPos()); }

}  // namespace

// With m_isAutoFight off, AttackStep returns at once, even if FindTarget picks a new target
// afterwards.
void HeroFighter::AutoFindDisable() {
  framework::TimeTaskManager::Instance().RemoveTask(m_autoFightTask);
  m_isAutoFight = false;
  DropTarget();
}

void HeroFighter::Attack(SceneFighterObject* fighter, bool isFocus) {
  if (!m_attackTarget || isFocus) m_attackTarget = fighter;
}

// Idle ends a walk towards the target just given up. DropTarget alone leaves the unit on its path.
void HeroFighter::ClearAttackTarget() {
  DropTarget();
  m_behavior->Idle();
}

// A living target is kept even when another comes nearer; a new search starts only without one.
void HeroFighter::FindTarget() {
  if (m_attackTarget && m_attackTarget->IsDead()) DropTarget();
  if (!m_attackTarget) FindAttackTarget();
}

// When nothing is found, the present target stays as it is and only the result tells.
bool HeroFighter::FindAttackTarget() {
  if (IsDead() || !IsCanAttack()) return false;
  SceneActorUnit* target = FindErrand();
  if (!target) target = FindMonster();
  if (target) m_attackTarget = target;
  return target != nullptr;
}

// Distances run from the anchor, so a hero 8 away from a monster may still pick it if the monster
// is 5 from the team. The bound is inclusive, matching Fight, which gives up only beyond
// ScanRadius; a monster at exactly 5 is not taken and dropped in turn.
SceneFighterObject* HeroFighter::FindMonster() {
  const Vec3 centre = Anchor().GetPos();
  TargetPicker picker(m_heroUnitInfo->TargetMonsterType);
  for (SceneMonster* monster : SceneMonsterManager::Instance().GetMonsterList()) {
    if (monster->IsDead()) continue;
    const float distance = Distance(monster->GetPos(), centre);
    if (distance <= ScanRadius) picker.Consider(*monster, distance);
  }
  return picker.Chosen();
}

void HeroFighter::AttackStep() {
  SceneActorUnit* target = m_attackTarget.Get();
  if (!m_isAutoFight || !IsCanAttack() || !target) return;
  if (target->IsDead()) return ClearAttackTarget();

  auto* chest = dynamic_cast<SceneChestMonster*>(target);
  // Chests and, for a unit that can gather, gather points are walked up to and worked on. Any
  // other target goes to Fight.
  if (!chest && !(m_isCanGather && dynamic_cast<SceneGatherNPC*>(target))) return Fight(*target);
  if (!WalkUpTo(*target)) return;
  if (chest) {
    chest->OpenChestBox();
    Swing(*chest);
  } else {
    Gather();
  }
  // The work is asked for once per pick. The next FindTarget searches afresh and may pick the same
  // chest or point again.
  DropTarget();
}

bool HeroFighter::WalkUpTo(const SceneActorUnit& target) {
  if (DistanceBetween(*this, target) > kArmsLength) {
    // A path is asked for only when none is being walked, not anew in each frame.
    if (!IsWalking()) m_behavior->MoveTo(target.GetPos());
    return false;
  }
  if (Fsm().IsIn(MOVE_STATE)) m_behavior->Idle();
  return true;
}

// Reads the target again and checks its type, so a call without a living gather point as target
// does nothing.
void HeroFighter::Gather() {
  auto* point = dynamic_cast<SceneGatherNPC*>(m_attackTarget.Get());
  if (!point || point->IsDead()) return;
  point->RequestGather(m_heroUnitInfo->UniqueId);
  Swing(*point);
}

// This is asked for in every frame at a chest or a gather point, and a swing that began anew each time would never be
// seen.
void HeroFighter::Swing(const SceneActorUnit& target) {
  if (IsBusy()) return;
  Face(target.GetPos());
  Fsm().FSMNextState<MainCharacterAttackState>();
}

// IsBusy comes first because it also covers a missing combat entity, which the lines below use
// unchecked. The radius is tested against the anchor, to keep the unit near its team, but the
// skill's reach against the unit itself.
void HeroFighter::Fight(const SceneActorUnit& target) {
  if (IsBusy()) return;
  if (DistanceBetween(target, Anchor()) > ScanRadius) return ClearAttackTarget();

  HoldNextSkill();
  const SkillAbility* skill = GetCombatEntity()->HoldSkillAbility.Get();
  if (skill && DistanceBetween(*this, target) <= skill->SkillConfig().SpellDistance) {
    // A walking unit is first brought to a halt; the cast follows in a later frame, once it has
    // left the move state.
    Fsm().IsIn(MOVE_STATE) ? m_behavior->Idle() : SkillCast();
  } else if (!IsWalking()) {
    // The speed is set before the walk starts: a team speed of 5 and a ratio of 0.8 give 4. If no
    // path can be had, the unit idles.
    SetMoveSpeed(GetMoveSpeedP() * m_attackMoveSpeedRatio);
    if (!m_behavior->MoveTo(target.GetPos())) m_behavior->Idle();
  }
}

// With nothing ready the last skill stays in hand, so the unit keeps to its reach.
void HeroFighter::HoldNextSkill() {
  combat::CombatEntity& entity = *GetCombatEntity();
  // The queue is refilled only once it is empty, in the order of the hero's skill list, with
  // skills that are off cooldown and not passive. Without a hero record, only skills from
  // PushSkill get in.
  if (m_skillAbilityQueue.empty() && m_heroData) {
    for (const game::SkillInfoPtr& slot : m_heroData->SkillInfoList) {
      SkillAbility* skill = entity.GetSkill(slot->SkillId);
      if (skill && !skill->IsCoolDown() && skill->SkillConfig().SkillSpellType != combat::SkillSpellType::Passive) {
        m_skillAbilityQueue.emplace_back(skill);
      }
    }
  }
  if (m_skillAbilityQueue.empty()) return;
  entity.HoldSkillAbility = m_skillAbilityQueue.front();
  m_skillAbilityQueue.erase(m_skillAbilityQueue.begin());
}

// Puts the skill ahead of the others, so HoldNextSkill takes it next. Only the front is compared:
// pushing B onto [A, B] gives [B, A, B], while pushing A changes nothing.
void HeroFighter::PushSkill(int32_t skillId) {
  SkillAbility* skill = GetCombatEntity() ? GetCombatEntity()->GetSkill(skillId) : nullptr;
  if (!skill) return framework::KLog::Error("GetSkill skillAbility is null; skillId: {0}", skillId);
  if (m_skillAbilityQueue.empty() || m_skillAbilityQueue.front() != skill) {
    m_skillAbilityQueue.emplace(m_skillAbilityQueue.begin(), skill);
  }
}

// Casts the skill in hand, if it is ready and nothing else is being cast. Skills for all heroes go
// to Allies(), which is empty for a tower, so a tower casts none of them. Skills for neither all
// heroes nor the enemy team are not cast here.
void HeroFighter::SkillCast() {
  if (IsBusy() || IsCasting() || GetCombatEntity()->SpellingExecution) return;
  SkillAbility* skill = GetCombatEntity()->HoldSkillAbility.Get();
  if (!skill || skill->Spelling || skill->IsCoolDown()) return;

  if (skill->SkillAffectTargetType() == combat::SkillAffectTargetType::AllHero) {
    if (const auto allies = Allies(); !allies.empty()) Spell(*skill, allies);
  } else if (skill->SkillAffectTargetType() == combat::SkillAffectTargetType::EnemyTeam) {
    // A target that is no fighter cannot be cast at.
    auto* enemy = dynamic_cast<SceneFighterObject*>(m_attackTarget.Get());
    if (!enemy) return;
    OnCastAtEnemy(*skill);
    Spell(*skill, *enemy);
  }
}

void HeroFighter::Spell(SkillAbility& skill, SceneFighterObject& target) {
  if (!IsCasting() && target.GetCombatEntity()) GetCombatEntity()->Spells().Spell(skill, *target.GetCombatEntity());
}

void HeroFighter::Spell(SkillAbility& skill, const std::vector<SceneFighterObject*>& targets) {
  if (IsCasting()) return;
  std::vector<combat::CombatEntity*> entities;
  for (const SceneFighterObject* target : targets) entities.push_back(target->GetCombatEntity());
  GetCombatEntity()->Spells().SpellWithTargets(skill, entities);
}

void HeroFighter::SelectTargetsWithSkillDistance(SkillAbility& skill, float distance) {
  std::vector<SceneFighterObject*> targets;
  for (SceneMonster* monster : SceneMonsterManager::Instance().GetAttackMonster(*this, distance)) {
    // The bound is exclusive here: a monster at exactly `distance` is left out.
    if (DistanceBetween(*this, *monster) < distance) targets.push_back(monster);
  }
  if (!targets.empty()) Spell(skill, targets);
}

bool HeroFighter::IsCasting() const { return GetCombatEntity() && GetCombatEntity()->Spells().SpellAction(); }

// A unit without a combat entity counts as busy, so callers that test this first may use the
// entity afterwards.
bool HeroFighter::IsBusy() const { return !GetCombatEntity() || Fsm().IsDeadOrDying() || Fsm().IsIn(SKILL_STATE); }

// A hero stays in the move state when its path ends, so the state alone does not tell.
bool HeroFighter::IsWalking() const { return Fsm().IsIn(MOVE_STATE) && m_behavior->IsNavigation(); }

}  // namespace emberwick::battle

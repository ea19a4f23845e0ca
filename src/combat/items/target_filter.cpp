/*
 * Decides in two stages whether an item may touch a unit: the target must first be hittable at
 * all, and then the caster's kind picks the rule that weighs it. A caster that is null, or of a
 * kind without a rule of its own, touches whatever passed the first stage.
 */
#include "combat/items/target_filter.h"

#include "combat/entity/combat_entity.h"

namespace emberwick::combat {
namespace {

bool CanBeHit(const IFighter& unit) {
  if (unit.Kind() == FighterKind::Chest || unit.Kind() == FighterKind::Tower) return false;
  return unit.IsUnderAttack() && !unit.IsDead() && IsAlive(unit.GetCombatEntity());
}

bool HeroTouches(const IFighter& hero, SkillAffectTargetType affects, const IFighter& target) {
  if (target.Kind() == FighterKind::Npc) return false;
  if (affects == SkillAffectTargetType::Self) return &target == &hero;
  if (affects != SkillAffectTargetType::EnemyTeam) return true;
  // The team is asked about only when the target is another hero, so a monster counts as an enemy
  // without that question.
  return &target != &hero && !(target.Kind() == FighterKind::Hero && hero.IsTeammate(target));
}

}  // namespace

bool CanTouch(const IFighter* caster, SkillAffectTargetType affects, const IFighter& target) {
  if (!CanBeHit(target)) return false;
  switch (caster ? caster->Kind() : FighterKind::Other) {
    case FighterKind::Hero: return HeroTouches(*caster, affects, target);
    case FighterKind::Monster:
      return affects != SkillAffectTargetType::Self &&
             (target.Kind() == FighterKind::Hero || target.Kind() == FighterKind::Npc);
    case FighterKind::Tower: return target.Kind() == FighterKind::Monster;
    default: return true;
  }
}

}  // namespace emberwick::combat

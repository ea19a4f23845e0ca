/*
 * Starts particle effects by name through ParticleSystemManager and settles how each one ends. The
 * two one-shot players set the effect to remove itself, while AttachEffect returns a handle that
 * its holder must pass to RemoveEffect. When the manager yields no effect, the players do nothing
 * and AttachEffect returns an empty handle.
 */
#include "battle/units/fighter/unit_effects.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/team/team_unit.h"
#include "battle/units/team/team_unit_manager.h"
#include "combat/abilities/skill_ability.h"
#include "combat/entity/combat_entity.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::battle {

using framework::ParticleSystemBase;
using framework::ParticleSystemManager;

void PlayEffectAt(const std::string& name, Vec3 position, const Quat& rotation) {
  ParticleSystemBase* effect = ParticleSystemManager::Instance().Play(name, 1.f);
  if (!effect) return;
  effect->GetNode()->SetPosition(position);
  effect->GetNode()->SetRotation(rotation);
  effect->AutoRemoveByLoopOnce();
}

void StockHurtEffects(size_t fighters) {
  const MainTeamUnit* team = MainTeam();
  if (!team) return;
  // The skills of a team mostly share one or two of them.
  std::vector<std::string_view> stocked;
  for (const auto& hero : team->HeroList()) {
    const combat::CombatEntity* entity = hero ? hero->GetCombatEntity() : nullptr;
    if (!entity) continue;
    // Only skills that the twin already holds are seen, so stocking has an effect once the heroes'
    // skills have loaded.
    for (const auto& [id, skill] : entity->IdSkills()) {
      if (!skill) continue;
      // Bound by reference because `stocked` keeps a view of it; a view of a local copy would
      // dangle in the next round.
      const std::string& hurt = skill->SkillConfig().SkillHurtEffect;
      if (hurt.empty() || std::ranges::find(stocked, hurt) != stocked.end()) continue;
      stocked.push_back(hurt);
      ParticleSystemManager::Instance().Stock(hurt, fighters);
    }
  }
}

void PlayEffectOn(const std::string& name, const SceneObjectBase& unit) {
  ParticleSystemBase* effect = ParticleSystemManager::Instance().Play(name);
  if (!effect) return;
  effect->LockMesh(unit.GetNode());
  effect->AutoRemoveActive();
}

EffectHandle AttachEffect(const std::string& name, const SceneFighterObject& unit, EAttachPointType point) {
  ParticleSystemBase* effect = ParticleSystemManager::Instance().Play(name);
  if (!effect) return {};
  engine::Node* anchor = unit.GetAttachPointTransform(point);
  // A model without this point still shows the effect, on the unit's own node.
  effect->LockMesh(anchor ? anchor : unit.GetNode(), kZero);
  return effect;
}

void RemoveEffect(EffectHandle& effect) {
  // The handle is emptied first, whether or not its effect still plays, so a second call finds
  // nothing to remove.
  if (ParticleSystemBase* playing = std::exchange(effect, {}).Get()) ParticleSystemManager::Instance().Remove(playing);
}

}  // namespace emberwick::battle

#include "battle/units/fighter/unit_effects.h"

#include "battle/units/fighter/scene_fighter_object.h"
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
  effect->LockMesh(anchor ? anchor : unit.GetNode(), kZero);
  return effect;
}

void RemoveEffect(EffectHandle& effect) {
  if (ParticleSystemBase* playing = std::exchange(effect, {}).Get()) ParticleSystemManager::Instance().Remove(playing);
}

}  // namespace emberwick::battle

// The few ways in which units show particle effects.
#pragma once

#include <string>

#include "combat/owner/attribute_types.h"
#include "engine/base/handle.h"
#include "engine/base/maths.h"

namespace emberwick::framework {
class ParticleSystemBase;
}  // namespace emberwick::framework

namespace emberwick::battle {

class SceneFighterObject;
class SceneObjectBase;

using EffectHandle = Handle<framework::ParticleSystemBase>;

// Plays one cycle at a place in the world.
void PlayEffectAt(const std::string& name, Vec3 position, const Quat& rotation = kNoRotation);
// Plays through once, following the unit.
void PlayEffectOn(const std::string& name, const SceneObjectBase& unit);
// Makes each effect that the main team's skills play on those they hurt ahead of need, until `fighters` of each wait:
// a blow plays one on every fighter that it hurts, so a blow on a crowd of that size finds its effects made.
void StockHurtEffects(size_t fighters);
// Hangs an effect on a point of the unit's model, until RemoveEffect.
EffectHandle AttachEffect(const std::string& name, const SceneFighterObject& unit, combat::EAttachPointType point);
// Gives the effect back and empties the handle, which may be empty already.
void RemoveEffect(EffectHandle& effect);

}  // namespace emberwick::battle

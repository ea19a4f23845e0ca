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
// Hangs an effect on a point of the unit's model, until RemoveEffect.
EffectHandle AttachEffect(const std::string& name, const SceneFighterObject& unit, combat::EAttachPointType point);
// Gives the effect back and empties the handle, which may be empty already.
void RemoveEffect(EffectHandle& effect);

}  // namespace emberwick::battle

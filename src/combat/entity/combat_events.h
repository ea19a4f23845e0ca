// The typed events that are published on a combat entity.
#pragma once

#include <cstdint>
#include <string>

#include "combat/owner/attribute_types.h"

namespace emberwick::combat {

class CombatEntity;
class StatusAbility;

// The status is out of the registry, and is destroyed right after.
struct RemoveStatusEvent {
  combat::CombatEntity* CombatEntity;
  StatusAbility* Status;
  int64_t StatusId;  // The id of the status entity, not of its config.
};

struct EntityDeadEvent {
  CombatEntity* DeadEntity;
};

struct CombatAnimatorEvent {
  int32_t skillTypeId = 0;
};

struct CombatParticleEffectEvent {
  std::string skillExecutionId;
  std::string effectName;
  EAttachPointType AttackPointType;
};

struct CombatAudioEvent {
  std::string audioClip;
};

// The one event that goes the other way: the unit publishes it when its hit points were set.
struct HealthUpdateEvent {};

}  // namespace emberwick::combat

// A unit's own event channel, through which others hear of it without the unit knowing them.
#pragma once

#include <cstdint>

#include "battle/units/base/scene_object_component.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {

// With what each event passes.
enum class ESceneObjectEvent : int32_t {
  Born = 0,
  Dead = 1,  // the dying fighter
  Revive = 2,
  CauseDamage = 3,
  ReceiveDamage = 4,
  PreSpell = 5,  // the casting fighter
  PreCauseDamage = 6,
  PreReceiveDamage = 7,  // the pending damage action
  HealthUpdate = 8,      // the unit
  LevelUpdate = 9,       // the unit, and the requested level as an int
};

// Offers AddEvent, RemoveEvent and OnEvent. Once destroyed it has no handlers left, so raising an event does nothing.
class SceneObjectEvent final : public SceneObjectComponent, public framework::EventController<ESceneObjectEvent> {
  void OnDestroy() override { Clear(); }
};

}  // namespace emberwick::battle

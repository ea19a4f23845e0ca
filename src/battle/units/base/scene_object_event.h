// A unit's own event channel, through which others hear of it without the unit knowing them.
#pragma once

#include <cstdint>
#include <memory>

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
  using Table = framework::EventController<ESceneObjectEvent>;

  // The handlers leave the table at once, and are freed at the end of the frame with the rest of what it retired,
  // paced as that is: a crowd's removal would otherwise free every one of its handlers in its own frame.
  void OnDestroy() override {
    struct Handlers final : Object {
      Table table;
    };
    auto handlers = std::make_unique<Handlers>();
    handlers->table = std::move(static_cast<Table&>(*this));
    Clear();
    Retire(std::move(handlers));
  }
};

}  // namespace emberwick::battle

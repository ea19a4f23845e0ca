// A unit that acts: it has a model, and can be told to die or to stand idle.
#pragma once

#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class BehaviorComponent;
class ModelComponent;

class SceneActorUnit : public SceneObjectBase {
 public:
  // Does nothing for a unit that is already dead.
  void Dead();
  void Idle();
  // The unit's ModelComponent, or null: kept at hand from the model's waking to its destruction, so that a state
  // change need not search the unit's components for it.
  ModelComponent* FindModel() const { return m_model; }

 protected:
  virtual void OnPlayerModelLoaded() {}
  void OnDispose() override {}
  // The unit's BehaviorComponent, or null. A unit that keeps it at hand saves a search of its components.
  virtual BehaviorComponent* FindBehavior() const;

 private:
  friend class ModelComponent;

  ModelComponent* m_model = nullptr;
};

}  // namespace emberwick::battle

// A unit that acts: it has a model, and can be told to die or to stand idle.
#pragma once

#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class SceneActorUnit : public SceneObjectBase {
 public:
  // Does nothing for a unit that is already dead.
  void Dead();
  void Idle();

 protected:
  virtual void OnPlayerModelLoaded() {}
  void OnDispose() override {}
};

}  // namespace emberwick::battle

// Gives its entity a call of Update in every frame.
#pragma once

#include "framework/core/entity/entity.h"

namespace emberwick::framework {

class UpdateComponent : public Component {
 public:
  void Update() override { GetEntity()->Update(); }
};

}  // namespace emberwick::framework

// Shows the creature of a level in a 3D display.
#pragma once

#include <string>

#include "framework/presentation/ui/ui_common_method.h"

namespace emberwick::battle {
class UIShowHeroUnit;
}  // namespace emberwick::battle
namespace emberwick::framework {
class UI3DDisplay;
}  // namespace emberwick::framework

namespace emberwick::campaign {

class LevelModelStand {
 public:
  struct Staging {
    Vec3 offset;
    Vec3 cameraPosition;
    Vec3 cameraRotation;
    float yaw;
    // Creatures differ too much in size for one camera, so each is scaled to this.
    float modelSize;
  };

  void Init(engine::Node* display);
  void Show(const std::string& model, const Staging& staging);
  void Clear();

 private:
  Handle<framework::UI3DDisplay> m_display;
  Handle<battle::UIShowHeroUnit> m_unit;
};

}  // namespace emberwick::campaign

// From the world to the HUD canvas.
#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace emberwick::battle {

// Holds for one frame. Taking it is the costly part, so a horde shares one.
class HudProjection {
 public:
  // Nothing while there is no main camera.
  static std::optional<HudProjection> Take();

  // A point behind the camera comes out mirrored.
  Vec2 WorldPointToUILocalPoint(const Vec3& point) const;
  bool IsBehindCamera(const Vec3& point) const { return (m_worldToClip * Vec4(point, 1)).w < 0; }
  // What the camera sees, in the canvas's space.
  Rect View() const { return {m_center - m_halfSize, m_center + m_halfSize}; }

 private:
  Mat4 m_worldToClip{1};
  // The camera's view, in the canvas's space.
  Vec2 m_center{0};
  Vec2 m_halfSize{0};
};

}  // namespace emberwick::battle

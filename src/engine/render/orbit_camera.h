// Circles a target at a distance, turned by yaw and pitch, and looks at it: a third-person view. Put a VirtualCamera
// on the same node to show it through the main camera.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

class OrbitCamera final : public Component {
 public:
  Node* Target() const;
  void SetTarget(Node* target);
  float Yaw() const { return m_yaw; }
  float Pitch() const { return m_pitch; }
  // Yaw 0 looks along +z; a positive pitch looks down from above.
  void SetAngles(float pitch, float yaw);
  float Distance() const { return m_distance; }
  void SetDistance(float distance) { m_distance = distance; }
  Vec3 TargetOffset() const { return m_offset; }
  void SetTargetOffset(Vec3 offset) { m_offset = offset; }

  // Moves the node onto the orbit now; it also does so late in every frame.
  void Place();

  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override { Place(); }

  Handle<Node> m_target;
  Vec3 m_offset{0, 0, 0};
  float m_yaw = 0;
  float m_pitch = 20;
  float m_distance = 4;
};

}  // namespace emberwick::engine

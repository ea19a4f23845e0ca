// The rig that makes the main camera follow something.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

// Keeps the followed point in the middle of a VirtualCamera's view, from a distance. It sits on the same node.
class CameraFraming : public Component {
 public:
  float CameraDistance() const { return m_distance; }
  void SetCameraDistance(float distance) { m_distance = distance; }

  // Moves the framed point towards the target, or onto it with `snap`, and gives the camera's place.
  Vec3 Frame(Vec3 target, Vec3 forward, float deltaTime, bool snap);

  void Describe(Fields& fields) override;

 private:
  float m_distance = 20;
  float m_damping = 0.15f;  // Seconds to close about two thirds of the gap.
  Vec3 m_offset{0, 0, 0};
  Vec3 m_framed{0, 0, 0};
};

// While enabled it gives the main camera its node's placement and its field of view, late in each frame. Its tilt is
// the node's own: following moves it and never turns it.
class VirtualCamera : public Component {
 public:
  Node* Follow() const;
  // The view jumps to a new target.
  void SetFollow(Node* target);
  // What is kept in view while there is nothing to follow.
  Node* LookAt() const;
  void SetLookAt(Node* target);
  float FieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Apply();

  Handle<Node> m_follow;
  Handle<Node> m_lookAt;
  float m_fieldOfView = 40;
  bool m_snap = true;
};

}  // namespace emberwick::engine

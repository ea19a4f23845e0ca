// Moves an item along its clip's control points, in ten straight legs at constant speed.
#pragma once

#include <vector>

#include "combat/entity/combat_entity_base.h"
#include "combat/records/ctrl_point.h"

namespace emberwick::combat {

struct BezierPath {
  // The world point at t in 0..1. Of n points, the last is reached at (n - 1) / n. There must be at least one.
  Vec3 Evaluate(float t) const;

  std::vector<CtrlPoint> ctrlPoints;
  Vec3 OriginPosition{};
  float RotateAgree = 0;  // Radians; 0 lays the path along +x.
};

class AbilityItemBezierMoveComponent : public Component {
 public:
  AbilityItemBezierMoveComponent(BezierPath path, float speed) : m_path(std::move(path)), m_speed(speed) {}

  // Without control points, the item stays where it is.
  void DoMove();

 private:
  void DoMoveNext();

  BezierPath m_path;
  float m_speed;
  float m_progress = 0;
};

}  // namespace emberwick::combat

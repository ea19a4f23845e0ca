// The circle on the ground that shows how far the team's heroes look for targets.
#pragma once

#include "engine/scene/component.h"

namespace emberwick::battle {

enum class RangeCircleType : int32_t { Attack, Idle };

class RangeCircle final : public engine::Component {
 public:
  // Only recorded: the template decides how large the circle is drawn.
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }

  // Attack while the team stands, Idle while it moves.
  void SetCircle(RangeCircleType type);
  void Show();
  void Hide();

  void Describe(engine::Fields& fields) override;

 private:
  void OnStarted() override { SetCircle(RangeCircleType::Attack); }

  float m_radius = 1.5f;
  Handle<engine::Node> m_rangeAttack;
  Handle<engine::Node> m_rangeIdle;
};

}  // namespace emberwick::battle

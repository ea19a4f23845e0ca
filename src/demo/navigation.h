// Two units on the navigation mesh: one walked by the keys, and one that chases it, stops within two units and stands
// there as an obstacle, and chases again once it has got away.
#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace emberwick::engine {
class NavAgent;
class NavObstacle;
}  // namespace emberwick::engine

namespace emberwick::demo {

class ZEnimyUnit final : public engine::Component {
 public:
  Handle<engine::Node> Target;
  // 1 while chasing, 0 while holding.
  int Status = 0;

 protected:
  void OnStarted() override;

 private:
  void OnFixedStep() override;

  Handle<engine::NavAgent> m_agent;
  Handle<engine::NavObstacle> m_obstacle;
};

class ZMainUnit final : public engine::Component {
 protected:
  void OnStarted() override;

 private:
  void OnFrame() override;

  Handle<engine::NavAgent> m_agent;
};

}  // namespace emberwick::demo

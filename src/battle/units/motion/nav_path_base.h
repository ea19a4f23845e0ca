// What the components that walk a unit along a path have in common.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/units/base/scene_object_component.h"
#include "engine/base/maths.h"

namespace emberwick::battle {

// Only Success means that a walk has begun. IsArrived is a refusal as well: the unit is already
// within reach, and no path is made.
enum class ENavAgentErrorCode : int32_t {
  Success,
  TargetPosInvalid,
  StartPosInvalid,
  PathNotFound,
  PathTooLong,
  PathTooShort,
  IsArrived,
};

class NavPathBase : public SceneObjectComponent {
 public:
  static constexpr float kArriveDistance = 0.2f;

  // An override of the two-argument form hides this one, so derived classes bring it back with a
  // using declaration.
  ENavAgentErrorCode SetDestination(Vec3 destination) { return SetDestination(destination, kArriveDistance); }
  virtual ENavAgentErrorCode SetDestination(Vec3 destination, float arriveDistance) = 0;
  virtual void UpdateRotation(bool update) = 0;
  virtual bool HasPath() const = 0;
  // A reference to the live list, which a later SetDestination or Stop may change.
  const std::vector<Vec3>& GetNavPath() const { return m_navPathList; }
  virtual Vec3 Velocity() const = 0;
  virtual bool HasArrived() const = 0;
  virtual void Stop() = 0;
  virtual bool SamplePosition(Vec3 position) const = 0;
  void CancelNav() { Stop(); }

 protected:
  std::vector<Vec3> m_navPathList;
  // Inclusive: a unit exactly this far away has arrived.
  float m_arriveDistance = kArriveDistance;
};

}  // namespace emberwick::battle

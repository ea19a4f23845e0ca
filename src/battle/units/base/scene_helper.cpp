/*
 * Answers placement questions from the navigation mesh: whether a point has mesh near it, whether
 * a straight way is open, and where a blocked step has to end. It keeps no state of its own, so
 * each call asks the current mesh again.
 */
#include "battle/units/base/scene_helper.h"

#include "battle/units/base/scene_object_base.h"
#include "engine/navigation/navigation.h"

namespace emberwick::battle {
namespace {

constexpr float kSampleHeight = 200.f;
constexpr float kSampleDistance = 500.f;
constexpr float kEdgeMargin = 0.1f;

}  // namespace

bool SceneHelper::SceneObjectHeightSample(SceneObjectBase* unit) {
  Vec3 hit{0.f};
  if (!unit || !SamplePosition(unit->GetPos(), hit)) return false;
  // The overload with three floats only moves the node. The one taking a Vec3 samples the height
  // itself and would call back into this method without end.
  unit->SetPosition(unit->GetPos().x, hit.y, unit->GetPos().z);
  return true;
}

bool SceneHelper::SamplePosition(const Vec3& position) {
  Vec3 hit{0.f};
  return SamplePosition(position, hit);
}

bool SceneHelper::SamplePosition(const Vec3& position, Vec3& hit) {
  // The caller's height is dropped: (3, 7, 4) is looked up from (3, 200, 4).
  const auto nearest =
      engine::Navigation::Mesh().NearestPoint({position.x, kSampleHeight, position.z}, kSampleDistance);
  if (nearest) hit = *nearest;
  return nearest.has_value();
}

bool SceneHelper::VerifyPosition(const Vec3& source, const Vec3& target) {
  return engine::Navigation::Mesh().IsOpenWay(source, target, kEdgeMargin);
}

void SceneHelper::NavPathProcess(const Vec3& source, Vec3& target) {
  const engine::NavMesh& mesh = engine::Navigation::Mesh();
  if (const auto wall = mesh.Raycast(source, target)) target = wall->position + wall->normal * kEdgeMargin;
  // Works on the target as the wall has already moved it. An edge found 0.04 away adds 0.06 along
  // its normal, which makes up the margin of 0.1.
  if (const auto edge = mesh.ClosestEdge(target, kEdgeMargin)) target += edge->normal * (kEdgeMargin - edge->distance);
}

}  // namespace emberwick::battle

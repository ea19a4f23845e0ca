#include "combat/records/ctrl_point.h"

namespace emberwick::combat {
namespace {

constexpr float kShortestTangentSquared = 0.001f;

// The tangent turned to point away from the lead, unless the lead is too short to give a direction.
Vec3 Opposing(Vec3 lead, Vec3 tangent) {
  if (glm::dot(lead, lead) <= kShortestTangentSquared) return tangent;
  return -(lead / glm::length(lead)) * glm::length(tangent);
}

}  // namespace

Vec3 CtrlPoint::InTangent() const { return type == BezierPointType::corner ? Vec3{} : inTangent; }

Vec3 CtrlPoint::OutTangent() const {
  if (type == BezierPointType::corner) return {};
  return type == BezierPointType::smooth ? Opposing(inTangent, outTangent) : outTangent;
}

void CtrlPoint::SetInTangent(Vec3 tangent) {
  if (type == BezierPointType::corner) return;
  inTangent = tangent;
  if (type == BezierPointType::smooth) outTangent = Opposing(tangent, outTangent);
}

void CtrlPoint::SetOutTangent(Vec3 tangent) {
  if (type == BezierPointType::corner) return;
  if (type == BezierPointType::smooth) inTangent = Opposing(tangent, inTangent);
  outTangent = tangent;
}

}  // namespace emberwick::combat

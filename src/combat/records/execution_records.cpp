/*
 * Copies a path's control points with the tangents their accessors report.
 */
#include "combat/records/execution_records.h"

namespace emberwick::combat {

std::vector<CtrlPoint> CollisionExecuteData::GetCtrlPoints() const {
  std::vector<CtrlPoint> copies;
  copies.reserve(Points.size());
  for (const CtrlPoint& point : Points) {
    // The type is set before the tangents because the setters consult it: on a corner they store
    // nothing.
    CtrlPoint& copy = copies.emplace_back(CtrlPoint{.type = point.type, .position = point.position});
    copy.SetInTangent(point.InTangent());
    copy.SetOutTangent(point.OutTangent());
  }
  return copies;
}

}  // namespace emberwick::combat

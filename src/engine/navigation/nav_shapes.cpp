/*
 * Turns the shapes and boxes that scene nodes carry into outlines in world space, and tells
 * Navigation when these may have changed. A shape's corners are made from its template fields and
 * kept in the node's own space, and the node's placement is applied only when an outline is asked
 * for. An obstacle also compares its node's placement from frame to frame, because a moving box
 * may have to stop cutting.
 */
#include "engine/navigation/nav_shapes.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

constexpr int kDiscCorners = 16;

std::vector<Vec2> Rectangle(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

// The corners lie on the circle and the sides a little inside it: at radius 2, the middle of a
// side is about 1.96 from the centre.
std::vector<Vec2> Disc(float radius) {
  std::vector<Vec2> corners;
  for (int corner = 0; corner < kDiscCorners; ++corner) {
    const float angle = 2.f * kPi * static_cast<float>(corner) / kDiscCorners;
    corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return corners;
}

// Whether the outline always turns the same way, and turns at all.
bool IsConvex(const std::vector<Vec2>& corners) {
  // A corner on a straight line turns by zero and sets neither flag. Fewer than three corners, or
  // corners all on one line, leave both false, so such an outline is refused.
  bool turnsLeft = false, turnsRight = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = corners[(i + 1) % corners.size()];
    const Vec2 in = corner - corners[i], out = corners[(i + 2) % corners.size()] - corner;
    const float turn = in.x * out.y - in.y * out.x;
    turnsLeft |= turn > 0.f;
    turnsRight |= turn < 0.f;
  }
  return turnsLeft != turnsRight;
}

NavOutline Placed(const std::vector<Vec2>& corners, const Node& node, const Vec3& offset) {
  NavOutline outline;
  for (const Vec2& corner : corners) outline.push_back(node.TransformPoint(offset + Vec3(corner.x, 0.f, corner.y)));
  return outline;
}

}  // namespace

NavOutline NavShape::WorldOutline() const { return Placed(m_corners, *GetNode(), kZero); }

void NavShape::Describe(Fields& fields) {
  fields.Add("size", m_size);
  fields.Add("radius", m_radius);
  fields.Add("points", m_points);
  fields.Block(m_corners, [this](const Outline& line) {
    // Points win over a radius, and a radius over a size. With none given, the rectangle's four
    // corners coincide, so it fails the test below.
    auto corners = !m_points.empty() ? m_points : m_radius > 0.f ? Disc(m_radius) : Rectangle(m_size);
    if (!IsConvex(corners)) line.Fail("needs size=, radius= or the points= of a convex polygon");
    return corners;
  });
}

void NavShape::OnEnabled() { Navigation::Instance().OnShapesChanged(); }

void NavShape::OnDisabled() { Navigation::Instance().OnShapesChanged(); }

NavGeometry NavGeometryOf(const Node& root) {
  NavGeometry geometry;
  for (const NavShape* shape : root.GetComponentsInChildren<NavShape>(false)) {
    if (!shape->IsEnabled()) continue;
    (dynamic_cast<const NavGround*>(shape) ? geometry.ground : geometry.blockers).push_back(shape->WorldOutline());
  }
  return geometry;
}

void NavObstacle::SetCarving(bool carving) {
  m_carving = carving;
  Navigation::Instance().OnObstaclesChanged();
}

void NavObstacle::SetCarveOnlyStationary(bool onlyStationary) {
  m_onlyStationary = onlyStationary;
  Navigation::Instance().OnObstaclesChanged();
}

void NavObstacle::SetSize(const Vec3& size) {
  m_size = size;
  Navigation::Instance().OnObstaclesChanged();
}

void NavObstacle::SetCenter(const Vec3& center) {
  m_center = center;
  Navigation::Instance().OnObstaclesChanged();
}

// The height of the box plays no part, since the mesh is cut through the whole height of a tile.
NavOutline NavObstacle::WorldOutline() const { return Placed(Rectangle({m_size.x, m_size.z}), *GetNode(), m_center); }

void NavObstacle::Describe(Fields& fields) {
  fields.Add("size", m_size);
  fields.Add("center", m_center);
  fields.Add("carving", m_carving);
}

void NavObstacle::OnEnabled() {
  m_moving = false;
  m_lastPlacement.reset();
  Navigation::Instance().Add(*this);
}

void NavObstacle::OnDisabled() { Navigation::Instance().Remove(*this); }

void NavObstacle::OnLateFrame() {
  const Mat4& placement = GetNode()->LocalToWorld();
  const bool placedAnew = m_lastPlacement != placement;
  // The old m_moving is read before it is set anew. If a box moves in frame 5 and rests in frame
  // 6, frame 6 still reports a change, and the box can be cut out again where it stopped.
  if (placedAnew || m_moving) Navigation::Instance().OnObstaclesChanged();
  m_moving = placedAnew && m_lastPlacement.has_value();
  m_lastPlacement = placement;
}

}  // namespace emberwick::engine

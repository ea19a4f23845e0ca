// The components with which a scene says where one may walk.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

// A flat shape round its node, turned and scaled with it. A template gives one of `size=x,z` (a rectangle),
// `radius=r` (a disc) and `points=x,z;x,z;...` (a convex polygon). Moving it later does not change the mesh.
class NavShape : public Component {
 public:
  NavOutline WorldOutline() const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Vec2 m_size{0.f};
  float m_radius = 0.f;
  std::vector<Vec2> m_points;
  // Made from whichever of the three is given.
  std::vector<Vec2> m_corners;
};

// Walkable ground. Pieces that overlap or touch join up.
class NavGround final : public NavShape {};

// A place that cannot be walked on, such as a tree's trunk or a house.
class NavBlocker final : public NavShape {};

// The active ground and blockers of a tree, which may be a template's: `NavMesh(NavGeometryOf(scene.Root()))`.
NavGeometry NavGeometryOf(const Node& root);

// A box that is cut out of the mesh for as long as it is enabled and carving.
class NavObstacle final : public Component {
 public:
  bool IsCarving() const { return m_carving; }
  void SetCarving(bool carving);
  // With true, the mesh closes while the box is moving.
  void SetCarveOnlyStationary(bool onlyStationary);
  const Vec3& Size() const { return m_size; }
  void SetSize(const Vec3& size);
  const Vec3& Center() const { return m_center; }
  void SetCenter(const Vec3& center);

  // Whether the box is to be cut out just now.
  bool Cuts() const { return m_carving && !(m_onlyStationary && m_moving); }
  NavOutline WorldOutline() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  Vec3 m_size{1.f};
  Vec3 m_center{0.f};
  bool m_carving = false;
  bool m_onlyStationary = true;
  bool m_moving = false;
  // At the end of the last frame; nothing before the first.
  std::optional<Mat4> m_lastPlacement;
};

}  // namespace emberwick::engine

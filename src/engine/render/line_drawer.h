// Draws a path through points as a thin lit band, such as the arc of a throw. It keeps a MeshRenderer on its node.
#pragma once

#include <vector>

#include "engine/render/meshes/mesh_renderer.h"

namespace emberwick::engine {

class LineDrawer final : public Component {
 public:
  // In the node's own space. Two points in one place make no piece of the line.
  void SetPoints(std::vector<Vec3> points);
  const std::vector<Vec3>& Points() const { return m_points; }
  float Width() const { return m_width; }
  void SetWidth(float width);
  Color GetColor() const { return m_color; }
  void SetColor(Color color);

  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;

 private:
  void Rebuild();

  std::vector<Vec3> m_points;
  float m_width = 0.05f;
  Color m_color{1, 1, 1, 1};
};

}  // namespace emberwick::engine

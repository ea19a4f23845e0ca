/*
 * Builds one mesh of stretched boxes, one between each two successive points, and hands it to the
 * MeshRenderer on its node. Every setter rebuilds the whole mesh; values set before there is a
 * renderer are kept until OnCreated builds with them.
 */
#include "engine/render/line_drawer.h"

#include "engine/render/shapes/mesh_builder.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace emberwick::engine {
namespace {

// Built at first use and shared by all lines. Its side of 1 makes the scale in Rebuild the piece's
// size.
const Mesh& UnitBox() {
  static const Mesh box = BuildMesh(Outline::Parse("box size=1 glow=1"), nullptr);
  return box;
}

}  // namespace

void LineDrawer::OnCreated() {
  if (!GetNode()->GetComponent<MeshRenderer>()) GetNode()->AddComponent<MeshRenderer>();
  Rebuild();
}

void LineDrawer::SetPoints(std::vector<Vec3> points) {
  m_points = std::move(points);
  Rebuild();
}

void LineDrawer::SetWidth(float width) {
  m_width = width;
  Rebuild();
}

void LineDrawer::SetColor(Color color) {
  m_color = color;
  Rebuild();
}

void LineDrawer::Rebuild() {
  auto* renderer = GetNode() ? GetNode()->GetComponent<MeshRenderer>() : nullptr;
  if (!renderer) return;
  auto mesh = std::make_shared<Mesh>();
  for (size_t i = 1; i < m_points.size(); ++i) {
    const Vec3 from = m_points[i - 1], to = m_points[i];
    const float length = Distance(from, to);
    // A piece without length has no direction to turn the box to.
    if (length <= 1e-6f) continue;
    // Each piece overlaps the next by its width, so that bends show no gap.
    const Mat4 place = ComposeMatrix((from + to) / 2.f, LookRotation(to - from), {m_width, m_width, length + m_width});
    mesh->Append(UnitBox(), place, 0, m_color);
  }
  mesh->Finish();
  renderer->SetMesh(std::move(mesh));
}

void LineDrawer::Describe(Fields& fields) {
  fields.Add("width", m_width);
  fields.Add("color", m_color);
}

}  // namespace emberwick::engine

/*
 * Offers a mesh to a view in steps, testing against the frustum: first its lamps, then the mesh
 * itself, then its blob shadows. Tint, dissolve and flash are kept per renderer, since the mesh is
 * shared. CombineStaticMeshes bakes the meshes of many renderers into a single one on the root.
 */
#include "engine/render/meshes/mesh_renderer.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/shapes/mesh_builder.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

constexpr float kFlashStrength = 0.85f;
constexpr float kRoomToMove = 2;  // A pose may take a figure this many times as far out as it reaches at rest.

MeshPtr MeshOfTemplate(const std::string& address) {
  const auto* renderer = World::Current().Assets().Require<Template>(address)->Root().GetComponent<MeshRenderer>();
  return renderer ? renderer->GetMesh() : nullptr;
}

MeshPtr ReadShapes(const Outline& block) {
  return block.children.empty() ? nullptr : std::make_shared<Mesh>(BuildMesh(block, MeshOfTemplate));
}

}  // namespace

void MeshRenderer::Flash(Color color, float seconds) {
  m_flash = color;
  m_flashSeconds = seconds;
  m_flashEnd = Clock::Main().GameTime() + seconds;
}

Color MeshRenderer::CurrentFlash() const {
  // Subtracted as doubles first, so that a long game time costs the short remainder no precision.
  const auto left = static_cast<float>(m_flashEnd - Clock::Main().GameTime());
  // Fades evenly: a white flash of 0.15 seconds with 0.075 left has alpha 0.425. The test also
  // keeps the division from a length of 0 before any flash.
  return m_flash.WithAlpha(left > 0 ? m_flash.a * kFlashStrength * left / m_flashSeconds : 0);
}

const PoseSource* MeshRenderer::GetPoseSource() const { return m_poseSource.Get(); }
void MeshRenderer::SetPoseSource(PoseSource* source) { m_poseSource = source; }

void MeshRenderer::AddTo(View& view) {
  if (!m_mesh) return;
  const Mat4& toWorld = GetNode()->LocalToWorld();
  // Lamps go before the mesh's own test, because their light can reach into view when the mesh
  // does not. Each is a copy, as the mesh is shared.
  for (PointLight lamp : m_mesh->lamps) {
    lamp.position = toWorld * Vec4(lamp.position, 1);
    if (view.frustum.Touches(lamp.position, lamp.range)) view.lamps.push_back(lamp);
  }

  const float radius = m_mesh->bounds.Radius() * LargestScale(toWorld) * (m_poseSource ? kRoomToMove : 1);
  if (m_mesh->indices.empty() || !view.frustum.Touches(toWorld * Vec4(m_mesh->bounds.Centre(), 1), radius)) return;
  // A sorted mesh takes the base class's way and adds neither a solid nor blob shadows here.
  if (SortingOrder() != 0) return Renderer::AddTo(view);
  view.solids.push_back(this);
  for (const BlobShadow& local : m_mesh->shadows) {
    const BlobShadow shadow = local.Moved(toWorld);
    if (view.frustum.Touches(shadow.centre, shadow.radius)) view.shadows.push_back(shadow);
  }
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("tint", m_tint);
  fields.Add("dissolve", m_dissolve);
  fields.Block(m_mesh, ReadShapes);
}

void CombineStaticMeshes(Node& root) {
  std::vector<MeshRenderer*> pieces = root.GetComponentsInChildren<MeshRenderer>(false);
  // What is left out here goes on drawing by itself: posed, sorted or hidden pieces, and those on
  // another layer than the root.
  std::erase_if(pieces, [&](const MeshRenderer* piece) {
    return !piece->IsEnabled() || !piece->GetMesh() || piece->GetPoseSource() || piece->SortingOrder() != 0 ||
           piece->GetNode()->Layer() != root.Layer();
  });
  if (pieces.size() < 2) return;

  auto combined = std::make_shared<Mesh>();
  const Mat4 worldToRoot = glm::inverse(root.LocalToWorld());
  for (MeshRenderer* piece : pieces) {
    // Takes the piece to the world and from there into the root's space, and bakes its tint into
    // the vertex colours.
    combined->Append(*piece->GetMesh(), worldToRoot * piece->GetNode()->LocalToWorld(), 0, piece->Tint());
    // Otherwise the piece would be drawn a second time beside the combined mesh.
    piece->SetEnabled(false);
  }
  combined->Finish();
  root.AddComponent<MeshRenderer>()->SetMesh(std::move(combined));
}

}  // namespace emberwick::engine

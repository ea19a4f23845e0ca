// Draws a lit mesh: a whole figure, a prop or a piece of scenery.
#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderer.h"

namespace emberwick::engine {

// Says how the parts of a mesh are moved from their rest. Asked only when the mesh is drawn.
class PoseSource : public Component {
 public:
  // `poses` has one entry for each of the mesh's parts, all at rest.
  virtual void Pose(const Mesh& mesh, std::span<PartPose> poses) const = 0;
};

// All renderers of one mesh cost a camera one draw call. With a sorting order other than 0 the mesh is drawn in its
// turn among canvases, sprites and particles, and not before them.
class MeshRenderer : public Renderer {
 public:
  const MeshPtr& GetMesh() const { return m_mesh; }
  void SetMesh(MeshPtr mesh) { m_mesh = std::move(mesh); }
  // Multiplies the vertex colours.
  Color Tint() const { return m_tint; }
  void SetTint(Color tint) { m_tint = tint; }
  // How much of the mesh has melted away, from 0 (whole) to 1 (gone), in a speckled pattern fixed to the world.
  float Dissolve() const { return m_dissolve; }
  void SetDissolve(float dissolve) { m_dissolve = Clamp01(dissolve); }
  // Lights the whole mesh up in a colour that then fades, as on a hit.
  void Flash(Color color = {1, 1, 1, 1}, float seconds = 0.15f);
  // The flash's colour, with what is left of its strength as alpha.
  Color CurrentFlash() const;

  const PoseSource* GetPoseSource() const;
  void SetPoseSource(PoseSource* source);

  void AddTo(View& view) override;
  void Describe(Fields& fields) override;

 private:
  MeshPtr m_mesh;
  Handle<PoseSource> m_poseSource;
  Color m_tint{1, 1, 1, 1};
  float m_dissolve = 0;
  Color m_flash{1, 1, 1, 0};
  float m_flashSeconds = 0;
  double m_flashEnd = 0;
};

// Merges the unanimated meshes under `root` into one. They must not move or be hidden singly afterwards.
void CombineStaticMeshes(Node& root);

}  // namespace emberwick::engine

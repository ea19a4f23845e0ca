// Draws lit meshes, all copies of one mesh at once.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/view.h"

namespace emberwick::engine {

// Each copy's tint, flash and part matrices go into one texture of floats, where the vertex shader looks them up.
class MeshPass {
 public:
  MeshPass();

  // Gives the number of draw calls.
  int Draw(std::span<const MeshRenderer* const> renderers, const View& view, const Mat4& worldToClip);

 private:
  struct Group {
    const Mesh* mesh;
    std::vector<const MeshRenderer*> copies;
    int firstTexel = 0;
  };

  static std::vector<Group> GroupByMesh(std::span<const MeshRenderer* const> renderers);
  void UploadCopies(std::vector<Group>& groups);
  void SetLights(const View& view) const;

  GlProgram m_program;
  GlObject m_copyData{GlObject::Kind::Texture};
  std::vector<Vec4> m_texels;
  std::vector<PartPose> m_poses;
  std::vector<Mat4> m_placed;
};

}  // namespace emberwick::engine

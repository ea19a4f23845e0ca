// Draws lit meshes, all copies of one mesh at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace emberwick::engine {

class Framebuffer;

// Each copy's tint, flash and part matrices go into one texture of floats, where the vertex shader looks them up.
class MeshPass {
 public:
  // A target without samples, bound, with nothing drawn on it since it was last cleared: the pass clears its colour to
  // this and its depth, unless it copies the kept picture over them.
  struct Cleared {
    const Framebuffer* target;
    Color background;
  };

  MeshPass();

  // Gives the number of draw calls. On a target just cleared, scenery drawn first is kept as a picture, which later
  // frames copy in place of drawing it for as long as nothing that it shows changes: the same pixels for less.
  int Draw(std::span<const MeshRenderer* const> renderers, const View& view, const Mat4& worldToClip,
           std::optional<Cleared> cleared = std::nullopt);

 private:
  struct Group {
    const Mesh* mesh;
    std::vector<const MeshRenderer*> copies;
    int firstTexel = 0;
  };
  static constexpr int kMaxLamps = 8;
  // The uniforms of the lights, as the shader takes them.
  struct Lights {
    Vec3 toKey, key, sky, ground, rim;
    Vec4 eye;  // A position, or with w = 0 the way to an orthographic camera.
    int lampCount;
    std::array<Vec4, kMaxLamps> lampPlaces;  // w is one over the range.
    std::array<Vec3, kMaxLamps> lampColors;
  };
  // Whatever the picture of the first group drawn on a cleared target depends on, bit for bit.
  using Inputs = std::vector<uint32_t>;

  static std::vector<Group> GroupByMesh(std::span<const MeshRenderer* const> renderers);
  void UploadCopies(std::vector<Group>& groups);
  static Lights LightsOf(const View& view);
  // Made on the first drawing of a mesh, since a program that shows none, such as the game at its start, needs none.
  const GlProgram& Program();
  void SetLights(const Lights& lights);
  Inputs InputsOf(const Group& group, const Cleared& cleared, const View& view, const Mat4& worldToClip,
                  const Lights& lights) const;
  // Whether the kept picture shows the group with these inputs; if so, it is copied to the target.
  bool CopyKept(const Group& group, const Cleared& cleared, Inputs inputs);
  // Keeps the target's picture of the group once the same inputs have come twice in a row.
  void Keep(const Group& group, const Cleared& cleared);

  std::optional<GlProgram> m_program;
  GlObject m_copyData{GlObject::Kind::Texture};
  std::vector<Vec4> m_texels;
  std::vector<PartPose> m_poses;
  std::vector<Mat4> m_placed;
  // Of the scenery last drawn first on a cleared target: its inputs, and its picture once they came again.
  MeshPtr m_keptMesh;
  Inputs m_keptInputs;
  TexturePtr m_kept;
  bool m_keptPictured = false;
};

}  // namespace emberwick::engine

// What one camera sees in one frame.
#pragma once

#include <array>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/meshes/mesh.h"

namespace emberwick::engine {

class Camera;
class MeshRenderer;
class Renderer;

// By how much a transform lengthens the axis that it lengthens most.
float LargestScale(const Mat4& transform);

class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);
  // Errs on the side of yes.
  bool Touches(Vec3 centre, float radius) const;
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> m_planes;
};

struct View {
  // Asks every renderer on the camera's layers, and sorts the blended ones.
  explicit View(const Camera& camera);

  const Camera& camera;
  Mat4 worldToClip;
  Frustum frustum;
  Lighting lighting;
  std::vector<PointLight> lamps;
  std::vector<const MeshRenderer*> solids;
  std::vector<BlobShadow> shadows;
  std::vector<Renderer*> blended;
};

}  // namespace emberwick::engine

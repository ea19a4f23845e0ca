// Coloured triangles in rigid parts, shared by everything that looks alike.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/lighting.h"

namespace emberwick::engine {

class GpuResource;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  std::array<uint8_t, 3> color;
  uint8_t glow;  // 255 shines in its own colour whatever the light.
  uint32_t part;
};

// Something that moves as one piece, such as an arm. A parent comes before its children.
struct MeshPart {
  std::string name;
  int parent = -1;
  Vec3 pivot{0, 0, 0};  // In the mesh's space, like the vertices.
};

// How far a part is from its rest, about its pivot.
struct PartPose {
  Vec3 offset{0, 0, 0};
  Vec3 angles{0, 0, 0};  // Euler degrees.
  Vec3 scale{1, 1, 1};
};

// A round patch of shade on the ground.
struct BlobShadow {
  BlobShadow Moved(const Mat4& transform) const {
    return {transform * Vec4(centre, 1), radius * glm::length(Vec3(transform[0]))};
  }

  Vec3 centre;
  float radius;
};

struct Bounds {
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Centre() const { return (min + max) / 2.f; }
  float Radius() const { return glm::distance(min, max) / 2; }
  bool IsEmpty() const { return min.x > max.x; }

  Vec3 min{INFINITY, INFINITY, INFINITY};
  Vec3 max{-INFINITY, -INFINITY, -INFINITY};
};

// A stretch of a large mesh's indices that is left out when it is out of view.
struct MeshTile {
  size_t firstIndex = 0;
  size_t indexCount = 0;
  Bounds bounds;
};

struct Mesh {
  // The index of the part, or -1.
  int FindPart(std::string_view name) const;
  // Gives each part's matrix from the mesh's space at rest to the world.
  void PlaceParts(const Mat4& meshToWorld, std::span<const PartPose> poses, std::span<Mat4> placed) const;
  // Adds another mesh, at rest, to one part of this one.
  void Append(const Mesh& other, const Mat4& transform, uint32_t part, Color tint = {1, 1, 1, 1});
  // Measures the finished mesh and, if it is a wide one that does not move, sorts its triangles into tiles.
  void Finish();

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // Clockwise seen from outside.
  std::vector<MeshPart> parts{{"root"}};
  std::vector<BlobShadow> shadows;
  std::vector<PointLight> lamps;
  Bounds bounds;
  std::vector<MeshTile> tiles;
  mutable std::shared_ptr<GpuResource> gpu;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace emberwick::engine

/*
 * Draws a mesh into a bitmap on the CPU with a depth buffer. The vertices are posed and lit once
 * in view space, then moved to pixel space on a canvas three times the asked size, where each
 * triangle is filled against the shared depths. Only after that is the canvas shrunk, which
 * smooths the edges, and the outline is added last, so its width counts in pixels of the finished
 * picture.
 */
#include "engine/render/meshes/portrait.h"

#include <algorithm>
#include <vector>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {
namespace {

constexpr int kOversampling = 3;
constexpr float kFittedShare = 0.92f;

struct Corner {
  Vec3 place;  // In the view's space at first, then in pixels and depth.
  Vec3 color;
};

// The index of a corner is that of its vertex, so mesh.indices work on the result unchanged.
// Normals go in with w = 0, which keeps a part's translation out of them. The light is a default
// Lighting, not that of a scene.
std::vector<Corner> LightCorners(const Mesh& mesh, std::span<const PartPose> poses, const Mat4& meshToView) {
  std::vector<Mat4> placed(mesh.parts.size());
  mesh.PlaceParts(meshToView, poses, placed);
  std::vector<Corner> corners;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Mat4& placement = placed[vertex.part];
    const Vec3 color(FromByte(vertex.color[0]), FromByte(vertex.color[1]), FromByte(vertex.color[2]));
    const Vec3 normal = Normalized(Vec3(placement * Vec4(vertex.normal, 0)));
    corners.push_back(
        {placement * Vec4(vertex.position, 1), Lighting{}.Shade(color, FromByte(vertex.glow), normal, -kForward)});
  }
  return corners;
}

void FillTriangle(Bitmap& picture, std::vector<float>& depths, const Corner& a, const Corner& b, const Corner& c) {
  const auto area = [](Vec3 p, Vec3 q, Vec3 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const float whole = area(a.place, b.place, c.place);
  // Triangles turned away from the viewer have a negative area here and flat ones have none, so
  // this also guards the divisions below.
  if (whole <= 0) return;
  const Vec3 low = glm::min(a.place, glm::min(b.place, c.place)), high = glm::max(a.place, glm::max(b.place, c.place));
  const int left = std::max(FloorToInt(low.x), 0), right = std::min(CeilToInt(high.x), picture.width);
  for (int y = std::max(FloorToInt(low.y), 0); y < std::min(CeilToInt(high.y), picture.height); ++y) {
    for (int x = left; x < right; ++x) {
      const Vec3 point(x + 0.5f, y + 0.5f, 0);
      const float u = area(point, b.place, c.place) / whole, v = area(point, c.place, a.place) / whole, w = 1 - u - v;
      // The slight tolerance keeps pixels on an edge shared by two triangles from being lost to
      // rounding; the depth test settles which one shows.
      if (std::min({u, v, w}) < -1e-4f) continue;
      const float depth = u * a.place.z + v * b.place.z + w * c.place.z;
      float& nearest = depths[static_cast<size_t>(y) * picture.width + x];
      // At equal depth the triangle drawn first stays.
      if (depth >= nearest) continue;
      nearest = depth;
      const Vec3 color = u * a.color + v * b.color + w * c.color;
      std::ranges::copy(std::array<uint8_t, 4>{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255},
                        picture.At(x, y));
    }
  }
}

// The greatest coverage within `radius` of a pixel.
float CoverageNear(const Bitmap& picture, int x, int y, int radius) {
  float most = 0;
  for (int row = std::max(y - radius, 0); row <= std::min(y + radius, picture.height - 1); ++row) {
    for (int column = std::max(x - radius, 0); column <= std::min(x + radius, picture.width - 1); ++column) {
      const uint8_t alpha = picture.At(column, row)[3];
      if (alpha > 0) {
        // With a radius of 3, a pixel 3 away counts in full, one at (2, 3), about 3.6 away, counts
        // for 0.4, and one at (3, 3) not at all.
        most = std::max(most, FromByte(alpha) * Clamp01(radius + 1 - glm::length(Vec2(column - x, row - y))));
      }
    }
  }
  return most;
}

Bitmap Outlined(const Bitmap& picture, int width, Color ink) {
  Bitmap result = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* pixel = result.At(x, y);
      if (pixel[3] == 255) continue;
      // Lays the picture over the ink by its old alpha, so the colour must be mixed before alpha
      // is replaced. Coverage is read from the untouched picture, or the outline would grow out of
      // itself.
      for (int c = 0; c < 3; ++c) pixel[c] = ToByte(Lerp(Rgb(ink)[c], FromByte(pixel[c]), FromByte(pixel[3])));
      pixel[3] = ToByte(CoverageNear(picture, x, y, width));
    }
  }
  return result;
}

}  // namespace

Bitmap PaintPortrait(const Mesh& mesh, std::span<const PartPose> poses, const PortraitView& view) {
  const Mat4 meshToView = glm::mat4_cast(FromEuler({-view.pitch, 0, 0}) * FromYaw(180 + view.yaw));
  std::vector<Corner> corners = LightCorners(mesh, poses, meshToView);
  Vec3 centre = meshToView * Vec4(view.centre, 1);
  float span = view.span;
  if (span <= 0) {
    Bounds bounds;
    for (const Corner& corner : corners) bounds.Include(corner.place);
    const Vec3 size = bounds.max - bounds.min;
    centre = bounds.Centre();
    // A mesh 2 wide and 0.5 tall in a 256 by 128 picture needs a height of 2 * 128 / 256 = 1, so
    // the span becomes 1 / 0.92, about 1.09.
    span = std::max(size.y, size.x * view.height / view.width) / kFittedShare;
  }

  Bitmap picture(view.width * kOversampling, view.height * kOversampling);
  const float scale = picture.height / span;
  for (Corner& corner : corners) {
    // Rows run downwards, hence the negative y. Depth keeps its own scale, since it is only
    // compared.
    corner.place = (corner.place - centre) * Vec3(scale, -scale, 1) + Vec3(picture.width, picture.height, 0) / 2.f;
  }
  std::vector<float> depths(static_cast<size_t>(picture.width) * picture.height, INFINITY);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    FillTriangle(picture, depths, corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]);
  }
  const Bitmap shrunk = picture.Shrunk(kOversampling);
  return view.outline > 0 ? Outlined(shrunk, view.outline, view.outlineColor) : shrunk;
}

}  // namespace emberwick::engine

/*
 * Turns a surface's shared points into a mesh that is shaded smoothly or with creases. A first
 * pass gathers the normals of the faces around each point; a second blends those that agree with
 * the face at hand, and reuses a vertex where the result is nearly the same.
 */
#include "engine/render/shapes/finish.h"

#include <algorithm>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {

MeshVertex MakeVertex(Vec3 position, Vec3 normal, Color color, float glow) {
  return {position, normal, {ToByte(color.r), ToByte(color.g), ToByte(color.b)}, ToByte(glow), 0};
}

Mesh ApplyFinish(const Surface& surface, const Finish& finish) {
  Bounds bounds;
  for (const Vec3 point : surface.points) bounds.Include(point);
  // The floor keeps a flat surface from dividing by zero; all of it then takes finish.color.
  const float height = std::max(bounds.max.y - bounds.min.y, 1e-6f);

  struct Facet {
    Vec3 normal;
    float weight;  // The face's angle at this corner, so that the way a quad was split does not show.
  };
  std::vector<Vec3> faceNormals;
  std::vector<std::vector<Facet>> facetsAt(surface.points.size());
  for (const auto& face : surface.faces) {
    const auto edge = [&](int from, int to) { return surface.points[face[to % 3]] - surface.points[face[from]]; };
    const Vec3 across = glm::cross(Normalized(edge(0, 1)), Normalized(edge(0, 2)));
    // A face without area has no direction of its own, so it takes kUp rather than NaN.
    const Vec3 normal = faceNormals.emplace_back(SqrLength(across) > 0 ? glm::normalize(across) : kUp);
    for (int i = 0; i < 3; ++i) facetsAt[face[i]].push_back({normal, AngleBetween(edge(i, i + 1), edge(i, i + 2))});
  }

  Mesh mesh;
  // The slack lets faces in one plane blend despite rounding, even at a crease of 0 degrees.
  const float leastAgreement = std::cos(finish.creaseDegrees * kDegToRad) - 0.001f;
  std::vector<std::vector<uint32_t>> verticesAt(surface.points.size());
  for (size_t face = 0; face < surface.faces.size(); ++face) {
    for (const uint32_t corner : surface.faces[face]) {
      // A trace of the face's own normal keeps the sum from being zero when the angles weigh
      // nothing.
      Vec3 normal = faceNormals[face] * 0.001f;
      for (const Facet& facet : facetsAt[corner]) {
        if (glm::dot(facet.normal, faceNormals[face]) >= leastAgreement) normal += facet.normal * facet.weight;
      }
      normal = glm::normalize(normal);

      std::vector<uint32_t>& made = verticesAt[corner];
      // A box corner with sharp creases gets three vertices, one for each direction; on a smooth
      // curve its faces share one.
      auto same =
          std::ranges::find_if(made, [&](uint32_t i) { return glm::dot(mesh.vertices[i].normal, normal) > 0.999f; });
      if (same == made.end()) {
        const Vec3 point = surface.points[corner];
        const Color color = Lerp(finish.color, finish.top, (point.y - bounds.min.y) / height);
        same = made.insert(same, static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back(MakeVertex(point, normal, color, finish.glow));
      }
      mesh.indices.push_back(*same);
    }
  }
  return mesh;
}

}  // namespace emberwick::engine

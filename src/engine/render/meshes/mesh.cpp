/*
 * Merges, measures and poses meshes. Append copies another mesh's triangles, shadows and lamps
 * through a transform, and Finish must follow the last change, as it works out bounds and tiles
 * anew. Tiles are stretches of the reordered indices, so later edits to those would leave them
 * stale.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {
namespace {

constexpr float kTileSize = 8;

// Row by row, so that neighbours in view make one draw call.
void SortIntoTiles(Mesh& mesh) {
  std::map<std::pair<float, float>, std::vector<uint32_t>> cells;
  for (auto triangle = mesh.indices.begin(); triangle != mesh.indices.end(); triangle += 3) {
    // The first corner alone picks the cell: x = -3 falls in -1 and x = 17 in 2. Other corners may
    // lie outside it, so the tile's bounds are measured from all three.
    const Vec3 cell = glm::floor(mesh.vertices[*triangle].position / kTileSize);
    std::vector<uint32_t>& indices = cells[{cell.z, cell.x}];
    indices.insert(indices.end(), triangle, triangle + 3);
  }
  mesh.indices.clear();
  for (const auto& [cell, indices] : cells) {
    MeshTile& tile = mesh.tiles.emplace_back(MeshTile{mesh.indices.size(), indices.size(), {}});
    for (const uint32_t index : indices) tile.bounds.Include(mesh.vertices[index].position);
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
  }
}

}  // namespace

int Mesh::FindPart(std::string_view name) const {
  const auto found = std::ranges::find(parts, name, &MeshPart::name);
  return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

void Mesh::PlaceParts(const Mat4& meshToWorld, std::span<const PartPose> poses, std::span<Mat4> placed) const {
  for (size_t i = 0; i < parts.size(); ++i) {
    const MeshPart& part = parts[i];
    const PartPose& pose = poses[i];
    Mat4 local = ComposeMatrix(part.pivot + pose.offset, FromEuler(pose.angles), pose.scale);
    // Moves the pivot to the origin before the rest applies. At rest, a pivot of (0, 2, 0) shifts
    // up 2 and down 2, which leaves the identity.
    local[3] = local * Vec4(-part.pivot, 1);
    // Reads the parent's matrix from this same loop, so a parent has to stand before its children.
    placed[i] = (part.parent < 0 ? meshToWorld : placed[part.parent]) * local;
  }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, uint32_t part, Color tint) {
  const glm::mat3 linear(transform);
  // Keeps normals at right angles to their surfaces when the scale is uneven.
  const glm::mat3 normalTransform = glm::inverseTranspose(linear);
  const auto base = static_cast<uint32_t>(vertices.size());
  for (MeshVertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(normalTransform * vertex.normal);
    for (int c = 0; c < 3; ++c) vertex.color[c] = ToByte(FromByte(vertex.color[c]) * Rgb(tint)[c]);
    vertex.part = part;
    vertices.push_back(vertex);
  }
  // Mirroring turns the winding round; swapping two corners of each triangle makes it clockwise
  // again.
  const bool mirrored = glm::determinant(linear) < 0;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    indices.insert(indices.end(), {base + other.indices[i], base + other.indices[i + (mirrored ? 2 : 1)],
                                   base + other.indices[i + (mirrored ? 1 : 2)]});
  }
  for (const BlobShadow& shadow : other.shadows) shadows.push_back(shadow.Moved(transform));
  // Only a lamp's position is transformed; its range and halo keep their size.
  for (PointLight lamp : other.lamps) {
    lamp.position = transform * Vec4(lamp.position, 1);
    lamps.push_back(lamp);
  }
}

void Mesh::Finish() {
  bounds = {};
  tiles.clear();
  for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
  // Only for a radius above 16. Tile bounds are taken at rest, which posed parts could leave.
  if (parts.size() == 1 && !bounds.IsEmpty() && bounds.Radius() > 2 * kTileSize) SortIntoTiles(*this);
  // Scenery combined into one mesh grows by appending, which leaves room for up to as many vertices again.
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
}

}  // namespace emberwick::engine

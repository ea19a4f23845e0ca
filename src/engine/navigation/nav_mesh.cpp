#include "engine/navigation/nav_mesh.h"

#include <array>
#include <limits>
#include <stdexcept>

#include <recastnavigation/DetourCommon.h>

#include "engine/navigation/nav_corridors.h"

namespace emberwick::engine {
namespace {

constexpr float kAnywhere = std::numeric_limits<float>::max();
constexpr int kSearchNodes = 8192;
// Every search clears its pool of nodes first, so the look for a nearby edge has a small one of its own.
constexpr int kNearbySearchNodes = 512;
constexpr int kMaxCorners = 256;
// Nearer to an edge than this, the direction away from it is lost in rounding.
constexpr float kOnEdge = 1e-4f;

Vec3 GroundDirection(const Vec3& offset) {
  const float length = glm::length(Flat(offset));
  return length > 0.f ? Flat(offset) / length : kForward;
}

// Whether a point inside a polygon lies at least `margin` from each of its edges, measured on the ground. Then no
// wall can be nearer either, since the way to anything outside the polygon crosses one of those edges.
bool ClearOfOwnEdges(const dtNavMesh& mesh, dtPolyRef polygon, const Vec3& point, float margin) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly))) return false;
  const auto corner = [&](int index) { return &tile->verts[3 * static_cast<size_t>(poly->verts[index])]; };
  for (int i = 0, previous = poly->vertCount - 1; i < poly->vertCount; previous = i++) {
    float along = 0.f;
    if (dtDistancePtSegSqr2D(&point.x, corner(previous), corner(i), along) < margin * margin) return false;
  }
  return true;
}

}  // namespace

struct NavMesh::State {
  explicit State(NavGeometry geometry) : tiles(std::move(geometry)) {
    if (dtStatusFailed(query.init(&tiles.Mesh(), kSearchNodes)) ||
        dtStatusFailed(nearbyQuery.init(&tiles.Mesh(), kNearbySearchNodes))) {
      throw std::runtime_error("no navigation query");
    }
  }

  std::optional<NavHit> Raycast(const NavPlace& from, const Vec3& to) const {
    dtRaycastHit ray{};
    const Vec3 end{to.x, from.point.y, to.z};
    const bool cast = dtStatusSucceed(query.raycast(from.polygon, &from.point.x, &end.x, &filter, 0, &ray));
    if (cast && ray.t >= 1.f) return std::nullopt;

    const Vec3 travelled = cast ? (end - from.point) * ray.t : Vec3(0.f);
    const Vec3 normal{ray.hitNormal[0], 0.f, ray.hitNormal[2]};
    return NavHit{from.point + travelled, GroundDirection(normal == Vec3(0.f) ? from.point - end : normal),
                  glm::length(travelled)};
  }

  // A corridor may pass an open corner of a tile on the wrong side, which bends the path where nothing is in the way.
  void DropNeedlessCorners(std::vector<Vec3>& corners, std::span<const dtPolyRef> polygons) const {
    size_t kept = 1;
    NavPlace last{polygons[0], corners[0]};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
      if (!Raycast(last, corners[i + 1])) continue;
      last = {polygons[i], corners[i]};
      corners[kept++] = corners[i];
    }
    corners[kept++] = corners.back();
    corners.resize(kept);
  }

  NavTiles tiles;
  dtNavMeshQuery query;
  dtNavMeshQuery nearbyQuery;
  dtQueryFilter filter;
  NavLocator locator{tiles, query};
  NavCorridors corridors{query};
  std::array<Vec3, kMaxCorners> cornerPoints{};
  std::array<dtPolyRef, kMaxCorners> cornerPolygons{};
};

NavMesh::NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavMesh::NavMesh(NavGeometry geometry) {
  if (!geometry.ground.empty()) m_state = std::make_unique<State>(std::move(geometry));
}

bool NavMesh::Contains(const Vec3& point) const { return m_state && m_state->locator.Under(point); }

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const {
  if (!m_state) return std::nullopt;
  const auto place = m_state->locator.Nearest(point, maxDistance);
  if (!place || glm::distance(place->point, point) > maxDistance) return std::nullopt;
  return place->point;
}

void NavMesh::Prefetch(const Vec3& point) const {
  if (m_state) m_state->locator.Prefetch(point);
}

std::optional<NavHit> NavMesh::Raycast(const Vec3& from, const Vec3& to) const {
  if (!m_state) return std::nullopt;
  const auto start = m_state->locator.Nearest(from, kAnywhere);
  return start ? m_state->Raycast(*start, to) : std::nullopt;
}

std::optional<NavHit> NavMesh::ClosestEdge(const Vec3& point, float maxDistance) const {
  if (!m_state) return std::nullopt;
  const auto place = m_state->locator.Nearest(point, kAnywhere);
  if (!place) return std::nullopt;

  NavHit edge;
  const dtStatus status = m_state->nearbyQuery.findDistanceToWall(
      place->polygon, &place->point.x, maxDistance, &m_state->filter, &edge.distance, &edge.position.x, &edge.normal.x);
  if (dtStatusFailed(status) || edge.distance >= maxDistance) return std::nullopt;
  const Vec3 inside = edge.distance > kOnEdge ? place->point : m_state->locator.Inset(*place);
  edge.normal = GroundDirection(inside - edge.position);
  return edge;
}

bool NavMesh::IsOpenWay(const Vec3& from, const Vec3& to, float margin) const {
  if (!m_state) return true;
  State& state = *m_state;
  const auto start = state.locator.Nearest(from, kAnywhere);
  if (!start) return !ClosestEdge(to, margin);

  // The walk writes the polygons it passes and their count, so the list needs no clearing first.
  std::array<dtPolyRef, kMaxCorners> path;
  dtRaycastHit ray{};
  ray.path = path.data();
  ray.maxPath = static_cast<int>(path.size());
  const Vec3 end{to.x, start->point.y, to.z};
  const dtStatus cast = state.query.raycast(start->polygon, &start->point.x, &end.x, &state.filter, 0, &ray);
  if (dtStatusFailed(cast) || ray.t < 1.f) return false;
  // A walk that went through more polygons than the list holds does not tell where it ended.
  if (ray.pathCount == 0 || dtStatusDetail(cast, DT_BUFFER_TOO_SMALL)) return !ClosestEdge(to, margin);

  // The distance to a wall is measured on the ground, so the end's height does not matter. Most ends lie well inside
  // their polygon, and only those near one of its edges need the search through the polygons around.
  if (ClearOfOwnEdges(state.tiles.Mesh(), path[ray.pathCount - 1], end, margin)) return true;
  float distance = 0.f;
  Vec3 wall{0.f}, normal{0.f};
  const dtStatus near = state.nearbyQuery.findDistanceToWall(path[ray.pathCount - 1], &end.x, margin, &state.filter,
                                                             &distance, &wall.x, &normal.x);
  return dtStatusFailed(near) || distance >= margin;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (!m_state) return false;
  State& state = *m_state;
  const auto start = state.locator.Nearest(from, kAnywhere);
  const auto end = state.locator.Nearest(to, kAnywhere);
  if (!start || !end) return false;
  if (start->polygon == end->polygon || !state.Raycast(*start, end->point)) {
    corners = {start->point, end->point};
    return true;
  }

  const auto corridor = state.corridors.Find(*start, *end);
  if (corridor.empty()) return false;
  int count = 0;
  state.query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), static_cast<int>(corridor.size()),
                               &state.cornerPoints[0].x, nullptr, state.cornerPolygons.data(), &count, kMaxCorners);
  corners.assign(state.cornerPoints.begin(), state.cornerPoints.begin() + count);
  if (count > 2) state.DropNeedlessCorners(corners, state.cornerPolygons);
  return count > 0;
}

void NavMesh::SetCarvings(std::vector<NavOutline> carvings) {
  if (m_state && m_state->tiles.SetCarvings(std::move(carvings))) {
    m_state->corridors.Forget();
    m_state->locator.Forget();
  }
}

}  // namespace emberwick::engine

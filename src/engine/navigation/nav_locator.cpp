#include "engine/navigation/nav_locator.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace emberwick::engine {
namespace {

constexpr float kHintSquare = 0.5f;
// Rays that start exactly on an edge are unreliable, so snapped points are moved this far inside.
constexpr float kInset = 0.002f;
constexpr float kFirstReach = 1.f;
constexpr float kReachGrowth = 4.f;
constexpr int kAnswerBits = 12;
// Far more than the rounding of a point's square, and little enough that nearly every square inside a polygon counts.
constexpr float kCoverMargin = 0.01f;

size_t SquareAt(float offset) { return static_cast<size_t>(offset / kHintSquare); }

float GroundDistance(const Vec3& a, const Vec3& b) { return glm::length(Flat(a - b)); }

}  // namespace

NavLocator::NavLocator(const NavTiles& tiles, const dtNavMeshQuery& query)
    : m_tiles(tiles),
      m_query(query),
      m_columns(SquareAt(tiles.Max().x - tiles.Min().x) + 1),
      m_squares(m_columns * (SquareAt(tiles.Max().z - tiles.Min().z) + 1)),
      m_answers(size_t{1} << kAnswerBits) {}

std::optional<NavPlace> NavLocator::Under(const Vec3& point) {
  const Vec3 &min = m_tiles.Min(), &max = m_tiles.Max();
  if (!(point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z)) return std::nullopt;

  // A hint from before a tile was baked again is no longer a valid reference, and so simply misses.
  const size_t index = SquareAt(point.z - min.z) * m_columns + SquareAt(point.x - min.x);
  Square& square = m_squares[index];
  // Most of a crowd stands well inside large level polygons: there the square alone gives the answer.
  if (square.covered) return NavPlace{square.hint, {point.x, square.level, point.z}};
  // The same polygon gives the same point, so an answer holds for as long as its polygon is still the square's hint.
  Answer& answer = AnswerFor(point);
  const uint32_t x = std::bit_cast<uint32_t>(point.x), z = std::bit_cast<uint32_t>(point.z);
  if (answer.place.polygon == square.hint && square.hint != 0 && answer.x == x && answer.z == z) return answer.place;
  if (const auto place = On(square.hint, point)) {
    answer = {x, z, *place};
    if (!std::exchange(square.tested, true)) {
      const auto level = Covers(square.hint, index);
      square.covered = level.has_value();
      square.level = level.value_or(0.f);
    }
    return place;
  }

  const auto found = Search(point, kInset);
  if (!found || GroundDistance(found->point, point) > kInset / 2) return std::nullopt;
  square = {.hint = found->polygon};
  return found;
}

std::optional<NavPlace> NavLocator::Nearest(const Vec3& point, float reach) {
  if (const auto place = Under(point)) return place;
  if (!std::isfinite(point.x) || !std::isfinite(point.z)) return std::nullopt;

  const float everything = GroundDistance(point, m_tiles.Min()) + GroundDistance(m_tiles.Min(), m_tiles.Max());
  reach = std::min(reach, everything);
  for (float tried = std::min(kFirstReach, reach);; tried = std::min(tried * kReachGrowth, reach)) {
    // The search covers a square: a find in its corners may hide a nearer one just beyond its sides.
    const auto found = Search(point, tried);
    if (found && GroundDistance(found->point, point) <= tried) return NavPlace{found->polygon, Inset(*found)};
    if (tried >= reach) return std::nullopt;
  }
}

// A square keeps its hint, which is tested again, or misses if its polygon is gone.
void NavLocator::Forget() {
  std::ranges::fill(m_answers, Answer{});
  for (Square& square : m_squares) square = {.hint = square.hint};
}

void NavLocator::Prefetch(const Vec3& point) const {
  const Vec3 &min = m_tiles.Min(), &max = m_tiles.Max();
  if (!(point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z)) return;
  __builtin_prefetch(&m_squares[SquareAt(point.z - min.z) * m_columns + SquareAt(point.x - min.x)]);
  __builtin_prefetch(&m_answers[AnswerIndex(point)]);
}

NavLocator::Answer& NavLocator::AnswerFor(const Vec3& point) { return m_answers[AnswerIndex(point)]; }

size_t NavLocator::AnswerIndex(const Vec3& point) const {
  const uint32_t mixed =
      std::bit_cast<uint32_t>(point.x) * 0x9E3779B1u ^ std::bit_cast<uint32_t>(point.z) * 0x85EBCA77u;
  return (mixed ^ mixed >> 16) & ((1u << kAnswerBits) - 1);
}

// Most ground is level, and a crowd stands on it in every frame. There the height is that of the polygon's corners
// wherever in it the point lies, exactly what the query would work out from the polygon's detail, so only the test that
// the point lies in the polygon is left to do.
std::optional<NavPlace> NavLocator::On(dtPolyRef polygon, const Vec3& point) const {
  const Vec3 level = Flat(point);
  const dtMeshTile* tile = nullptr;
  const dtPoly* shape = nullptr;
  if (dtStatusFailed(m_tiles.Mesh().getTileAndPolyByRef(polygon, &tile, &shape))) return std::nullopt;
  if (const auto height = LevelHeight(*tile, *shape)) {
    float corners[3 * DT_VERTS_PER_POLYGON];
    for (int i = 0; i < shape->vertCount; ++i) {
      std::copy_n(&tile->verts[3 * size_t{shape->verts[i]}], 3, &corners[3 * i]);
    }
    if (!dtPointInPolygon(&level.x, corners, shape->vertCount)) return std::nullopt;
    return NavPlace{polygon, {point.x, *height, point.z}};
  }
  float height = 0.f;
  if (dtStatusFailed(m_query.getPolyHeight(polygon, &level.x, &height))) return std::nullopt;
  return NavPlace{polygon, {point.x, height, point.z}};
}

std::optional<float> NavLocator::LevelHeight(const dtMeshTile& tile, const dtPoly& shape) {
  if (shape.getType() != DT_POLYTYPE_GROUND || shape.vertCount == 0) return std::nullopt;
  const float height = tile.verts[3 * size_t{shape.verts[0]} + 1];
  for (int i = 1; i < shape.vertCount; ++i) {
    if (tile.verts[3 * size_t{shape.verts[i]} + 1] != height) return std::nullopt;
  }
  const dtPolyDetail& detail = tile.detailMeshes[&shape - tile.polys];
  for (unsigned int i = 0; i < detail.vertCount; ++i) {
    if (tile.detailVerts[3 * (size_t{detail.vertBase} + i) + 1] != height) return std::nullopt;
  }
  return height;
}

// A polygon is convex, so it holds the whole square when it holds the square's corners. They are tested a little
// beyond the square, and clear of the edges, for points whose square was worked out with some rounding.
std::optional<float> NavLocator::Covers(dtPolyRef polygon, size_t square) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* shape = nullptr;
  if (dtStatusFailed(m_tiles.Mesh().getTileAndPolyByRef(polygon, &tile, &shape))) return std::nullopt;
  const auto height = LevelHeight(*tile, *shape);
  if (!height) return std::nullopt;

  float corners[3 * DT_VERTS_PER_POLYGON];
  for (int i = 0; i < shape->vertCount; ++i) {
    std::copy_n(&tile->verts[3 * size_t{shape->verts[i]}], 3, &corners[3 * i]);
  }
  const Vec3& min = m_tiles.Min();
  const float left = min.x + static_cast<float>(square % m_columns) * kHintSquare - kCoverMargin;
  const float near = min.z + static_cast<float>(square / m_columns) * kHintSquare - kCoverMargin;
  const float side = kHintSquare + 2 * kCoverMargin;
  for (const Vec3 corner : {Vec3(left, 0, near), Vec3(left + side, 0, near), Vec3(left, 0, near + side),
                            Vec3(left + side, 0, near + side)}) {
    if (!dtPointInPolygon(&corner.x, corners, shape->vertCount)) return std::nullopt;
    for (int i = 0, previous = shape->vertCount - 1; i < shape->vertCount; previous = i++) {
      float along = 0.f;
      const float squared = dtDistancePtSegSqr2D(&corner.x, &corners[3 * previous], &corners[3 * i], along);
      if (squared < kCoverMargin * kCoverMargin) return std::nullopt;
    }
  }
  return height;
}

std::optional<NavPlace> NavLocator::Search(const Vec3& point, float reach) const {
  const Vec3 &min = m_tiles.Min(), &max = m_tiles.Max();
  // Detour visits every tile position in the box, so the box is first cut down to the ground.
  const Vec3 centre = glm::clamp(Vec3(point.x, min.y, point.z), min, max);
  const float side = std::min(reach, GroundDistance(min, max));
  const Vec3 extents{side, max.y - min.y + 1.f, side};

  struct Closest : dtPolyQuery {
    const dtNavMeshQuery* query = nullptr;
    Vec3 point{0.f};
    std::optional<NavPlace> best;

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
      for (int i = 0; i < count; ++i) {
        NavPlace place{polygons[i]};
        query->closestPointOnPoly(place.polygon, &point.x, &place.point.x, nullptr);
        if (!best || GroundDistance(place.point, point) < GroundDistance(best->point, point)) best = place;
      }
    }
  } closest;
  closest.query = &m_query;
  closest.point = {point.x, min.y, point.z};
  m_query.queryPolygons(&centre.x, &extents.x, &m_filter, &closest);
  return closest.best;
}

Vec3 NavLocator::Inset(const NavPlace& place) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  m_tiles.Mesh().getTileAndPolyByRefUnsafe(place.polygon, &tile, &polygon);
  Vec3 sum{0.f};
  for (int i = 0; i < polygon->vertCount; ++i) {
    const float* corner = &tile->verts[3 * static_cast<size_t>(polygon->verts[i])];
    sum += Vec3(corner[0], corner[1], corner[2]);
  }
  const Vec3 inwards = sum / static_cast<float>(polygon->vertCount) - place.point;
  return place.point + inwards * (kInset / std::max(glm::length(inwards), kInset));
}

}  // namespace emberwick::engine

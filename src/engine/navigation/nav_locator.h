// Finds the polygon of a navigation mesh under or near a point. Private to this folder.
#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/nav_tiles.h"

namespace emberwick::engine {

// A point together with the polygon that holds it.
struct NavPlace {
  dtPolyRef polygon = 0;
  Vec3 point{0.f};
};

// Remembers for each square of the ground the polygon last found there, which nearly always holds the next point too.
class NavLocator {
 public:
  NavLocator(const NavTiles& tiles, const dtNavMeshQuery& query);

  // The place straight above or below the point.
  std::optional<NavPlace> Under(const Vec3& point);

  // The place under the point, or else the nearest one within about `reach`, a hair inside its polygon.
  std::optional<NavPlace> Nearest(const Vec3& point, float reach);

  // Asks for the memory that a look at the point would read first, ahead of the look.
  void Prefetch(const Vec3& point) const;

  // The place's point, moved a hair towards the middle of its polygon.
  Vec3 Inset(const NavPlace& place) const;

  // After tiles were baked again, whose polygons the answers kept so far may name.
  void Forget();

 private:
  // What the polygon of a square told about a point on it. A crowd asks again about the points it was just given, and
  // many ask about the same few targets.
  struct Answer {
    uint32_t x = 0, z = 0;  // The bits of the point's ground coordinates.
    NavPlace place;
  };

  // A square of the ground, with the polygon last found on it.
  struct Square {
    dtPolyRef hint = 0;
    // Whether the hint was tested against the whole square, and then whether it covers all of it on level ground.
    bool tested = false;
    bool covered = false;
    // The height of the covering polygon.
    float level = 0.f;
  };

  Answer& AnswerFor(const Vec3& point);
  size_t AnswerIndex(const Vec3& point) const;
  std::optional<NavPlace> On(dtPolyRef polygon, const Vec3& point) const;
  // Whether every point of the square lies in the polygon, clear of its edges, at the height returned.
  std::optional<float> Covers(dtPolyRef polygon, size_t square) const;
  // The height of a polygon whose corners and detail all lie at one height.
  static std::optional<float> LevelHeight(const dtMeshTile& tile, const dtPoly& shape);
  std::optional<NavPlace> Search(const Vec3& point, float reach) const;

  const NavTiles& m_tiles;
  const dtNavMeshQuery& m_query;
  dtQueryFilter m_filter;
  size_t m_columns;
  std::vector<Square> m_squares;
  std::vector<Answer> m_answers;
};

}  // namespace emberwick::engine

// Converts between the cells of a scene's grid and the world's ground plane.
#pragma once

#include "engine/base/maths.h"
#include "framework/core/hex/grid_find_way.h"

namespace emberwick::framework {

class GameMapHelpers {
 public:
  static constexpr float SCENE_TILE_WIDTH = 5;
  static constexpr float SCENE_TILE_HEIGHT = 5;

  // The world x and z of the corner of cell (0, 0).
  static void SetOrigin(float x, float y) { s_origin = {x, y}; }

  // The world x and z of a cell's centre.
  static Vec2 LogicToWorld(float x, float y) { return glm::floor(Vec2(x, y)) * Tile() + s_origin + Tile() / 2.f; }

  // The cell under a world x and z.
  static GridPoint WorldToLogic(Vec2 pos) {
    const Vec2 cell = (pos - s_origin) / Tile();
    return {FloorToInt(cell.x), FloorToInt(cell.y)};
  }

 private:
  static Vec2 Tile() { return {SCENE_TILE_WIDTH, SCENE_TILE_HEIGHT}; }

  static inline Vec2 s_origin{0.f};
};

}  // namespace emberwick::framework

// Flat ground, the paths and patches on it, and places for props that keep clear of them and of each other.
#pragma once

#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/meshes/mesh.h"

namespace emberwick::engine {

// Points are (x, z).
class Landscape {
 public:
  // Facets about `cell` across, whose colour drifts through `colors` over distances of about `drift`.
  Mesh Ground(Rect area, float cell, std::span<const Color> colors, float drift);
  // A ribbon that curves through the points. Each path or patch lies over the earlier ones.
  Mesh Path(std::span<const Vec2> points, float width, Color color, Color edge);
  Mesh Patch(Vec2 centre, Vec2 size, float roughness, Color color, Color edge);
  // Rings of flagstones, above every path and patch. `worn` is the share that is missing from the outermost ring.
  Mesh Paving(Vec2 centre, float radius, float stone, std::span<const Color> colors, float worn);

  // Keeps scattered props out of a circle.
  void Reserve(Vec2 centre, float radius) { m_taken.push_back({centre, radius}); }
  // Reserves up to `count` free circles within `area` and outside `hole`, and gives their centres.
  std::vector<Vec2> Scatter(int count, Rect area, Rect hole, float radius);

  // The same text always builds the same mesh.
  Random& Chance() { return m_random; }

 private:
  struct Circle {
    Vec2 centre;
    float radius;
  };
  struct Strand {
    std::vector<Vec2> points;
    Color color;
    bool isEdge = false;  // Edges lie beneath every middle, so that paths run into each other.
  };

  // Joins neighbouring strands, which have as many points each, into one layer above the last.
  Mesh Weave(const std::vector<Strand>& strands);

  Random m_random{1};
  std::vector<Circle> m_taken;
  int m_layers = 0;
};

}  // namespace emberwick::engine

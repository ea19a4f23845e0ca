/*
 * Builds the flat meshes of a landscape and finds free places for props on it. Paths and patches
 * are made of strands that Weave fills in with triangles, each call on the next layer up, while
 * paving lies above them all. Path, Patch and Paving reserve the room they take, so Scatter should
 * come after them. The methods draw from one shared m_random, so changing the order of calls
 * changes what each of them makes.
 */
#include "engine/render/shapes/landscape.h"

#include <algorithm>

#include "engine/render/color_bytes.h"
#include "engine/render/shapes/finish.h"

namespace emberwick::engine {
namespace {

constexpr float kLayerHeight = 0.001f;
constexpr int kMaxLayers = 24;       // Keeps them all beneath the blob shadows.
constexpr float kStrandStep = 0.9f;  // Lamps light vertices, so they must not lie far apart.
constexpr float kEdgeWidth = 0.3f;
constexpr float kMottle = 0.022f;
// The highest strand lies at 24 + 24 layers, or 0.048, so paving at 0.051 clears it.
constexpr float kPavingHeight = kLayerHeight * (2 * kMaxLayers + 3);
constexpr float kJoint = 0.05f;  // The share of a paving stone that each of its edges gives up.
constexpr int kTriesPerProp = 12;

// Smooth, between 0 and 1, changing over about one unit.
float Noise(Vec2 point) {
  const Vec2 cell = glm::floor(point);
  const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
  // Each value is seeded by its grid corner alone, so neighbouring cells agree along their border,
  // and the same point gives the same noise without drawing from m_random.
  const auto at = [&](int dx, int dy) {
    return Random(static_cast<uint64_t>((ToInt<int64_t>(cell.x) + dx) * 7919 + (ToInt<int64_t>(cell.y) + dy) * 104729))
        .Value();
  };
  return Lerp(Lerp(at(0, 0), at(1, 0), blend.x), Lerp(at(0, 1), at(1, 1), blend.x), blend.y);
}

Color Mottled(Color color, Random& random) {
  // One factor for all three channels changes the brightness and keeps the hue.
  const float shade = 1 + random.Range(-kMottle, kMottle);
  return color * Color{shade, shade, shade};
}

// In whichever order makes it face up.
void AddFlatTriangle(Mesh& mesh, std::array<Vec2, 3> corners, float height, Color color) {
  const Vec2 u = corners[1] - corners[0], v = corners[2] - corners[0];
  // The tested value is the y of the cross product of the two edges, so a negative one means that
  // the triangle faces down.
  if (u.y * v.x - u.x * v.y < 0) std::swap(corners[1], corners[2]);
  for (const Vec2 corner : corners) {
    mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(MakeVertex({corner.x, height, corner.y}, kUp, color));
  }
}

// A smooth curve through all the points, of which there must be at least one. Each stretch is a
// cubic Bézier whose handles follow the neighbouring points, with an end point standing in for its
// missing neighbour.
std::vector<Vec2> CurveThrough(std::span<const Vec2> points) {
  std::vector<Vec2> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 2, points.size() - 1)];
    // A stretch of 2 units gets 3 steps. A repeated point gets none, which also avoids dividing by
    // zero.
    const int steps = CeilToInt(glm::distance(points[i], points[i + 1]) / kStrandStep);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps, u = 1 - t;
      const Vec2 leaving = points[i] + (points[i + 1] - before) / 6.f;
      const Vec2 arriving = points[i + 1] - (after - points[i]) / 6.f;
      curve.push_back(u * u * (u * points[i] + 3 * t * leaving) + t * t * (3 * u * arriving + t * points[i + 1]));
    }
  }
  // The steps stop short of t = 1, where the next stretch begins, so the very last point is added
  // here.
  curve.push_back(points.back());
  return curve;
}

}  // namespace

Mesh Landscape::Ground(Rect area, float cell, std::span<const Color> colors, float drift) {
  // Rounding up may reach past the area: 10 units in cells of 3 make 4 columns, 12 units wide.
  const int columns = CeilToInt(area.Width() / cell), rows = CeilToInt(area.Height() / cell);
  std::vector<Vec2> grid;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // A point strays at most 0.3 of a cell, so neighbours in a row keep at least 0.4 between
      // them and never swap places.
      grid.push_back(area.min + (Vec2(column, row) + m_random.InsideUnitCircle() * 0.3f) * cell);
    }
  }
  Mesh mesh;
  const auto addFacet = [&](size_t a, size_t b, size_t c) {
    // The corners' average, measured in units of `drift`: a larger drift makes broader patches of
    // colour.
    const Vec2 place = (grid[a] + grid[b] + grid[c]) / (3 * drift);
    const float level = glm::smoothstep(0.2f, 0.8f, Noise(place) * 0.7f + Noise(place * 2.7f) * 0.3f);
    AddFlatTriangle(mesh, {grid[a], grid[b], grid[c]}, 0, Mottled(Gradient(colors, level), m_random));
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const size_t near = row * (columns + 1) + column, far = near + columns + 1;
      // The diagonal flips from cell to cell, so that the facets show no common slant.
      const bool rising = (row + column) % 2 == 0;
      addFacet(near, near + 1, rising ? far + 1 : far);
      addFacet(far, far + 1, rising ? near : near + 1);
    }
  }
  return mesh;
}

// Fills the band between each strand and the next in the first one's colour, so the last strand
// only closes the shape. All strands need equally many points.
Mesh Landscape::Weave(const std::vector<Strand>& strands) {
  // The first call lies at 0.001, the 24th at 0.024, and the 25th starts over at 0.001.
  const float height = kLayerHeight * (1 + m_layers++ % kMaxLayers);
  Mesh mesh;
  for (size_t s = 0; s + 1 < strands.size(); ++s) {
    const std::vector<Vec2>&a = strands[s].points, &b = strands[s + 1].points;
    // Inner bands rise above every edge band, so where two paths cross, neither one's edge cuts
    // through the other.
    const float lift = strands[s].isEdge ? 0 : kLayerHeight * kMaxLayers;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
      AddFlatTriangle(mesh, {a[i], a[i + 1], b[i]}, height + lift, Mottled(strands[s].color, m_random));
      AddFlatTriangle(mesh, {b[i], a[i + 1], b[i + 1]}, height + lift, Mottled(strands[s].color, m_random));
    }
  }
  return mesh;
}

Mesh Landscape::Path(std::span<const Vec2> points, float width, Color color, Color edge) {
  const std::vector<Vec2> curve = CurveThrough(points);
  std::vector<Strand> strands{{{}, edge, true}, {{}, color}, {{}, color}, {{}, edge, true}, {}};
  for (size_t i = 0; i < curve.size(); ++i) {
    const Vec2 along = Normalized(curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1]);
    // A path 4 wide reaches between 1.8 and 2.2 to each side, drawn anew at each point of the
    // curve.
    const auto reach = [&] { return width * m_random.Range(0.45f, 0.55f); };
    const float left = -reach(), right = reach();
    const std::array offsets{left - kEdgeWidth, left, left + right, right, right + kEdgeWidth};
    for (size_t s = 0; s < strands.size(); ++s) {
      strands[s].points.push_back(curve[i] + Vec2(along.y, -along.x) * offsets[s]);
    }
    Reserve(curve[i], width / 2);
  }
  return Weave(strands);
}

Mesh Landscape::Patch(Vec2 centre, Vec2 size, float roughness, Color color, Color edge) {
  const float radius = std::max(size.x, size.y) / 2;
  const int sides = std::max(CeilToInt(2 * kPi * radius / kStrandStep), 18);
  // A radius of 3 gives 21 sides and 3 rings. That makes 5 strands: three in the main colour, the
  // edge's, which starts at the rim, and the outermost, which closes it.
  const int rings = CeilToInt(radius / (1.5f * kStrandStep));
  std::vector<Strand> strands(rings + 2, {{}, color});
  strands[rings] = {{}, edge, true};
  for (int i = 0; i < sides; ++i) {
    const Vec2 outwards(std::sin(2 * kPi * i / sides), std::cos(2 * kPi * i / sides));
    // The noise is taken along a circle, so the rim meets itself without a jump. A roughness of
    // 0.4 puts it between 0.3 and 0.7 of the size from the centre.
    const Vec2 rim = outwards * size * (0.5f + roughness * (Noise(centre + outwards * 1.6f) - 0.5f));
    for (int ring = 0; ring <= rings; ++ring) {
      strands[ring].points.push_back(centre + rim * (static_cast<float>(ring) / rings));
    }
    strands.back().points.push_back(centre + rim + outwards * kEdgeWidth);
  }
  // Repeating the first point closes the ring.
  for (Strand& strand : strands) strand.points.push_back(strand.points.front());
  Reserve(centre, radius);
  return Weave(strands);
}

Mesh Landscape::Paving(Vec2 centre, float radius, float stone, std::span<const Color> colors, float worn) {
  Mesh mesh;
  const int rings = CeilToInt(radius / stone);
  // Whole rings fill the radius exactly: a radius of 3 with stones of 0.8 gives 4 rings, each 0.75
  // wide.
  const float width = radius / rings;
  for (int ring = 0; ring < rings; ++ring) {
    const int stones = 5 * (ring + 1);
    // Each ring starts at its own angle, so the joints do not line up.
    const float start = m_random.Value();
    const auto corner = [&](int number, float side, float reach) {
      const float angle = 2 * kPi * (start + (number + 0.5f + side * (0.5f - kJoint)) / stones);
      return centre + (Vec2(std::sin(angle), std::cos(angle)) * reach + m_random.InsideUnitCircle() * kJoint) * width;
    };
    const float inner = ring + kJoint, outer = ring + 1 - kJoint;
    for (int i = 0; i < stones; ++i) {
      // Stones go missing more often further out: with `worn` at 0.4 and 4 rings, the chances are
      // 0.1, 0.2, 0.3 and 0.4.
      if (m_random.Value() < worn * (ring + 1) / rings) continue;
      const Vec2 a = corner(i, -1, inner), b = corner(i, 1, inner), c = corner(i, 1, outer), d = corner(i, -1, outer);
      const Color color = Gradient(colors, m_random.Value());
      AddFlatTriangle(mesh, {a, b, c}, kPavingHeight, color);
      AddFlatTriangle(mesh, {a, c, d}, kPavingHeight, color);
    }
  }
  Reserve(centre, radius);
  return mesh;
}

// Gives fewer than `count` places when the tries run out, 60 of them for 5 props, so a crowded
// area cannot hold it up forever. Each place found is reserved at once and so keeps the next ones
// away.
std::vector<Vec2> Landscape::Scatter(int count, Rect area, Rect hole, float radius) {
  std::vector<Vec2> places;
  for (int tries = count * kTriesPerProp; tries > 0 && std::ssize(places) < count; --tries) {
    const Vec2 place{m_random.Range(area.min.x, area.max.x), m_random.Range(area.min.y, area.max.y)};
    const auto crowds = [&](const Circle& taken) {
      const float dx = taken.centre.x - place.x, dz = taken.centre.y - place.y, apart = taken.radius + radius;
      // Comparing squares spares a root; circles that just touch are allowed.
      return dx * dx + dz * dz < apart * apart;
    };
    // The hole is tested against the middle of the prop only, so its radius may reach in.
    if (hole.Contains(place) || std::ranges::any_of(m_taken, crowds)) continue;
    Reserve(place, radius);
    places.push_back(place);
  }
  return places;
}

}  // namespace emberwick::engine

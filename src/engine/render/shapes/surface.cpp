#include "engine/render/shapes/surface.h"

#include <algorithm>
#include <numeric>

namespace emberwick::engine {
namespace {

using Ring = std::vector<Vec3>;

uint32_t Weld(Surface& surface, Vec3 point) {
  const auto same = std::ranges::find_if(surface.points, [&](Vec3 old) { return SqrLength(old - point) < 1e-10f; });
  if (same != surface.points.end()) return static_cast<uint32_t>(same - surface.points.begin());
  surface.points.push_back(point);
  return static_cast<uint32_t>(surface.points.size() - 1);
}

void AddFace(Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
  if (a != b && b != c && c != a) surface.faces.push_back({a, b, c});
}

void TurnOutwards(Surface& surface) {
  float volume = 0;
  for (const auto& [a, b, c] : surface.faces) {
    volume += glm::dot(surface.points[a], glm::cross(surface.points[b], surface.points[c]));
  }
  if (volume >= 0) return;
  for (auto& face : surface.faces) std::swap(face[1], face[2]);
}

// Skins a stack of rings with as many points each, and closes the ends, which must be convex.
Surface Loft(const std::vector<Ring>& rings) {
  Surface surface;
  std::vector<std::vector<uint32_t>> corners;
  for (const Ring& ring : rings) {
    std::vector<uint32_t>& row = corners.emplace_back();
    for (const Vec3 point : ring) row.push_back(Weld(surface, point));
  }
  const size_t sides = rings.front().size();
  for (size_t level = 0; level + 1 < corners.size(); ++level) {
    const auto &low = corners[level], &high = corners[level + 1];
    for (size_t i = 0, next = 1; i < sides; ++i, next = (i + 1) % sides) {
      AddFace(surface, low[i], low[next], high[next]);
      AddFace(surface, low[i], high[next], high[i]);
    }
  }
  for (size_t i = 1; i + 1 < sides && corners.front() != corners.back(); ++i) {
    AddFace(surface, corners.front()[0], corners.front()[i + 1], corners.front()[i]);
    AddFace(surface, corners.back()[0], corners.back()[i], corners.back()[i + 1]);
  }
  TurnOutwards(surface);
  return surface;
}

// Facets that are meant to be seen, and shapes of three or four sides, stay as they are at any detail.
int Sides(const Outline& line, int fallback, int detail) {
  const int sides = line.Get("sides", fallback);
  if (sides < 3 || sides > 64) line.Fail("sides must be from 3 to 64");
  return sides < 5 || line.HasWord("flat") ? sides : sides * detail;
}

// Spins (radius, height) pairs about the y axis, with a flat side to the front.
Surface Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  for (const Vec2 step : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const float angle = (i + 0.5f) * 2 * kPi / sides;
      ring.emplace_back(std::sin(angle) * step.x, step.y, std::cos(angle) * step.x);
    }
  }
  return Loft(rings);
}

Surface Ball(int sides, bool half) {
  const int steps = std::max(half ? (sides + 2) / 3 : (sides * 2 + 1) / 3, 2);
  std::vector<Vec2> profile;
  for (int i = steps; i >= 0; --i) {
    const float fromTop = (half ? kPi / 2 : kPi) * i / steps;
    profile.emplace_back(std::sin(fromTop) / 2, half ? std::cos(fromTop) - 0.5f : std::cos(fromTop) / 2);
  }
  return Lathe(profile, sides);
}

// The bevel is in the model's units, so that it is as wide along every edge of a long box.
Surface Box(const Outline& line) {
  const float bevel = line.Get("bevel", 0.f);
  const Vec3 inner = 0.5f - glm::min(bevel / glm::abs(line.Get("size", kOne)), Vec3(0.5f));
  const auto square = [&](float y) {
    Ring ring;
    for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      ring.insert(ring.end(), 2, {side.x * inner.x, y, side.y * inner.z});
    }
    return ring;
  };
  const auto octagon = [&](float y) {
    return Ring{{inner.x, y, 0.5f},   {0.5f, y, inner.z},   {0.5f, y, -inner.z}, {inner.x, y, -0.5f},
                {-inner.x, y, -0.5f}, {-0.5f, y, -inner.z}, {-0.5f, y, inner.z}, {-inner.x, y, 0.5f}};
  };
  return Loft({square(-0.5f), octagon(-inner.y), octagon(inner.y), square(0.5f)});
}

// Lies flat. An arc starts at the front and reaches as far to either side.
Surface Torus(const Outline& line, int detail) {
  const int tubeSides = 4 * detail;
  const int sides = Sides(line, 10, detail);
  const float tube = line.Get("tube", 0.2f) / 2;
  const float arc = line.Get("arc", 360.f) * kDegToRad;
  std::vector<Ring> rings;
  for (int i = 0; i <= sides; ++i) {
    const float along = arc * (static_cast<float>(i) / sides - 0.5f);
    const Vec3 outwards(std::sin(along), 0, std::cos(along));
    Ring& ring = rings.emplace_back();
    for (int k = 0; k < tubeSides; ++k) {
      const float around = 2 * kPi * k / tubeSides;
      ring.push_back(outwards * (0.5f - tube + tube * std::cos(around)) + kUp * tube * std::sin(around));
    }
  }
  return Loft(rings);
}

std::vector<Vec2> Points(const Outline& line, size_t least) {
  auto points = line.Get<std::vector<Vec2>>("points");
  if (points.size() < least) line.Fail("too few points");
  return points;
}

// An outline in the xy plane, given depth. Each face fans out from the middle of the points, so all must see it.
Surface Plate(const Outline& line, bool sharp) {
  const std::vector<Vec2> points = Points(line, 3);
  const Vec2 middle = std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
  const float half = line.Get("depth", 0.06f) / 2;
  const auto edge = [&](float z) {
    Ring ring;
    for (const Vec2 point : points) ring.emplace_back(point, sharp ? 0 : z);
    return ring;
  };
  return Loft({Ring(points.size(), {middle, -half}), edge(-half), edge(half), Ring(points.size(), {middle, half})});
}

}  // namespace

std::optional<Surface> MakePrimitive(const Outline& line, int detail) {
  const std::string_view kind = line.Word(0);
  if (kind == "box") return Box(line);
  if (kind == "ball" || kind == "dome") return Ball(Sides(line, 8, detail), kind == "dome");
  if (kind == "cylinder") return Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, Sides(line, 8, detail));
  if (kind == "cone") return Lathe({{0.5f, -0.5f}, {0, 0.5f}}, Sides(line, 6, detail));
  if (kind == "lathe") return Lathe(Points(line, 2), Sides(line, 8, detail));
  if (kind == "torus") return Torus(line, detail);
  if (kind == "plate" || kind == "blade") return Plate(line, kind == "blade");
  return std::nullopt;
}

}  // namespace emberwick::engine

// The bare geometry of the primitives that models are put together from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/outline.h"

namespace emberwick::engine {

// Triangles that share their corners, without colours or normals.
struct Surface {
  std::vector<Vec3> points;
  std::vector<std::array<uint32_t, 3>> faces;  // Clockwise seen from outside.
};

// The primitive that a line names, centred on the origin and one unit across; nothing for any other line.
std::optional<Surface> MakePrimitive(const Outline& line, int detail = 1);

}  // namespace emberwick::engine

/*
 * Sums ambient, key and rim light on a colour, then mixes back to the unlit colour by glow.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/render/color_bytes.h"

namespace emberwick::engine {

Vec3 Lighting::Shade(Vec3 color, float glow, Vec3 normal, Vec3 toEye) const {
  // A surface edge on to the key light still gets 0.15 of it.
  const float facing = std::max(glm::dot(normal, glm::normalize(toKey)) * 0.85f + 0.15f, 0.f);
  const Vec3 light = glm::mix(Rgb(ground), Rgb(sky), normal.y * 0.5f + 0.5f) + Rgb(key) * facing;
  const float edge = 1 - std::abs(glm::dot(normal, toEye));
  return glm::mix(color * light + Rgb(rim) * (edge * edge * edge) * (color + 0.3f), color, glow);
}

}  // namespace emberwick::engine

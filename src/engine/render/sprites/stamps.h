// The white shapes that particles, glows and shadows are made of. They are computed, and share one texture.
#pragma once

#include <cstdint>

#include "engine/base/values.h"
#include "engine/render/sprites/sprite.h"

namespace emberwick::engine {

enum class Stamp : uint8_t {
  Glow,
  Shade,
  Disc,
  Ring,
  Area,
  Lane,
  Star,
  Shard,
  Puff,
  Slash,
  Flame,
  Cross,
  Beam,
  Square
};

EnumNames<Stamp> NamesOf(Stamp);

const Sprite& StampSprite(Stamp stamp);

}  // namespace emberwick::engine

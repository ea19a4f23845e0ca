// A named rectangle of a texture.
#pragma once

#include <memory>
#include <string>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace emberwick::engine {

// The edges that keep their size when a sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
  // The texture coordinates of a point of the sprite, from (0, 0) at its bottom left to (1, 1) at its top right.
  Vec2 UvAt(Vec2 point) const {
    return {uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * point.x,
            uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * point.y};
  }

  std::string name;
  TexturePtr texture;
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{1, 1};
  Vec2 size{0, 0};      // As drawn by its author, in canvas units; the atlas may hold it at another scale.
  SpriteBorder border;  // In the units of `size`.
  // Opaque white at every texel that drawing it may sample, its padding in the atlas included: its colour alone draws
  // it, pixel for pixel, without sampling the texture.
  bool plain = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace emberwick::engine

// One drawn picture on its way into an atlas.
#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace emberwick::content {

struct Picture {
  std::string name;
  engine::Bitmap bitmap;
  engine::SpriteBorder border{};
};

}  // namespace emberwick::content

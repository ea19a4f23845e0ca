// One drawn picture on its way into an atlas.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprites/sprite.h"

namespace emberwick::content {

struct Picture {
  std::string name;
  engine::Bitmap bitmap;
  engine::SpriteBorder border{};
};

struct PictureSource {
  std::filesystem::path path;
  std::string inputs;  // Everything that the pictures depend on.
  std::function<std::vector<Picture>()> draw;
};

}  // namespace emberwick::content

// Packs pictures onto as few pages as will hold them.
#pragma once

#include <span>
#include <vector>

#include "content/pictures/picture.h"

namespace emberwick::content {

struct PackedAtlas {
  struct Place {
    int page = 0;
    int x = 0;  // Of the picture's top left corner.
    int y = 0;
  };

  std::vector<engine::Bitmap> pages;
  std::vector<Place> places;  // In the order of the pictures.
};

// Each picture is ringed with copies of its edge, so that filtering never mixes in a neighbour.
PackedAtlas PackAtlas(std::span<const Picture> pictures);

}  // namespace emberwick::content

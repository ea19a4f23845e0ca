// The size of the picture that the player sees.
#pragma once

#include "engine/base/maths.h"

namespace emberwick::engine {

// In pixels. A window keeps it up to date; without one it is whatever was last set. It belongs to the world.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static void SetSize(int width, int height);
};

}  // namespace emberwick::engine

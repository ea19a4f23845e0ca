// The size of the picture that the player sees.
#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace emberwick::engine {

// In pixels. A window keeps it up to date; without one it is whatever was last set. It belongs to the world.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static void SetSize(int width, int height);

  struct Mode {
    int width;
    int height;
    bool fullScreen;
  };
  // The window, if there is one, takes the request up with its next events.
  static void RequestMode(Mode mode);
  static std::optional<Mode> TakeRequestedMode();
};

}  // namespace emberwick::engine

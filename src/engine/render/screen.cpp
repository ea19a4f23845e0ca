/*
 * Keeps the screen's size as a service of the current world, 540 by 960 until it is set.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

struct ScreenSize : Object {
  int width = 540;
  int height = 960;
};

ScreenSize& Current() { return World::Current().Service<ScreenSize>(); }

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
Vec2 Screen::Size() { return {Width(), Height()}; }

void Screen::SetSize(int width, int height) {
  // No side falls below 1, so dividing by one stays defined.
  Current().width = std::max(width, 1);
  Current().height = std::max(height, 1);
}

}  // namespace emberwick::engine

/*
 * Keeps the screen's size and a pending mode request in a service of the current world, so both go
 * with that world.
 */
#include "engine/render/display/screen.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

struct ScreenSize : Object {
  int width = 540;
  int height = 960;
  std::optional<Screen::Mode> requested;
};

ScreenSize& Current() { return World::Current().Service<ScreenSize>(); }

}  // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }
Vec2 Screen::Size() { return {Width(), Height()}; }

void Screen::SetSize(int width, int height) {
  // At least one pixel, as Camera divides by the height.
  Current().width = std::max(width, 1);
  Current().height = std::max(height, 1);
}

void Screen::RequestMode(Mode mode) { Current().requested = mode; }

// Taking the request empties it, so one request is carried out once.
std::optional<Screen::Mode> Screen::TakeRequestedMode() { return std::exchange(Current().requested, std::nullopt); }

}  // namespace emberwick::engine

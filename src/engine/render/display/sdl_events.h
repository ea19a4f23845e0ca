// Turns the window system's events into the engine's.
#pragma once

#include <optional>

#include "engine/render/display/input.h"

union SDL_Event;

namespace emberwick::engine {

// `pixelsPerPoint` is above 1 on dense displays, whose windows are measured in larger units than their pixels.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, float pixelsPerPoint, float screenHeight);

}  // namespace emberwick::engine

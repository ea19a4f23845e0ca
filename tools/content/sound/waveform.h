// A picture of a sound, for whoever is writing its recipe.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/bitmap.h"

namespace emberwick::content {

// The whole sound from left to right, with full loudness at the picture's edges and a line at every second.
engine::Bitmap DrawWaveform(std::span<const int16_t> samples, int sampleRate);

}  // namespace emberwick::content

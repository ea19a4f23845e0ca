// Reads sound recipes; docs/sounds.md describes them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "content/sound/synthesiser.h"

namespace emberwick::content {

using Band = std::map<std::string, Instrument, std::less<>>;

// Both throw ContentError.
void ReadInstruments(std::string_view text, Band& band);
Score ReadRecipe(std::string_view text, Band band);

}  // namespace emberwick::content

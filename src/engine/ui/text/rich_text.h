// Turns text with tags into styled characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace emberwick::engine {

struct StyledChar {
  char32_t character = 0;
  std::optional<Color> color{};  // The text's own colour when empty.
  bool bold = false;
  int sprite = -1;  // From 0 up: an inline picture in place of the character.
};

// Knows <color=#RRGGBB[AA]>, <color="red">, <#rrggbb>, </color>, <b>, </b>, <br> and <sprite=N>. A tag left open lasts
// to the end, a stray closing tag is dropped, and anything else in angle brackets is ordinary text.
std::vector<StyledChar> ParseRichText(std::string_view text);
std::vector<StyledChar> ParsePlainText(std::string_view text);

}  // namespace emberwick::engine

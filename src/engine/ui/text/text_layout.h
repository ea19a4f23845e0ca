// Breaks styled characters into lines and places them in a box.
#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace emberwick::engine {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 1;  // Below the top of the line.
constexpr float kInlineSpriteWidth = 0.9f;
constexpr float kInlineSpriteHeight = 1.2f;

struct TextStyle {
  float fontSize = 36;
  float lineSpacing = 1;
  bool bold = true;
  bool wrap = true;
  Vec2 alignment{0.5f, 0.5f};  // (0, 0) is the bottom left of the box, (1, 1) the top right.
};

struct TextLayout {
  // The pen on the baseline, from the box's bottom left: one for each character, and one for the end of the text.
  std::vector<Vec2> pens;
  Vec2 size{0, 0};
  float fontSize = 0;
  bool splitsWord = false;  // A word was wider than the box.
};

FontWeight WeightOf(const StyledChar& character, const TextStyle& style);

// Lines break at spaces and between CJK characters, but not before a closing mark or after an opening one.
TextLayout LayOutText(std::span<const StyledChar> text, const TextStyle& style, Vec2 box);
// The size of that layout, for less than the layout costs.
Vec2 MeasureText(std::span<const StyledChar> text, const TextStyle& style, Vec2 box);
// The same, at the largest size from the style's down to `minFontSize` at which the text stays in the box.
TextLayout FitText(std::span<const StyledChar> text, TextStyle style, Vec2 box, float minFontSize);

}  // namespace emberwick::engine

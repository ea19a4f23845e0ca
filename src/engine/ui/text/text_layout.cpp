#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

namespace emberwick::engine {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）】》」』…％,.!?:;)]%";
constexpr std::u32string_view kNeverEndsLine = U"（【《「『([";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kSlack = 0.01f;  // So that a box made exactly as wide as its text does not wrap by a rounding error.
constexpr float kShrinkStep = 0.94f;

struct Line {
  size_t end = 0;  // One past its last character, trailing spaces and line feed included.
  float width = 0;
  bool splitsWord = false;
};

float Advance(const StyledChar& styled, const TextStyle& style) {
  if (styled.sprite >= 0) return kInlineSpriteWidth * style.fontSize;
  if (styled.character < U' ') return 0;
  return GlyphAdvance(styled.character, WeightOf(styled, style)) * style.fontSize;
}

bool CanBreakBetween(const StyledChar& before, const StyledChar& after) {
  if (after.character == U' ') return false;
  if (before.character == U' ') return true;
  // Where neither is ideographic, only a space breaks a line.
  if (before.character < kFirstIdeographic && after.character < kFirstIdeographic) return false;
  if (kNeverStartsLine.find(after.character) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before.character) != std::u32string_view::npos) return false;
  return before.character >= kFirstIdeographic || after.character >= kFirstIdeographic;
}

Line TakeLine(std::span<const StyledChar> text, size_t begin, const TextStyle& style, float maxWidth) {
  std::optional<Line> lastBreak;
  float pen = 0;
  float inked = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i].character == U'\n') return {i + 1, inked};
    if (i > begin && CanBreakBetween(text[i - 1], text[i])) lastBreak = Line{i, inked};
    pen += Advance(text[i], style);
    if (text[i].character == U' ') continue;
    if (style.wrap && i > begin && pen > maxWidth + kSlack) return lastBreak.value_or(Line{i, inked, true});
    inked = pen;
  }
  return {text.size(), inked};
}

// Breaks the text into lines that fit the box, and hands each to `onLine` with the height of its baseline. Gives the
// size of the whole text.
template <class OnLine>
Vec2 BreakLines(std::span<const StyledChar> text, const TextStyle& style, Vec2 box, bool& splitsWord, OnLine onLine) {
  const float lineStep = kLineHeight * style.lineSpacing * style.fontSize;
  Vec2 size(0, 0);
  float baseline = -kBaseline * style.fontSize;
  for (size_t next = 0;; baseline -= lineStep) {
    const Line line = TakeLine(text, next, style, box.x);
    const bool endsInLineFeed = line.end > next && text[line.end - 1].character == U'\n';
    size.x = std::max(size.x, line.width);
    splitsWord |= line.splitsWord;
    onLine(next, line, baseline);
    next = line.end;
    if (next == text.size() && !endsInLineFeed) break;
  }
  size.y = (kLineHeight - kBaseline) * style.fontSize - baseline;
  return size;
}

}  // namespace

FontWeight WeightOf(const StyledChar& character, const TextStyle& style) {
  return static_cast<FontWeight>(int{style.bold} + int{character.bold});
}

TextLayout LayOutText(std::span<const StyledChar> text, const TextStyle& style, Vec2 box) {
  TextLayout layout;
  layout.fontSize = style.fontSize;
  layout.pens.reserve(text.size() + 1);
  Vec2 pen;
  layout.size = BreakLines(text, style, box, layout.splitsWord, [&](size_t begin, const Line& line, float baseline) {
    pen = {(box.x - line.width) * style.alignment.x, baseline};
    for (size_t i = begin; i < line.end; ++i) {
      layout.pens.push_back(pen);
      pen.x += Advance(text[i], style);
    }
  });
  layout.pens.push_back(pen);

  const float top = layout.size.y + (box.y - layout.size.y) * style.alignment.y;
  for (Vec2& placed : layout.pens) placed.y += top;
  return layout;
}

Vec2 MeasureText(std::span<const StyledChar> text, const TextStyle& style, Vec2 box) {
  bool splitsWord = false;
  return BreakLines(text, style, box, splitsWord, [](size_t, const Line&, float) {});
}

TextLayout FitText(std::span<const StyledChar> text, TextStyle style, Vec2 box, float minFontSize) {
  while (true) {
    TextLayout layout = LayOutText(text, style, box);
    // The room above the first line and below the last holds no ink, and may stick out.
    const float inkHeight = layout.size.y - (kLineHeight - 1) * style.fontSize;
    const bool fits = !layout.splitsWord && layout.size.x <= box.x + kSlack && inkHeight <= box.y + kSlack;
    if (fits || style.fontSize <= minFontSize) return layout;
    style.fontSize = std::max(minFontSize, style.fontSize * kShrinkStep);
  }
}

}  // namespace emberwick::engine

/*
 * Checks the parsing of rich text and the breaking, measuring and fitting of lines. Two helpers
 * turn results into short strings: one shows the style of each parsed character, the other where
 * lines start. Both go through the parser first, as layout takes parsed characters and not raw
 * text.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/ui/text/text_layout.h"

namespace emberwick::engine {
namespace {

// Marks red as r, any other colour as c, bold as b and a sprite as its number.
std::string Marks(std::string_view text) {
  std::string marks;
  for (const StyledChar& one : ParseRichText(text)) {
    if (one.sprite >= 0) {
      marks += std::to_string(one.sprite);
    } else {
      // Bold hides the colour, so a case cannot show both for one character.
      marks += one.bold ? 'b' : !one.color ? '.' : one.color->r > 0.9f ? 'r' : 'c';
    }
  }
  return marks;
}

// The text with a bar wherever a new line starts.
std::string Lines(std::string_view text, float width) {
  const auto characters = ParseRichText(text);
  const TextLayout layout = LayOutText(characters, {.fontSize = 10}, {width, 0});
  std::u32string lines;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (i > 0 && layout.pens[i].y != layout.pens[i - 1].y) lines += U'|';
    lines += characters[i].character;
  }
  return EncodeUtf8(lines);
}

TEST(RichText, ReadsTagsAndKeepsWhatIsNone) {
  // Closing a colour returns to the one around it. A closing tag with no opening one vanishes,
  // while text that is no tag stays, character by character.
  const std::pair<const char*, const char*> cases[] = {
      {"a<color=#FF0000>b<#00ff00>c</color>d</color>e", ".rcr."},
      {"<color=\"red\">金币", "rr"},
      {"</color></b>a<b>b", ".b"},
      {"<sprite=1><sprite=0>", "10"},
      {"1<2<b>3", "...b"},
      {"<#12>a<", "......."},
  };
  for (const auto& [text, marks] : cases) EXPECT_EQ(Marks(text), marks) << text;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
  EXPECT_EQ(Lines("one two three", 45), "one two |three");
  // Three characters of 10 fit, but a full stop may not start a line, so it takes the one before
  // it along.
  EXPECT_EQ(Lines("一二三。四", 30), "一二|三。四");
  EXPECT_EQ(Lines("一二（三）", 30), "一二|（三）");
  EXPECT_EQ(Lines("a\n\nb", 100), "a\n|\n|b");
  EXPECT_EQ(Lines("WW", 1), "W|W");
}

TEST(TextLayout, MeasuresTheSizeThatItLaysOut) {
  const std::pair<const char*, float> cases[] = {
      {"", 100},       {"1234567890", 0}, {"one two three", 45}, {"一二三。四", 30},
      {"a\n\nb", 100}, {"WW", 1},         {"tail\n", 100},
  };
  for (const auto& [text, width] : cases) {
    const auto characters = ParseRichText(text);
    for (const bool wrap : {true, false}) {
      const TextStyle style{.fontSize = 10, .lineSpacing = 1.5f, .wrap = wrap};
      EXPECT_EQ(MeasureText(characters, style, {width, 40}), LayOutText(characters, style, {width, 40}).size)
          << text << (wrap ? " wrapped" : " in one line");
    }
  }
}

TEST(TextLayout, ShrinksUntilTheTextIsInsideItsBox) {
  const auto word = ParseRichText("Unbreakable");
  EXPECT_EQ(FitText(word, {.fontSize = 48}, {400, 60}, 20).fontSize, 48);
  // The height would allow a split word, so only the ban on splitting shrinks it; the lower bound
  // on the width catches shrinking too far.
  const TextLayout narrow = FitText(word, {.fontSize = 48}, {200, 300}, 20);
  EXPECT_FALSE(narrow.splitsWord);
  EXPECT_LE(narrow.size.x, 200);
  EXPECT_GT(narrow.size.x, 180);
  // Nothing fits an empty box, so the smallest size is the result.
  EXPECT_EQ(FitText(word, {.fontSize = 48}, {0, 0}, 20).fontSize, 20);
}

}  // namespace
}  // namespace emberwick::engine

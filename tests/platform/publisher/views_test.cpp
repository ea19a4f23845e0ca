/*
 * Checks the geometry of underlined text, the click event of a link, the wide-screen size test and
 * the text of the feedback history. Most tests hand plain values to free or static functions and
 * compare the results. The click test alone needs a node tree, which the UI fixture builds and
 * taps.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"

#include "platform/publisher/lumi_records.h"
#include "platform/publisher/lumi_view.h"
#include "platform/publisher/ui/lumi_views.h"
#include "platform/publisher/ui/underline_text.h"

namespace emberwick::platform::publisher {
namespace {

TEST(PublisherUnderline, OneLinePerLaidOutLineMeasuredToItsLastCharacter) {
  // "abc" on one line, "de" wrapped onto the next, then the pen at the end of the text.
  engine::TextLayout layout;
  // Six pens for five characters: a, b and c at height 50, d and e at height 20, and the last pen
  // after the e. The drop from 50 to 20 is what marks the wrap.
  layout.pens = {{10, 50}, {20, 50}, {30, 50}, {10, 20}, {22, 20}, {34, 20}};
  const Color ink = Color::Rgb(0x336699);
  const std::vector<UnderlineProperty> lines = UnderlinesOf(layout, 24, ink);
  ASSERT_EQ(lines.size(), 2u);
  // From the pen of a at 10 to the pen of c at 30, so the advance of the last character is not
  // included.
  EXPECT_FLOAT_EQ(lines[0]._width, 20);  // up to the "c" before the wrap
  EXPECT_FLOAT_EQ(lines[1]._width, 12);  // up to the last character, "e"
  EXPECT_FLOAT_EQ(lines[0]._position.x, 10);
  // Font size 24 gives a height of 2, and 50 - 2 = 48.
  EXPECT_FLOAT_EQ(lines[0]._position.y, 48);  // beneath the baseline by its height
  EXPECT_FLOAT_EQ(lines[1]._position.y, 18);
  EXPECT_FLOAT_EQ(lines[1]._height, 2);
  EXPECT_EQ(lines[1]._color.b, ink.b);

  // A single character, or one alone on the last line, measures 0 and so draws nothing.
  EXPECT_FLOAT_EQ(MeasureUnderline({{5, 0}}, 0), 0);
  // Measuring starts at index 2, the lone pen on the second line, so the 10 units of the first
  // line do not count.
  EXPECT_FLOAT_EQ(MeasureUnderline({{5, 0}, {15, 0}, {5, -30}}, 2), 0);
  EXPECT_TRUE(UnderlinesOf({}, 24, ink).empty());
}

// The alignment is taken over only when both coordinates are 0, 0.5 or 1. One value between the
// stops resets both: {1, 0.7} gives {0, 0}, not {1, 0}.
TEST(PublisherUnderline, ThePivotFollowsTheAlignmentAndIsBottomLeftBetweenItsStops) {
  const struct {
    Vec2 alignment, pivot;
  } cases[] = {
      {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},
      {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0}, {1, 0}},
      {{0.25f, 1}, {0, 0}},   {{1, 0.7f}, {0, 0}},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(UnderlinePivot(engine::Alignment{one.alignment}), one.pivot) << one.alignment.x << "," << one.alignment.y;
  }
  const engine::TextLayout layout{.pens = {{5, 40}, {15, 40}, {25, 40}}};
  EXPECT_EQ(UnderlinesOf(layout, 24, Color::Rgb(0xFFFFFF), {1, 0})[0]._privot, Vec2(1, 0));
}

using PublisherUnderlineLink = engine::UITest;

// The button sits on the parent and the underlined text on its child, so a tap on the parent must
// reach the child's event.
TEST_F(PublisherUnderlineLink, EachClickOfTheLinksButtonRaisesItsClickEvent) {
  Make("Link size=400,96 +Button\n  Label +Text");
  auto* link = root->FindByName("Label")->AddComponent<UIUnderlineText>();
  world.StepFrames();
  int clicks = 0;
  link->ClickEvent().Add({link, [&] { ++clicks; }});
  Tap("Link");
  Tap("Link");
  EXPECT_EQ(clicks, 2);
}

// The tenth is rounded down, so 39 gives 3.9 and then 3. Size 8 would give 0 and is raised to 1.
TEST(PublisherUnderline, HeightIsATenthOfTheFontInWholePixelsAtLeastOne) {
  EXPECT_FLOAT_EQ(UnderlineHeight(24), 2);
  EXPECT_FLOAT_EQ(UnderlineHeight(8), 1);
  EXPECT_FLOAT_EQ(UnderlineHeight(39), 3);
}

// Not an exact ratio test: 1366 x 768 is accepted although 1366 * 9 = 12294 and 768 * 16 = 12288.
// Portrait and 16:10 sizes are refused.
TEST(PublisherViews, KnowsTheTwelveWideScreenSizes) {
  EXPECT_TRUE(LumiView::IsResolution16to9(1920, 1080));
  EXPECT_TRUE(LumiView::IsResolution16to9(960, 540));
  EXPECT_TRUE(LumiView::IsResolution16to9(1366, 768));
  EXPECT_FALSE(LumiView::IsResolution16to9(1080, 1920));
  EXPECT_FALSE(LumiView::IsResolution16to9(1280, 800));
}

// An entry without a title loses its heading line as well, and each entry ends with a blank line.
// A reply with no result still parses and gives empty text.
TEST(PublisherViews, FeedbackHistoryListsEntriesInOrderAndAbsentResultIsEmpty) {
  const auto reply = ReadReply<FeedbackResponse>(
      R"({"code":1,"result":[{"title":"Lamp","content":"It flickers."},{"title":"","content":"Thanks!"}]})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(FeedbackRecordView::RecordText(*reply), "<b>Lamp</b>\nIt flickers.\n\nThanks!\n\n");
  const auto empty = ReadReply<FeedbackResponse>(R"({"code":1,"msg":"ok"})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(FeedbackRecordView::RecordText(*empty), "");
}

}  // namespace
}  // namespace emberwick::platform::publisher

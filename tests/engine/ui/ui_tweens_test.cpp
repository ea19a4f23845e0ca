/*
 * Checks that each UI tween changes its own property over time, both when started from code and
 * when declared in a template. The tests set linear easing, so the expected value is the start
 * plus the elapsed share of the distance. Tolerances leave room for a frame more or less. Typing
 * is judged by the glyphs that the text really draws.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/render/batch2d.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::engine {
namespace {

using UITweenTest = UITest;

TEST_F(UITweenTest, EachMovesItsOwnPropertyFromWhereItStands) {
  Make("Box size=100 +Image +CanvasGroup");
  RectTransform& rect = Get("Box");
  Image& image = Get<Image>("Box");
  CanvasGroup& group = Get<CanvasGroup>("Box");
  // The loop copies handles, not tweens: setting the ease on a copy reaches the running tween.
  for (Tween tween : {TweenAnchoredPosition(rect, {200, 0}, 1), TweenSizeDelta(rect, {100, 300}, 1),
                      TweenColor(image, {1, 0, 0, 1}, 1), TweenAlpha(group, 0, 1), TweenFillAmount(image, 0.5f, 1)}) {
    tween.SetEase(Ease::Linear);
  }

  for (const float share : {0.5f, 1.f}) {
    world.StepSeconds(0.5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 200 * share, 5);
    EXPECT_NEAR(rect.SizeDelta().y, 100 + 200 * share, 5);
    EXPECT_NEAR(image.GetColor().g, 1 - share, 0.03f);
    EXPECT_NEAR(group.Alpha(), 1 - share, 0.03f);
    EXPECT_NEAR(image.FillAmount(), 1 - share / 2, 0.03f);
  }
  EXPECT_EQ(image.Alpha(), 1);
}

// The text has five characters, though its two Chinese ones take three bytes each. Half the time
// shows 2.5 of them, cut to 2, and none is drawn as soon as typing starts.
TEST_F(UITweenTest, TypingCountsCharactersAndNotBytesOrTags) {
  Make("Line +Text");
  Text& line = Get<Text>("Line");
  const auto glyphsDrawn = [&] {
    Batch2D batch;
    batch.Begin(Mat4(1), {1080, 1920});
    line.Draw(batch, {.tint = {1, 1, 1, 1}});
    return batch.Vertices().size() / 4;
  };
  line.SetText("<b>灯</b>火wax");
  TweenTyping(line, 1);
  EXPECT_EQ(glyphsDrawn(), 0u);
  world.StepSeconds(0.5);
  EXPECT_EQ(glyphsDrawn(), 2u);
  world.StepSeconds(0.6);
  EXPECT_EQ(glyphsDrawn(), 5u);
}

TEST_F(UITweenTest, ThoseOfATemplateRunFromTheirStartToTheirEnd) {
  Make(R"(
Box size=100 +Image
  +SizeTween from=0,0 to=40,80 seconds=1 ease=linear
  +FillTween from=0 to=0.8 seconds=1 ease=linear
  +ColorTween from=#000000 to=#FF0000 seconds=1 ease=linear
  +FadeTween seconds=1 ease=linear
)");
  for (const float share : {0.5f, 1.f}) {
    world.StepSeconds(0.5);
    EXPECT_NEAR(Get("Box").SizeDelta().y, 80 * share, 4);
    EXPECT_NEAR(Get<Image>("Box").FillAmount(), 0.8f * share, 0.05f);
    EXPECT_NEAR(Get<Image>("Box").GetColor().r, share, 0.05f);
    // The template names no CanvasGroup, so the fade has to bring its own; with no values given it
    // runs from 0 to 1.
    EXPECT_NEAR(Get<CanvasGroup>("Box").Alpha(), share, 0.05f);
  }
}

}  // namespace
}  // namespace emberwick::engine

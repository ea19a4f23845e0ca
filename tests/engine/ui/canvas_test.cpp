/*
 * Builds small node trees from template text and checks where their rectangles land on the screen,
 * which node a point hits and what a canvas draws. Positions are in screen pixels with the origin
 * at the bottom left, while templates speak in canvas units; the two are equal only at the
 * fixture's starting size. Tests that resize the screen step a frame before they read, so that
 * canvas and layouts can follow.
 */
#include "engine/render/batch2d.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::engine {
namespace {

using CanvasTest = UITest;

// Insets go left, top, right, bottom. An edge that is named wins over the inset, and two opposite
// edges win over the size: left=10 right=20 size=100 spans 10 to 1060 and takes only its height
// from the size. With no edge, a rectangle is centred on its anchor: 1080 * 0.25 = 270, so 220 to
// 320.
TEST_F(CanvasTest, PlacesRectanglesAsTemplatesSpellThem) {
  const struct {
    const char* line;
    Vec2 min, max;
  } cases[] = {
      {"A +Mask", {0, 0}, {1080, 1920}},
      {"A inset=10,20,30,40", {10, 40}, {1050, 1900}},
      {"A size=100,50 at=10,20", {500, 955}, {600, 1005}},
      {"A top=20 height=100 inset=24", {24, 1800}, {1056, 1900}},
      {"A right=10 bottom=20 size=100 pivot=0", {970, 20}, {1070, 120}},
      {"A left=10 right=20 size=100", {10, 910}, {1060, 1010}},
      {"A anchor=0.25,0 size=100", {220, -50}, {320, 50}},
      {"A span=0.5,0,1,0.5 inset=10", {550, 10}, {1070, 950}},
  };
  for (const auto& [line, min, max] : cases) {
    SCOPED_TRACE(line);
    ExpectRect(*Make(line)->GetComponent<RectTransform>(), min, max);
  }
}

TEST_F(CanvasTest, RectanglesFollowTheScreenTheirParentsAndTheirNodes) {
  Make("Plain\n  Corner right=0 top=0 size=100\n  Box size=200");
  Screen::SetSize(540, 1200);
  world.StepFrames();
  // The canvas keeps its 1080 units of width, so a unit is half a pixel here and the corner of 100
  // units covers 50 pixels.
  EXPECT_EQ(Get("Root").Size(), Vec2(1080, 2400));
  RectTransform& corner = Get("Corner");
  ExpectRect(corner, {490, 1150}, {540, 1200});

  corner.SetPivot(Vec2(0));
  corner.GetNode()->SetLocalPosition(corner.GetNode()->LocalPosition() - Vec3(100, 0, 0));
  // Changing the pivot leaves the rectangle in place: its lower left corner is at -100,-100 from
  // the anchor, and the move of the node adds another -100.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-200, -100));
  ExpectRect(*corner.GetNode()->Clone(Get("Box").GetNode())->GetComponent<RectTransform>(), {220, 600}, {270, 650});
  corner.GetNode()->SetParent(Get("Box").GetNode());
  // A new parent keeps the anchored position, not the place on the screen. The box's top right
  // corner is at 320,650; -200,-100 units are -100,-50 pixels, hence 220,600.
  ExpectRect(corner, {220, 600}, {270, 650});
  EXPECT_LT(glm::distance(corner.ScreenToLocal({230, 600}), Vec2(20, 0)), 0.01f);
}

TEST_F(CanvasTest, ALayoutPlacesItsChildrenAgainWhenTheScreenNarrowsIt) {
  Screen::SetSize(768, 1024);
  Make("Bar left=100 right=100 height=60 +Row gap=0\n  A size=100,60\n  B size=100,60");
  // Only the screen changes after the row was laid out, so the children move only if the layout
  // notices its own new width.
  Screen::SetSize(1080, 1920);
  world.StepFrames();
  ExpectRect(Get("A"), {440, 930}, {540, 990});
  ExpectRect(Get("B"), {540, 930}, {640, 990});
}

TEST_F(CanvasTest, ACoverFillsEveryScreenShapeAndKeepsItsChildrenOnThePicture) {
  Make("Picture size=1080,1920 +Cover focus=0.5,1\n  Mark size=100 at=0,300");
  const struct {
    int width, height;
    Vec2 pictureMin, pictureMax, markMin, markMax;
  } cases[] = {
      {1080, 1920, {0, 0}, {1080, 1920}, {490, 1210}, {590, 1310}},
      // Wider than the picture: the top stays, the bottom is cut.
      {768, 1024, {0, -341.33f}, {768, 1024}, {348.44f, 519.11f}, {419.56f, 590.22f}},
      // Taller: both sides are cut alike.
      {540, 1200, {-67.5f, 0}, {607.5f, 1200}, {238.75f, 756.25f}, {301.25f, 818.75f}},
  };
  // At 768x1024 the larger ratio wins, 768 / 1080 = 0.711, which makes the picture 1365.33 high.
  // The mark keeps to the picture's centre at 341.33 and its offset of 300 shrinks with it to
  // 213.33.
  for (const auto& [width, height, pictureMin, pictureMax, markMin, markMax] : cases) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Screen::SetSize(width, height);
    world.StepFrames();
    ExpectRect(Get("Picture"), pictureMin, pictureMax);
    ExpectRect(Get("Mark"), markMin, markMax);
  }
}

TEST_F(CanvasTest, HitTestingRespectsOrderMasksAndSwitches) {
  Make(R"(
Panel
  Target size=100 +Button
  Cover size=400 +Graphic hit
  Decoration +Image
  Clip left=0 bottom=0 size=100 +Mask
    Wide size=400 +Button
  Group +CanvasGroup hit=false
    Ghost +Canvas order=9 +Button
)");
  EXPECT_EQ(NameAt({50, 50}), "Wide");
  // Wide reaches to 250 here but its mask ends at 100. Neither Decoration nor Ghost, whose own
  // canvas does not lift it out of the group's switch, takes the hit instead.
  EXPECT_EQ(NameAt({150, 50}), "");
  EXPECT_EQ(NameAt({540, 960}), "Cover");

  auto* lifted = Get("Target").GetNode()->AddComponent<Canvas>();
  lifted->SetSortingOrder(5);
  EXPECT_EQ(NameAt({540, 960}), "Target");
  lifted->DestroyComponent();
  EXPECT_EQ(NameAt({540, 960}), "Cover");

  Get<Graphic>("Cover").SetRaycastTarget(false);
  EXPECT_EQ(NameAt({540, 960}), "Target");
  Get("Target").GetNode()->SetLocalScale(Vec3(0));
  EXPECT_EQ(NameAt({540, 960}), "");
}

TEST_F(CanvasTest, GroupAlphaReachesIntoANestedCanvasWhichDrawsItsOwnBranch) {
  Make("Group +CanvasGroup alpha=0.5\n  Inner +Canvas +Text text=ab");
  const Camera& camera = *Get("Root").UICamera();
  Batch2D batch;
  batch.Begin(camera.WorldToClip(), Screen::Size());
  Get<Canvas>("Root").Draw(batch, camera);
  EXPECT_TRUE(batch.Vertices().empty());
  Get<Canvas>("Inner").Draw(batch, camera);
  // Two glyphs of four vertices each.
  ASSERT_EQ(batch.Vertices().size(), 8u);
  EXPECT_NEAR(batch.Vertices()[0].color[3], 128, 1);
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneFrameAndThenLeaveChildrenAlone) {
  Make(R"(
Column top=0 width=420 +Column fit stretch gap=10 padding=10
  Note height=0 +Text font=40 text="一二三四五六七八九十一" +FitToText height
  Hidden height=500 active=false
  Cells height=0 +Grid fit cell=100 gap=50 align=top-left
    Cell$n repeat=4 size=1
  Line height=60 +Row gap=0
    Fixed size=100,20
    Rest size=0,60 +LayoutItem grow=1
)");
  // The column has 400 units inside its padding, room for ten characters of 40, so eleven take two
  // lines. Three cells fit a row, 3 * 100 + 2 * 50, and the fourth starts a second one. The hidden
  // child adds neither height nor gap: 10 + 100 + 10 + 250 + 10 + 60 + 10 = 450.
  ExpectRect(Get("Note"), {340, 1810}, {740, 1910});
  ExpectRect(Get("Cell4"), {340, 1550}, {440, 1650});
  ExpectRect(Get("Fixed"), {340, 1500}, {440, 1520});
  ExpectRect(Get("Rest"), {440, 1480}, {740, 1540});
  ExpectRect(Get("Column"), {330, 1470}, {750, 1920});

  // A child moved by hand stays there, since a settled layout does not place it again each frame.
  Get("Fixed").SetAnchoredPosition({7, 7});
  world.StepFrames();
  EXPECT_EQ(Get("Fixed").AnchoredPosition(), Vec2(7, 7));
}

}  // namespace
}  // namespace emberwick::engine

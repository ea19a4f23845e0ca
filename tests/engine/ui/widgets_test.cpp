/*
 * Works the widgets as a player would: templates build them, the fixture sends pointer, key, wheel
 * and text events, and the tests read values, callbacks and screen rectangles. Events pass through
 * the shared input and UI system, so where a drag starts decides which widget gets it. The scroll
 * list has a fixture of its own, which supplies row count, sizes and cells through delegates that
 * the list calls back.
 */
#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_list.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace emberwick::engine {
namespace {

using WidgetTest = UITest;
using Type = InputEvent::Type;

TEST_F(WidgetTest, AButtonCallsEveryListenerButOnlyForARealTap) {
  Node* view = Make("View size=400 +ScrollView content=Long\n  Long height=2000\n    Go top=0 height=400 +Button");
  std::string calls;
  Button& button = Get<Button>("Go");
  button.OnClick().Add({view, [&] { calls += "a", view->SetActive(false); }});
  button.OnClick().Add({view, [&] { calls += "b"; }});

  // The press starts on the button, but the move turns it into a scroll, so letting go is not a
  // click.
  Drag({540, 960}, {0, 50});
  EXPECT_NEAR(Get<ScrollView>("View").ScrollPosition(), 50, 0.1f);
  button.SetInteractable(false);
  Tap("Go");
  EXPECT_EQ(calls, "");
  button.SetInteractable(true);
  Tap("Go");
  // The first listener switches off the view that owns both, and the second must still be called.
  EXPECT_EQ(calls, "ab");
}

// A ribbon or plate with nothing to say is not shown empty, and comes back with its text.
TEST_F(WidgetTest, ATextShowsItsFrameOnlyWhileItHasText) {
  // The frame is a path from the text's node, here its parent. An empty text thus sits inside a
  // node that is switched off and must still be able to switch it on again.
  Make("Card\n  Plate +Image\n    Label +Text text=Goal frame=..\n  Ribbon +Image\n    Title +Text frame=..");
  const auto isShown = [this](std::string_view name) { return root->FindByName(name)->IsActiveSelf(); };
  Get<Text>("Title").SetText("");
  Get<Text>("Label").SetText("Goal");
  EXPECT_FALSE(isShown("Ribbon"));
  EXPECT_TRUE(isShown("Plate"));
  Get<Text>("Label").SetText("");
  Get<Text>("Title").SetText("Thorn Path");
  EXPECT_FALSE(isShown("Plate"));
  EXPECT_TRUE(isShown("Ribbon"));
}

TEST_F(WidgetTest, ADimmedButtonIsDrawnGreyAndStillAnswersATap) {
  Make("Go size=400 +Button");
  Button& button = Get<Button>("Go");
  int taps = 0;
  button.OnClick().Add({&button, [&] { ++taps; }});
  for (const bool dimmed : {true, false}) {
    button.SetDimmed(dimmed);
    DrawStyle style;
    button.Restyle(style);
    EXPECT_EQ(style.grey, dimmed);
    // Unlike a button that is not interactable, a dimmed one counts the tap, so both rounds add
    // one.
    Tap("Go");
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(WidgetTest, ADragGoesToTheScrollAreaOfItsDirectionWhichSpringsBack) {
  Make(R"(
Outer +ScrollView content=Tall
  Tall height=4000
    Inner top=0 height=1920 +ScrollView horizontal content=Wide
      Wide width=4000
)");
  Drag({540, 960}, {-100, 20});
  Drag({540, 960}, {20, 200});
  // The larger part of each drag picks the area and the smaller part is dropped: Inner does not
  // take the 20 sideways of the second drag, nor Outer the 20 upwards of the first.
  EXPECT_NEAR(Get<ScrollView>("Inner").ScrollPosition(), 100, 0.5f);
  EXPECT_NEAR(Get<ScrollView>("Outer").ScrollPosition(), 200, 0.5f);

  Drag({540, 960}, {0, -600});
  // Pulled past its start, the area stays there while the pointer is held and returns only after
  // the release.
  EXPECT_LT(Get<ScrollView>("Outer").ScrollPosition(), -50);
  world.StepSeconds(1);
  EXPECT_EQ(Get<ScrollView>("Outer").ScrollPosition(), 0);
}

TEST_F(WidgetTest, GroupedTogglesKeepExactlyOneOn) {
  Make("Tabs +Row share stretch +ToggleGroup\n  A +Toggle on\n  B +Toggle");
  Tap("B");
  // A second tap on the toggle that is on must not leave the group with none.
  Tap("B");
  EXPECT_FALSE(Get<Toggle>("A").IsOn());
  EXPECT_TRUE(Get<Toggle>("B").IsOn());
}

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
  Make("Bar size=400,96 +Slider min=10 max=20 whole handle=Knob\n  Knob size=80");
  Slider& slider = Get<Slider>("Bar");
  Drag({540, 960}, {85, 0});
  // The bar runs from 340 to 740. The pointer at 625 gives 10 + 10 * 285 / 400 = 17.125, cut to
  // the whole 17, and the knob goes to that value's place, 340 + 0.7 * 400 = 620, not to the
  // pointer.
  EXPECT_EQ(slider.Value(), 17);
  EXPECT_NEAR(Get("Knob").ScreenCenter().x, 620, 0.1f);
  Drag({540, 960}, {500, 300});
  EXPECT_EQ(slider.Value(), 20);
  // A value that is not a number becomes the lower end.
  slider.SetValue(NAN);
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(WidgetTest, ASliderWithOneValueInItsRangeShowsFull) {
  Make("Bar size=400,96 +Slider min=1 max=1 fill=Fill handle=Travel/Knob\n  Fill +Image\n  Travel\n    Knob size=80");
  Get<Slider>("Bar").SetValue(1);
  // The share would be 0 / 0 with equal ends; it counts as 1, so the fill is full and the knob is
  // at the right end.
  EXPECT_EQ(Get<Image>("Fill").FillAmount(), 1);
  EXPECT_NEAR(Get("Knob").ScreenCenter().x, 740, 0.1f);
}

TEST_F(WidgetTest, AnImageThatKeepsItsShapeLinesItsFocusUpWithThatOfItsRectangle) {
  struct Case {
    const char* settings;
    Vec2 min, max;
  };
  // A sprite twice as tall as wide, in a square of 400 about its node.
  const Case cases[] = {
      {"cover", {-200, -400}, {200, 400}},
      {"cover focus=0.5,1", {-200, -600}, {200, 200}},
      {"contain focus=0,0", {-200, -200}, {0, 200}},
  };
  const Camera& camera = *Get("Root").UICamera();
  for (const Case& shape : cases) {
    Node* node = Make(fmt::format("Picture size=400 +Image {}", shape.settings));
    node->GetComponent<Image>()->SetSprite(std::make_shared<Sprite>(Sprite{.size = {100, 200}}));
    Batch2D batch;
    batch.Begin(camera.WorldToClip(), Screen::Size());
    Get<Canvas>("Root").Draw(batch, camera);
    ASSERT_EQ(batch.Vertices().size(), 4u) << shape.settings;
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Batch2D::Vertex& vertex : batch.Vertices()) {
      const Vec2 local = node->InverseTransformPoint(vertex.position);
      min = glm::min(min, local);
      max = glm::max(max, local);
    }
    EXPECT_LT(glm::distance(min, shape.min) + glm::distance(max, shape.max), 0.1f)
        << shape.settings << ": " << min.x << "," << min.y << " to " << max.x << "," << max.y;
    // The picture must be gone before the next round, or its vertices would be counted and
    // measured too.
    node->Destroy();
    world.StepFrames();
  }
}

TEST_F(WidgetTest, ATextIsAsHighAsTheLinesItTakesAtTheWidthOfItsRectangle) {
  Make("Label size=2000,50 +Text");
  Text& label = Get<Text>("Label");
  RectTransform& rect = Get("Label");
  label.SetText("A lantern burns by the harbour wall");
  const float oneLine = label.PreferredHeight();
  const float width = label.PreferredWidth();
  label.SetText("A lantern burns\nby the harbour wall");
  const float twoLines = label.PreferredHeight();
  // Makes sure that the two heights really differ, as the cases below would otherwise prove
  // nothing.
  EXPECT_GT(twoLines, 1.5f * oneLine);

  label.SetText("A lantern burns by the harbour wall");
  // At exactly its preferred width the text must stay on one line; at 0.6 of it, it must wrap to
  // the height that the explicit line break gave.
  const std::pair<float, float> cases[] = {{width, oneLine}, {width * 0.6f, twoLines}, {width * 2, oneLine}};
  for (const auto& [boxWidth, height] : cases) {
    rect.SetSize({boxWidth, 50});
    EXPECT_EQ(label.PreferredHeight(), height) << boxWidth;
  }
}

TEST_F(WidgetTest, AnInputFieldEditsByCharacterAndLeavesComposingToTheInputMethod) {
  Make("Field size=400,96 +InputField label=Label limit=5 password\n  Label +Text");
  InputField& field = Get<InputField>("Field");
  std::vector<std::string> ended;
  field.OnEndEdit().Add({root, [&](const std::string& text) { ended.push_back(text); }});
  const auto press = [this](Key key) { Send({.type = Type::KeyDown, .key = key}); };

  Send({.type = Type::Text, .text = "unheard"});
  Tap("Field");
  EXPECT_TRUE(Input::Instance().IsTyping());
  Send({.type = Type::Text, .text = "a\n灯b"});
  press(Key::Left);
  press(Key::Backspace);
  Send({.type = Type::Composition, .text = "huo"});
  press(Key::Backspace);
  // The line break was dropped on entry. Left puts the caret before b and the first Backspace
  // takes the whole 灯; the second belongs to the text being composed and leaves the field alone.
  EXPECT_EQ(field.GetText(), "ab");
  Send({.type = Type::Text, .text = "火火火火"});
  // Two of five places are taken, so three of the four characters go in at the caret. The label
  // shows dots while the field keeps the real text.
  EXPECT_EQ(Get<Text>("Label").GetText(), "●●●●●");
  press(Key::Enter);
  EXPECT_EQ(ended, std::vector<std::string>{"a火火火b"});
  EXPECT_FALSE(Input::Instance().IsTyping());
}

struct Cell final : ListCell {
  void Init(Node* bound) { node = bound; }
  Node* CellNode() const override { return node.Get(); }
  Handle<Node> node;
};

class ScrollListTest : public UITest {
 protected:
  // The list is made before this body, as members are. The pattern row is inactive so that it does
  // not show itself. The delegates read count at the time of the call, so a test can change it and
  // reload.
  ScrollListTest() {
    pattern.Init(Make("Row active=false"));
    list.SetSource({.count = {root, [this] { return count; }},
                    .size = {root, [](int index) { return index % 2 ? 140.f : 40.f; }},
                    .cell = {root, [this](int) { return list.GetCellView<Cell>(pattern); }}});
    list.ReloadData();
  }
  // Works only for a row that has a cell now, as the list gives null for one out of view.
  RectTransform& RowAt(int index) {
    return *list.GetCellViewAtDataIndex(index)->CellNode()->GetComponent<RectTransform>();
  }

  ScrollList& list = *Make("List top=0 height=1000 +ScrollList gap=10 padding=20")->GetComponent<ScrollList>();
  Cell pattern;
  int count = 10'000;
};

TEST_F(ScrollListTest, TenThousandRowsHoldAScreenfulOfCells) {
  // From the top at 1920: padding 20, row 0 of 40 and a gap of 10 put row 1 at 1850, and its 140
  // end at 1710.
  ExpectRect(RowAt(1), {20, 1710}, {1060, 1850});
  int arrivals = 0;
  list.JumpToDataIndex(5000, 0, 0, false, Ease::OutBack, 0.5f, {root, [&] { ++arrivals; }});
  world.StepSeconds(1);
  EXPECT_EQ(arrivals, 1);
  ExpectRect(RowAt(5000), {20, 1880}, {1060, 1920});
  EXPECT_EQ(list.GetCellViewAtDataIndex(1), nullptr);

  Send({.type = Type::Wheel, .position = {540, 1500}, .wheel = 1});
  ExpectRect(RowAt(5000), {20, 1700}, {1060, 1740});
  list.ReloadData(1);
  ExpectRect(RowAt(9999), {20, 940}, {1060, 1080});
  // An even and an odd row with their gaps take 200, so about ten rows fill the height of 1000;
  // the bound shows that cells are reused.
  EXPECT_LE(list.GetNode()->ChildCount(), 12);
}

TEST_F(ScrollListTest, SurvivesShrinkingToNothingAndBeingCleared) {
  list.ReloadData(1);
  count = 0;
  list.ReloadData(1);
  list.JumpToDataIndex(3);
  EXPECT_EQ(list.ScrollPosition(), 0);
  // The one rectangle left is the list's own.
  EXPECT_EQ(list.GetNode()->GetComponentsInChildren<RectTransform>(false).size(), 1u);

  list.ClearAll();
  count = 2;
  list.ReloadData();
  world.StepFrames();
  // Clearing keeps the source, so a reload alone brings the two rows.
  EXPECT_EQ(list.GetNode()->ChildCount(), 2);
}

}  // namespace
}  // namespace emberwick::engine

/*
 * Points at one widget by surrounding it with four blockers, a frame and an arrow. PointAt stores
 * the widget and step, and OnUpdate then measures the widget into m_area, from which the parts are
 * placed. The frame tweens read m_area at each step too, so they follow a widget that moves. A
 * strong step has a hole in the blockers and a frame that closes in, then pulses; other steps have
 * neither.
 */
#include "game/guide/ui/ui_guide_normal_panel_view.h"

#include <algorithm>

#include "engine/ui/widgets/image.h"
#include "game/guide/guide_steps.h"

namespace emberwick::game {
namespace {

using config::EGuideArrowDir;
using engine::RectTransform;

// Taken off at each side: a widget from 0 to 100 gets a hole from 5 to 95.
constexpr float kHoleInset = 5;
// How much wider than the widget a frame is.
constexpr float kTightFrame = 10, kLooseFrame = 20, kOpeningFrame = 600, kRemindingFrame = 1000;

struct ArrowSide {
  EGuideArrowDir dir;
  // From the widget's centre, in half sizes.
  Vec2 offset;
  // Of the guide character's arrow, which alone serves the corners.
  float degrees;
  // Null for the corners: ShowArrow passes over them, and PlaceArrow turns the character's arrow
  // instead.
  const char* marker = nullptr;
};

constexpr ArrowSide kSides[] = {
    {EGuideArrowDir::Top, {0, 1}, 90, "TopStrongGuide"},
    {EGuideArrowDir::Bottom, {0, -1}, 270, "BottomStrongGuide"},
    {EGuideArrowDir::Left, {-1, 0}, 180, "LeftStrongGuide"},
    {EGuideArrowDir::Right, {1, 0}, 0, "RightStrongGuide"},
    {EGuideArrowDir::BottomLeft, {-1, -1}, 225},
    {EGuideArrowDir::BottomRight, {1, -1}, 315},
    {EGuideArrowDir::TopLeft, {-1, 1}, 135},
    {EGuideArrowDir::TopRight, {1, 1}, 45},
};

// A negative margin shrinks the rectangle, as the hole needs.
Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

constexpr const char* kBlockers[] = {"Left", "Right", "Top", "Bottom"};

// A window comes with a dimmer of its own, and its words tell what the widget does: the blockers leave them legible.
bool InWindow(const engine::Node& widget) {
  // Begins at the parent, so a tag on the widget itself does not count.
  for (const engine::Node* node = widget.Parent(); node; node = node->Parent()) {
    if (node->Tag() == "window") return true;
  }
  return false;
}

}  // namespace

void UIGuideNormalPanelView::OnInit() {
  // Read before PointAt can set the alpha to 0, after which the template's value would be lost.
  // The left blocker's shade serves for the other three.
  m_shade = GetObject<engine::Image>("Left")->Alpha();
  for (const char* blocker : kBlockers) {
    AddUIButtonOnClick(GetObject(blocker), {this, &UIGuideNormalPanelView::OnClickOther});
  }
  for (const char* tapArea : {"StrongBlock", "WeekBlock"}) {
    // The lambda looks up m_clickHandler at the tap, so the callback may be set after Init, as the
    // guide panel does.
    AddUIButtonOnClick(GetObject(tapArea), {this, [this] { m_clickHandler(); }});
  }
}

void UIGuideNormalPanelView::PointAt(engine::Node& target, const config::CfgGuideBase& step) {
  m_clickRect = target.GetOrAddComponent<RectTransform>();
  m_stepInfo = &step;
  for (const char* blocker : kBlockers) GetObject<engine::Image>(blocker)->SetAlpha(InWindow(target) ? 0 : m_shade);
  Show();
  for (const char* part : {"MainBorder", "StrongBlock", "WeekBlock"}) SetActive(GetObject(part), step.IsStrong);
  SetActive(GetObject("OtherBorder"), false);
  ShowArrow(step.ArrowDir);
  // Measures the widget now, because TweenFrame below places the frame from m_area straight away.
  OnUpdate();
  if (!step.IsStrong) return;
  m_sizeTween = TweenFrame("MainBorder", kOpeningFrame, kTightFrame, 0.7f);
  m_sizeTween.SetEase(engine::Ease::OutQuart).OnComplete({this, &UIGuideNormalPanelView::PulseFrame});
}

void UIGuideNormalPanelView::OnUpdate() {
  // With no widget to follow, the parts stay where they were last placed.
  if (!m_clickRect) return;
  const RectTransform& root = *GetObject<RectTransform>();
  const Rect onScreen = m_clickRect->ScreenRect();
  m_area = {root.ScreenToLocal(onScreen.min), root.ScreenToLocal(onScreen.max)};
  // Without a hole, the widget takes its taps only because it lies above the blockers.
  PlaceBlockers(m_stepInfo->IsStrong ? Grown(m_area, -kHoleInset) : Rect{m_area.Center(), m_area.Center()});
  Place("StrongBlock", m_area);
  Place("WeekBlock", m_area);
  PlaceArrow();
}

void UIGuideNormalPanelView::OnHide() {
  // The pulse loops forever, so it has to be killed here.
  m_sizeTween.Kill();
  m_otherSizeTween.Kill();
  m_isEndAni = false;
  m_clickRect.Reset();
}

void UIGuideNormalPanelView::Place(std::string_view key, const Rect& area) const {
  GetObject<RectTransform>(key)->PlaceInParent(area);
}

// Left and Right take the full height, Top and Bottom just the hole's width, so they do not
// overlap. In a view from -100 to 100 both ways, a hole from (-10, -20) to (30, 20) puts Left at x
// -100 to -10, Right at 30 to 100, and Top above y 20 between them. An empty hole leaves the whole
// view covered.
void UIGuideNormalPanelView::PlaceBlockers(const Rect& hole) const {
  const Rect all = GetObject<RectTransform>()->LocalRect();
  Place("Left", {all.min, {hole.min.x, all.max.y}});
  Place("Right", {{hole.max.x, all.min.y}, all.max});
  Place("Top", {{hole.min.x, hole.max.y}, {hole.max.x, all.max.y}});
  Place("Bottom", {{hole.min.x, all.min.y}, {hole.max.x, hole.min.y}});
}

void UIGuideNormalPanelView::ShowArrow(EGuideArrowDir dir) const {
  SetActive(GetObject("GirlArrow"), dir == EGuideArrowDir::BottomLeft || dir == EGuideArrowDir::BottomRight);
  for (const ArrowSide& side : kSides) {
    if (side.marker) SetActive(GetObject(side.marker), side.dir == dir);
  }
}

void UIGuideNormalPanelView::PlaceArrow() const {
  const bool isCharacter = m_stepInfo->IsStrong && TypeOf(*m_stepInfo) == EGuideStepType::GirlGuide;
  if (isCharacter) ShowArrow(m_area.Center().x > 0 ? EGuideArrowDir::BottomLeft : EGuideArrowDir::BottomRight);

  const EGuideArrowDir dir = m_stepInfo->IsStrong ? m_stepInfo->ArrowDir : EGuideArrowDir::Left;
  const auto side = std::ranges::find(kSides, dir, &ArrowSide::dir);
  if (side == std::end(kSides)) return GetObject("GuideTextArrow")->SetLocalPosition(kZero);

  const bool turns = isCharacter || !side->marker;
  engine::Node& arrow = *GetObject(turns ? "GirlArrow" : "GuideTextArrow");
  // Offsets count in half sizes: a widget centred at (100, 50) and 80 by 40 large gets its Left
  // arrow at (60, 50).
  arrow.SetLocalPosition({m_area.Center() + side->offset * m_area.Size() / 2.f, 0});
  if (turns) arrow.SetLocalRotation(FromEuler({0, 0, side->degrees}));
}

// The margin is split between two sides, so 600 adds 300 on each. The tween keeps the key's
// pointer, hence callers pass literals.
engine::Tween UIGuideNormalPanelView::TweenFrame(const char* key, float from, float to, float seconds) {
  const auto fit = [this, key](float extra) { Place(key, Grown(m_area, extra / 2)); };
  // Places the frame at its starting size before the tween takes its first step.
  fit(from);
  return engine::TweenBetween(*Root(), from, to, seconds, fit);
}

void UIGuideNormalPanelView::PulseFrame() {
  m_isEndAni = true;
  // Swings the total margin between 10 and 20, which is 5 to 10 on each side.
  m_sizeTween = TweenFrame("MainBorder", kTightFrame, kLooseFrame, 0.5f);
  m_sizeTween.SetEase(engine::Ease::Linear).SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
}

void UIGuideNormalPanelView::OnClickOther() {
  // PulseFrame alone sets this flag, so taps while the frame is still closing in are ignored.
  if (!m_isEndAni) return;
  // A quick second tap restarts the flash instead of leaving two tweens on one frame.
  m_otherSizeTween.Kill();
  SetActive(GetObject("OtherBorder"), true);
  m_otherSizeTween = TweenFrame("OtherBorder", kRemindingFrame, kLooseFrame, 0.3f);
  m_otherSizeTween.OnComplete({this, [this] { SetActive(GetObject("OtherBorder"), false); }});
}

}  // namespace emberwick::game

// The pointer of the menus' tutorial: it shuts off all but one widget, frames it and stands an arrow beside it.
#pragma once

#include "config/generated/guides.h"
#include "engine/tween/tween.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::game {

class UIGuideNormalPanelView : public framework::UIViewBase {
 public:
  // Shows the view. It keeps to the widget while that pops in, or the window changes shape.
  void PointAt(engine::Node& target, const config::CfgGuideBase& step);
  // For a tap within the frame that the widget itself did not take.
  void SetClickCallBack(Delegate<> handler) { m_clickHandler = std::move(handler); }

 private:
  void OnInit() override;
  void OnUpdate() override;
  void OnHide() override;

  void Place(std::string_view key, const Rect& area) const;
  void PlaceBlockers(const Rect& hole) const;
  void PlaceArrow() const;
  void ShowArrow(config::EGuideArrowDir side) const;
  // Closes the frame in on the widget, from one margin to another.
  engine::Tween TweenFrame(const char* key, float from, float to, float seconds);
  void PulseFrame();
  void OnClickOther();

  Delegate<> m_clickHandler;
  Handle<engine::RectTransform> m_clickRect;
  const config::CfgGuideBase* m_stepInfo = nullptr;
  // The widget's rectangle within this view's.
  Rect m_area;
  engine::Tween m_sizeTween;
  engine::Tween m_otherSizeTween;
  // Once the frame has closed in on the widget, a tap beside it flashes a second frame.
  bool m_isEndAni = false;
  // The blockers' alpha in the template, which they keep where no window holds the widget.
  float m_shade = 0;
};

}  // namespace emberwick::game

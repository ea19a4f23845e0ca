/*
 * Fills one shared dialog with a hint and repaints it through the CommonHintRefresh event. The
 * longer SetHint overloads build a Hint and pass it to the one that stores it in the view and
 * raises the event, on which the view runs UpdateShow. OnShow raises the same event, so a hint
 * stored earlier is painted when the panel comes up.
 */
#include "game/hints/ui_common_hint.h"

#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::game {

using framework::UIEventEnum;
using framework::UIEventManager;

void UICommonHintPanelView::OnInit() {
  HintView::OnInit();
  AddOnClick(GetObject("Touch"), {this, &UICommonHintPanelView::TouchExitOnClick});
  UIEventManager::Instance().AddEvent(UIEventEnum::CommonHintRefresh, {this, &HintView::UpdateShow});
}

void UICommonHintPanelView::OnDispose() { UIEventManager::Instance().RemoveEventsOf(this); }

void UICommonHintPanelView::TouchExitOnClick(engine::Node*) {
  if (!HasBit(Current().GHintType, HintType::TouchExit)) return;
  // The panel is hidden before OnDismissed runs, so a callback that opens the dialog again does
  // not have it closed by this same tap.
  UICommonHint::CloseAction()();
  OnDismissed();
}

UICommonHint::UICommonHint() : UIPanelBase("UICommonHintPanel") { SetIgnoringPushStack(true); }

Delegate<> UICommonHint::CloseAction() {
  return Delegate<>::Unowned([] { framework::UIMgr::Instance().HidePanel<UICommonHint>(); });
}

void UICommonHint::SetHint(Hint hint) {
  View().Current() = std::move(hint);
  // Every new hint clears the callback, so SetOnDismissed has to be called after SetHint.
  View().OnDismissed = nullptr;
  UIEventManager::Instance().OnEvent(UIEventEnum::CommonHintRefresh);
}

void UICommonHint::SetHint(HintType type, std::string content, std::string centerLabel, Delegate<> center,
                           std::string title) {
  SetHint(Hint{.GHintType = type,
               .Title = std::move(title),
               .Content = std::move(content),
               .CenterText = std::move(centerLabel),
               .CenterAction = std::move(center)});
}

void UICommonHint::SetHint(HintType type, std::string content, std::string leftLabel, Delegate<> leftAction,
                           std::string rightLabel, Delegate<> rightAction, std::string title) {
  SetHint(Hint{.GHintType = type,
               .Title = std::move(title),
               .Content = std::move(content),
               .LeftText = std::move(leftLabel),
               .LeftAction = std::move(leftAction),
               .RightText = std::move(rightLabel),
               .RightAction = std::move(rightAction)});
}

// Title, buttons and OnDismissed stay as the last full hint left them.
void UICommonHint::SetHint(std::string text) {
  View().Current().Content = std::move(text);
  View().UpdateShow();
}

void UICommonHint::OnShow() { UIEventManager::Instance().OnEvent(UIEventEnum::CommonHintRefresh); }

}  // namespace emberwick::game

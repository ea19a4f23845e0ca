// The game's confirmation dialog: UIMgr::Instance().ShowPanel<UICommonHint>()->SetHint(...).
#pragma once

#include "framework/presentation/ui/ui_panel_base.h"
#include "game/hints/hint_view.h"

namespace emberwick::game {

class UICommonHintPanelView : public HintView {
 public:
  // Runs after a tap outside has closed the dialog.
  Delegate<> OnDismissed;

 private:
  void OnInit() override;
  void OnDispose() override;
  void TouchExitOnClick(engine::Node*);
};

class UICommonHint : public framework::UIPanelBase<UICommonHintPanelView> {
 public:
  UICommonHint();

  // For a button whose only job is to close the dialog.
  static Delegate<> CloseAction();

  void SetHint(Hint hint);
  void SetHint(HintType type, std::string content, std::string centerLabel, Delegate<> center, std::string title = {});
  void SetHint(HintType type, std::string content, std::string leftLabel, Delegate<> leftAction, std::string rightLabel,
               Delegate<> rightAction, std::string title = {});
  // Changes the text alone.
  void SetHint(std::string text);
  // Holds until the next hint is set.
  void SetOnDismissed(Delegate<> action) { View().OnDismissed = std::move(action); }

 private:
  void OnShow() override;
};

}  // namespace emberwick::game

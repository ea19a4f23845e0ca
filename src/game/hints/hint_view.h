// What the launcher's dialog and the game's own confirmation dialog have in common.
#pragma once

#include <string>

#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::game {

enum class HintType {
  TouchExit = 1,  // A tap outside the dialog closes it.
  Exit = 2,
  Center = 4,  // One button.
  Both = 8,    // A left and a right button.
  Remember = 16,
  Text = 32,
  Resurgence = 64,
  LabelBtn = 128,
};

constexpr HintType operator|(HintType a, HintType b) { return HintType(static_cast<int>(a) | static_cast<int>(b)); }
constexpr bool HasBit(HintType type, HintType bit) { return (static_cast<int>(type) & static_cast<int>(bit)) != 0; }

// A button does not close the dialog; its action does.
struct Hint {
  HintType GHintType = HintType::Both;
  std::string Title;
  // "/n" stands for a line break.
  std::string Content;
  std::string LeftText;
  Delegate<> LeftAction;
  std::string CenterText;
  Delegate<> CenterAction;
  std::string RightText;
  Delegate<> RightAction;
};

class HintView : public framework::UIPanelView {
 public:
  // Outlives the widgets, so it can be filled before the template has arrived.
  Hint& Current() { return m_hint; }
  void UpdateShow();

 protected:
  void OnInit() override;

 private:
  Hint m_hint;
};

}  // namespace emberwick::game

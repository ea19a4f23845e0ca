// The dialog of the launcher and the init chain, which works without the panel manager.
#pragma once

#include "framework/core/singleton.h"
#include "game/hints/hint_view.h"

namespace emberwick::game {

class LauncherHintView : public HintView {
 public:
  // There is no audio yet when it opens.
  LauncherHintView() { OnShowSFX.clear(); }

 private:
  void OnHide() override;
};

class LauncherHintCtrl : public framework::Singleton<LauncherHintCtrl> {
 public:
  static constexpr std::string_view ResourceName = "LoaderHint";

  LauncherHintCtrl& OpenUI();
  LauncherHintCtrl& CloseUI();
  void SetHint(std::string content, std::string centerText, Delegate<> centerAction);
  void SetHint(std::string content, std::string leftText, Delegate<> leftAction, std::string rightText,
               Delegate<> rightAction);

 private:
  void OnDispose() override;
  void Present(Hint hint);

  LauncherHintView m_view;
};

}  // namespace emberwick::game

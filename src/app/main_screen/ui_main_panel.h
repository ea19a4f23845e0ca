// The hub of the city: name and currencies on top, the menu of pages below, and an entry for every other feature.
#pragma once

#include <string_view>
#include <vector>

#include "app/main_screen/ui_main_menu_button_view.h"
#include "features/items/guide/guide_manager.h"
#include "features/items/red_dots/red_dot_binder.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::app {

// The values of MenuIndex.
enum EMainMenu : int32_t { kMenuCity, kMenuHeroes, kMenuMainLevels, kMenuDungeons, kMenuTreasureBox, kMenuPackage };

class UIMainPanelParams : public framework::UIParams {
 public:
  explicit UIMainPanelParams(int32_t menuIndex = kMenuCity) : MenuIndex(menuIndex) {}

  int32_t MenuIndex;
};

class UIMainPanelView : public framework::UIPanelView {
 public:
  UIMainPanelView() { OnShowSFX.clear(); }

  // What a tap on that page's button does.
  void SelectPage(int32_t page);
  // What a tap on the side button of that key does.
  void OpenEntry(std::string_view key, bool checksUnlock = true);
  void OnlyShowBottom();

  // The page to open when the screen is next shown.
  int32_t menuIndex = kMenuCity;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHide() override;
  void OnDispose() override;

  items::GuideAnswer OnGuideGetWidget(const std::string& uiName, const std::string& uiParams) const;
  void OnUpdateButton(int32_t page);
  void ShowSideEntries(bool isShow);
  void PlayEntrance();
  void OnResourceUpdate();
  void OnRoleNameUpdate();

  std::vector<Owned<UIMainMenuButtonView>> m_menuList;
  UIMainMenuButtonView m_firstGiftBtn;
  items::RedDotBinder m_redDots;
  Vec2 m_topContentPos{0};
  engine::Sequence m_entrance;
  bool m_isAnimation = false;
};

class UIMainPanel : public framework::UIPanelBase<UIMainPanelView> {
 public:
  UIMainPanel() : UIPanelBase("UIMainMenuPanel") {}

  void SetParams(const framework::UIParams* params) override;

 private:
  void OnHide() override;
};

}  // namespace emberwick::app

// The hub of the city: name and currencies on top, the menu of pages below, and an entry for every other feature.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/main_screen/ui_main_menu_button_view.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/guide/guide_manager.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/screen_life.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::game {
struct ScreenEntry;
}  // namespace emberwick::game

namespace emberwick::app {

class UIMainPanelView : public framework::UIPanelView {
 public:
  UIMainPanelView() { OnShowSFX.clear(); }

  // What a tap on that page's button does.
  void SelectPage(int32_t page);
  // What a tap on the side button of that key does.
  void OpenEntry(std::string_view key, bool checksUnlock = true);
  void OnlyShowBottom();
  // The atlases that it has asked to reach the card ahead while it is shown: its backdrop and its screens'.
  const std::vector<engine::AssetPtr<engine::SpriteAtlas>>& ScreensAhead() const { return m_screensAhead; }

  // The page to open when the screen is next shown.
  int32_t menuIndex = game::kMenuCity;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHide() override;
  void OnDispose() override;

  game::GuideAnswer OnGuideGetWidget(const std::string& uiName, const std::string& uiParams) const;
  void OnUpdateButton(int32_t page);
  void ShowSideEntries(bool isShow);
  // The side buttons that features registered, each while its `shows` holds.
  void ShowRegisteredEntries();
  void PlayEntrance();
  void OnResourceUpdate();
  void OnRoleNameUpdate();
  // The pictures of the pages and screens that its open buttons lead to.
  void LoadScreensAhead();
  // Decodes one of the templates of those screens in a frame of its own, after the frames of its own opening.
  void OnUpdate() override;

  std::vector<Owned<UIMainMenuButtonView>> m_menuList;
  // The page of each button of m_menuList.
  std::vector<int32_t> m_menuPages;
  game::RedDotBinder m_redDots;
  // The side buttons that play an effect while the screen shows, and their hold on it.
  std::vector<std::pair<const game::ScreenEntry*, framework::UIEffectSlot>> m_entryEffects;
  bool m_isEffectPending = false;
  Vec2 m_topContentPos{0};
  engine::Sequence m_entrance;
  bool m_isAnimation = false;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
  // What LoadScreensAhead loaded, held while it is shown.
  std::vector<engine::AssetPtr<engine::SpriteAtlas>> m_screensAhead;
  // The templates that LoadScreensAhead leaves to later frames, the next last, and the frames it has been shown.
  std::vector<std::string_view> m_templatesAhead;
  int m_framesShown = 0;
};

class UIMainPanel : public framework::UIPanelBase<UIMainPanelView> {
 public:
  UIMainPanel() : UIPanelBase("UIMainMenuPanel") {}

  void SetParams(const framework::UIParams* params) override;

 private:
  void OnUpdate() override { View().Update(); }
  void OnHide() override;
};

}  // namespace emberwick::app

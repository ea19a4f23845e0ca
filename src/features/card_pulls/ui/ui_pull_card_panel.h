// The pull screen: the two pull buttons with their prices, today's count, the current pull target and a hint bubble,
// and the reveal that flies the pulled cards out of the crystal one by one.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "game/kit/screen_life.h"
#include "game/kit/tab_view.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::card_pulls {

// One card slot of the reveal, with the effect on its icon.
class UIPullItemView : public game::UIItemView {
 public:
  void PlayEffect(const std::string& effectName, float scale);
  void RemoveEffect() { m_effect.Remove(); }

 protected:
  void OnHide() override;
  void OnDispose() override;

 private:
  framework::UIEffectSlot m_effect;
};

// The summoner below the crystal, with a glow on each hand once she has loaded.
class SummonerFigure : public Object {
 public:
  void Create(engine::Node* parent, int baseOrder);
  // Does nothing until the figure has loaded; then it lights both hands, or lights them again.
  void CreateRoleEffects();
  void RemoveRoleEffects();
  void Release();

 private:
  framework::UISpriteRenderModel m_roleSRM;
  framework::UIEffectSlot m_leftEffect;
  framework::UIEffectSlot m_rightEffect;
  int m_baseOrder = 0;
};

// The reveal of the last pull. `PanelHandler` closes it.
class UIPullCardOpenPanelView : public framework::UIViewBase {
 public:
  void SetProp(const game::PropList& list);
  // Its figure sorts above the panel's canvas.
  void SetBaseOrder(int order) { m_baseOrder = order; }
  // Starts again from the opening, as after "again".
  void Replay() { RunOpening(); }
  bool IsRevealing() const { return m_isRevealing; }

  Delegate<> PanelHandler;
  inline static const Vec3 ShowHighQualityPos{0, -300, 0};

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void RunOpening();
  void StartCards();
  void DoItemShow();
  void ShowHighQuality(UIPullItemView& slot, Vec3 home);
  void ShowNormal(UIPullItemView& slot, Vec3 home);
  void CompleteCard(UIPullItemView& slot);
  void OnTouchLayer();
  void OnAgainBtn();
  engine::Node* Slots() const { return GetObject("ItemScrollView"); }

  std::vector<Owned<UIPullItemView>> m_itemViewList;
  std::vector<Vec3> m_itemViewPosList;
  std::deque<UIPullItemView*> m_propDataList;
  size_t ShowViewIndex = 0;
  Vec3 ShuiJinPos{};
  bool isCanTouch = false;
  bool m_isRevealing = false;
  framework::UIEffectSlot m_starEffect;
  framework::UIEffectSlot m_shakeEffect;
  SummonerFigure m_role;
  int m_baseOrder = 0;
  game::ScreenLife m_life;
};

class UIPullCardPanelView : public framework::UIPanelView {
 public:
  // The screen is the fourth tab of its row, which carries the pulls' red dot.
  static constexpr int32_t kPullTab = 3;
  const game::TabRow& Tabs() const { return m_tabs; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void Refresh();
  void RefreshRedDots();
  void OnRedDot(const std::string& path, int32_t value);
  void ListenToRedDots(bool isListening);
  void OpenReveal();
  void OnOpenPanelHide();
  void Close();
  // The hint bubble: begin, show for the row's time, hide for the pause, and again.
  void BeginTips();
  void ShowTips(const std::string& text, float seconds);
  void HideTips();
  void StopTips();

  Owned<UIPullCardOpenPanelView> m_openView;
  game::TabRow m_tabs;
  Vec3 m_tipsPos{};
  engine::Tween m_tipsScale;
  engine::Tween m_tipsMove;
  // Bumped whenever the hint cycle stops, so that a timer of an earlier cycle finds itself out of date.
  int32_t m_tipsTurn = 0;
  framework::UIEffectSlot m_starEffect;
  SummonerFigure m_role;
  // What a pull's new heroes are shown with, held while the screen is open.
  std::vector<engine::AssetPtr<engine::SpriteAtlas>> m_revealAtlases;
  game::ScreenLife m_life;
};

class UIPullCardPanel : public framework::UIPanelBase<UIPullCardPanelView> {
 public:
  UIPullCardPanel() : UIPanelBase("UIPullCardPanel") {}
};

}  // namespace emberwick::card_pulls

// The strip that shows a level's sections, and the goal of the current one.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widgets/slider.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "framework/presentation/ui/view_list.h"

namespace emberwick::battle {

class SceneLevelSection;

// One section's mark on the strip; the strip binds it to a section and places it.
class UILevelSectionItemView : public framework::UIViewBase {
 public:
  static constexpr char YellowBorder[] = "UIFightMainAtlas_wave_bg_yellow";
  static constexpr char BlueBorder[] = "UIFightMainAtlas_wave_bg_blue";
  static constexpr char EffectAssetName[] = "Effect_UI_Hexagon";

  // Can be called again on the same mark whenever the section's state changes.
  void SetView(const SceneLevelSection& section);
  // The effect goes on until the section is finished.
  void Flash();
  void ClearEffect() { m_effect.Remove(); }

 private:
  void OnHide() override { ClearEffect(); }
  void OnDispose() override { ClearEffect(); }

  framework::UIEffectSlot m_effect;
};

class UILevelSectionView : public framework::UIPanelView {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void UpdateSectionView();
  void OnSectionUpdate(int32_t);
  void MarkCurrentSection();

  Handle<engine::Slider> m_progressSlider;
  Handle<engine::Node> m_selectBorder;
  framework::ViewList<UILevelSectionItemView> m_sectionItemList;
  // Measured once in OnInit.
  float m_sectionRootMaxWidth = 0;
  // The distance between neighbouring marks, recomputed with each layout; its share of the full
  // width also sets how long an advance takes.
  float m_sectionViewOffsetPos = 0;
  // Kept so that a new update or OnHide can stop an advance under way.
  engine::Tween m_advance;
};

}  // namespace emberwick::battle

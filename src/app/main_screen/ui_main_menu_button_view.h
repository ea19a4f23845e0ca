// One button of the main screen's menu.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::app {

class UIMainMenuButtonView : public framework::UIViewBase {
 public:
  using SelectHandler = Delegate<void(UIMainMenuButtonView*)>;

  void Init(engine::Node* root, SelectHandler select, Delegate<> unselect = {});
  // The effect plays on the button whenever it is shown.
  void Init(engine::Node* root, std::string effectName, SelectHandler select, Delegate<> unselect = {});

  void Select() { ShowSelected(true); }
  void UnSelect();
  void ScaleUp();
  void ScaleDown();
  // Drops the button below its place, to which DoMove brings it back.
  void MoveReady();
  engine::Tween DoMove(float delay);

  engine::Node* Dot() const { return FindGameObject("Reddot"); }
  void SetDotNum(int32_t number);
  void SetDotActive(bool isActive) { UIViewBase::SetActive(Dot(), isActive); }
  void SetActive(bool isActive) { UIViewBase::SetActive(Root(), isActive); }

 private:
  void OnInit() override;
  void OnShow() override { m_effect.Play(m_effectName, Root()); }
  void OnDispose() override;
  void ShowSelected(bool isSelected);
  void ScaleTo(float scale, engine::Ease ease);

  SelectHandler m_select;
  Delegate<> m_unselect;
  std::string m_effectName;
  framework::UIEffectSlot m_effect;
  Vec3 m_sourcePos{0};
  engine::Tween m_scaling;
};

}  // namespace emberwick::app

/*
 * Turns taps on a menu button into calls to its owner, and shows the state that the owner chooses.
 * A tap changes nothing by itself; the owner answers with Select or UnSelect, and with the scale
 * and move tweens.
 */
#include "app/main_screen/ui_main_menu_button_view.h"

#include "engine/tween/node_tweens.h"

namespace emberwick::app {
namespace {

constexpr float kTweenSeconds = 0.2f;
constexpr float kSelectedScale = 1.1f;
constexpr float kDrop = 100;

}  // namespace

void UIMainMenuButtonView::Init(engine::Node* root, SelectHandler select, Delegate<> unselect) {
  Init(root, std::string(), std::move(select), std::move(unselect));
}

void UIMainMenuButtonView::Init(engine::Node* root, std::string effectName, SelectHandler select, Delegate<> unselect) {
  // Stored before the base Init, so that they are in place for the hooks that use them.
  m_effectName = std::move(effectName);
  m_select = std::move(select);
  m_unselect = std::move(unselect);
  UIViewBase::Init(root);
}

void UIMainMenuButtonView::OnInit() {
  m_sourcePos = Root()->LocalPosition();
  AddUIButtonOnClick(Root(), {this, [this] { m_select(this); }});
}

void UIMainMenuButtonView::OnDispose() {
  ClearUIButtonOnClick(Root());
  m_effect.Remove();
}

// Runs the unselect handler on every call, even if the button was not selected; Select runs no
// handler.
void UIMainMenuButtonView::UnSelect() {
  ShowSelected(false);
  m_unselect();
}

void UIMainMenuButtonView::ShowSelected(bool isSelected) {
  UIViewBase::SetActive(FindGameObject("BackGround"), !isSelected);
  UIViewBase::SetActive(FindGameObject("BackGround_Up"), isSelected);
}

void UIMainMenuButtonView::ScaleUp() { ScaleTo(kSelectedScale, engine::Ease::OutBack); }

void UIMainMenuButtonView::ScaleDown() { ScaleTo(1, engine::Ease::Linear); }

void UIMainMenuButtonView::ScaleTo(float scale, engine::Ease ease) {
  // Ends the previous tween, so that two do not pull at the scale together.
  m_scaling.Kill();
  m_scaling = engine::TweenScale(*Root(), scale, kTweenSeconds).SetEase(ease);
}

void UIMainMenuButtonView::MoveReady() { Root()->SetLocalPosition(m_sourcePos - kUp * kDrop); }

// Aims at the position recorded in OnInit, not at an offset, so repeated entrances do not drift.
engine::Tween UIMainMenuButtonView::DoMove(float delay) {
  return engine::TweenLocalMove(*Root(), m_sourcePos, kTweenSeconds).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

// Zero or less hides the dot.
void UIMainMenuButtonView::SetDotNum(int32_t number) {
  SetText(FindGameObject("Reddot/Num"), std::to_string(number));
  SetDotActive(number > 0);
}

}  // namespace emberwick::app

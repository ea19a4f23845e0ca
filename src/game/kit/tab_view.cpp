#include "game/kit/tab_view.h"

namespace emberwick::game {

void TabView::Init(engine::Node* root, int32_t index, Delegate<void(TabView*)> onClick) {
  Index = index;
  m_onClickHandler = std::move(onClick);
  UIViewBase::Init(root);
}

void TabView::OnInit() {
  m_text = FindComponent<engine::Text>("Text");
  AddUIButtonOnClick(Root(), {this, &TabView::OnClickBtn});
}

void TabView::SetRedDot(bool isShow, int32_t num) {
  engine::Node* number = FindGameObject("Reddot/ReddotNum");
  SetActive(FindGameObject("Reddot"), isShow);
  SetActive(number, isShow);
  if (isShow) UIViewBase::SetText(number, std::to_string(num));
}

void TabView::ShowSelected(bool isSelected) {
  const Color color = isSelected ? Color{1, 1, 1, 1} : UnSelectColor;
  SetActive(FindGameObject("Checkmark"), isSelected);
  if (m_text) m_text->SetColor(color);
  if (auto* icon = FindComponent<engine::Image>("Icon")) icon->SetColor(color);
}

void UITabGroupView::Init(engine::Node* root, TabConfig config) {
  m_config = std::move(config);
  m_handlerList.clear();
  UIViewBase::Init(root);
}

void UITabGroupView::InvokeHandler(int32_t index) const {
  for (const auto& handler : std::vector(m_handlerList)) handler(index);
}

}  // namespace emberwick::game

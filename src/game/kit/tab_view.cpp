/*
 * Builds a row of tab buttons and loads the page behind a tab when it is first chosen. A tap goes
 * from TabView through the delegate that the row shares to TabHost::OnClick, and on to Select or
 * to the screen's own handler. Select hides the pages, then either calls m_onPage at once or asks
 * the loader, whose answer comes back in OnArrived.
 */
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

void TabView::SetRedDot(bool isShow) {
  SetActive(FindGameObject("Reddot"), isShow);
  SetActive(FindGameObject("Reddot/ReddotNum"), false);
}

void TabView::ShowSelected(bool isSelected) {
  const Color color = isSelected ? Color{1, 1, 1, 1} : UnSelectColor;
  SetActive(FindGameObject("Checkmark"), isSelected);
  if (m_text) m_text->SetColor(color);
  if (auto* icon = FindComponent<engine::Image>("Icon")) icon->SetColor(color);
}

void TabRow::Init(engine::Node* root, const Delegate<void(TabView*)>& onClick) {
  m_tabViews.clear();
  for (int32_t i = 0; i < root->ChildCount(); ++i) {
    m_tabViews.emplace_back(MakeOwned<TabView>())->Init(root->Child(i), i, onClick);
  }
  // No tab has the index -1, so the row starts with none selected.
  Select(-1);
}

void TabRow::Select(int32_t index) {
  for (const auto& tab : m_tabViews) tab->Index == index ? tab->Select() : tab->UnSelect();
}

void TabRow::Dispose() {
  for (const auto& tab : m_tabViews) tab->Dispose();
  m_tabViews.clear();
}

TabHost::Loader TabHost::LoaderOf(framework::UIPanelView& screen) {
  // The screen is also given as the delegate's owner, because the lambda holds it only by
  // reference.
  return {&screen, [&screen](const std::string& address, Delegate<void(engine::Node*)> arrived) {
            screen.LoadSubPanelASync(address, std::move(arrived));
          }};
}

void TabHost::Init(engine::Node* tabs, engine::Node* container, std::vector<Page> pages, Loader load,
                   Delegate<void(int32_t)> onPage) {
  // Comes first, while m_pages still lists the pages of an earlier Init that have to be unbound.
  Dispose();
  m_tabs.Init(tabs, {this, &TabHost::OnClick});
  m_container = container;
  m_pages.clear();
  for (Page& page : pages) m_pages.push_back({std::move(page)});
  m_load = std::move(load);
  m_onPage = std::move(onPage);
  m_selected = -1;
}

void TabHost::Select(int32_t index) {
  // Set before any load is asked for, since OnArrived compares against it even if the loader
  // answers at once.
  m_selected = index;
  m_tabs.Select(index);
  // A page chosen again is hidden too, so that it is shown afresh.
  for (const Slot& slot : m_pages) {
    if (slot.page.view) slot.page.view->Hide();
  }
  if (!HasPage(index)) return;
  Slot& slot = m_pages[static_cast<size_t>(index)];
  if (slot.page.view->IsLoaded()) {
    m_onPage(index);
  } else if (!std::exchange(slot.isRequested, true)) {
    m_load(slot.page.address, {this, [this, index](engine::Node* root) { OnArrived(index, root); }});
  }
}

void TabHost::Dispose() {
  for (Slot& slot : m_pages) {
    if (slot.page.view) slot.page.view->Dispose();
    slot.isRequested = false;
  }
}

void TabHost::OnClick(TabView* tab) { m_onTab ? m_onTab(tab->Index) : Select(tab->Index); }

// If tab 1 is chosen while page 0 loads, page 0 arrives with index 0 against m_selected 1: it is
// set up but hidden, and choosing tab 0 later needs no load.
void TabHost::OnArrived(int32_t index, engine::Node* root) {
  Slot& slot = m_pages[static_cast<size_t>(index)];
  // Cleared for a null root too, so that choosing the tab again retries a failed load.
  slot.isRequested = false;
  if (!root) return;
  framework::UIViewBase::SetParent(root, m_container.Get());
  slot.page.view->Init(root);
  // The player may have moved on meanwhile.
  index == m_selected ? m_onPage(index) : slot.page.view->Hide();
}

void UITabGroupView::Init(engine::Node* root, TabConfig config) {
  m_config = std::move(config);
  // Drops the old listeners, so they have to be added after Init.
  m_handlerList.clear();
  UIViewBase::Init(root);
}

void UITabGroupView::InvokeHandler(int32_t index) const {
  // Runs over a copy, so a handler may add listeners or call Init without breaking the loop.
  for (const auto& handler : std::vector(m_handlerList)) handler(index);
}

}  // namespace emberwick::game

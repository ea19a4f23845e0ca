// Tabbed screens: the tab buttons (template `tab_view`), a row of them, and a host that loads each tab's page.
#pragma once

#include <string>
#include <vector>

#include "framework/presentation/ui/ui_panel_view.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::game {

// Its owner selects the tapped tab and unselects the rest.
class TabView : public framework::UIViewBase {
 public:
  static constexpr Color UnSelectColor{0, 158 / 255.f, 1, 1};

  void Init(engine::Node* root, int32_t index, Delegate<void(TabView*)> onClick);
  void Select() { ShowSelected(true); }
  void UnSelect() { ShowSelected(false); }
  void SetText(const std::string& text) { UIViewBase::SetText(m_text, text); }
  void SetRedDot(bool isShow, int32_t num);
  // The dot alone, with its number hidden.
  void SetRedDot(bool isShow);

  int32_t Index = 0;

 protected:
  void OnInit() override;
  void OnDispose() override { ClearUIButtonOnClick(Root()); }
  virtual void OnClickBtn() { m_onClickHandler(this); }

 private:
  void ShowSelected(bool isSelected);

  Handle<engine::Text> m_text;
  Delegate<void(TabView*)> m_onClickHandler;
};

// One tab for each child of a node, of which at most one is selected.
class TabRow {
 public:
  void Init(engine::Node* root, const Delegate<void(TabView*)>& onClick);
  // An index that no tab has selects none.
  void Select(int32_t index);
  size_t size() const { return m_tabViews.size(); }
  TabView& Tab(int32_t index) const { return *m_tabViews.at(static_cast<size_t>(index)); }
  engine::Node* TabNode(int32_t index) const { return Tab(index).Root(); }
  engine::Node* RedDot(int32_t index) const { return TabNode(index)->Find("Reddot"); }
  // Unbinds every tab and lets them go.
  void Dispose();

 private:
  std::vector<Owned<TabView>> m_tabViews;
};

// A row of tabs over pages. A page is loaded the first time its tab is chosen, once, and kept; when it arrives it is
// shown only if its tab is still the chosen one.
//
//   m_tabs.Init(GetObject("Tabs"), GetObject("Pages"), {{&m_inbox, "MailInboxPage"}, {&m_notices, "MailNoticesPage"}},
//               TabHost::LoaderOf(*this), {this, &UIMailPanelView::OnPage});
//   m_tabs.Select(0);   // OnPage(0) fills the inbox, loaded, and shows it
class TabHost : public Object {
 public:
  struct Page {
    framework::UIViewBase* view;
    std::string address;
  };
  // Gives `arrived` an instance of the template at that address, or null.
  using Loader = Delegate<void(const std::string& address, Delegate<void(engine::Node*)> arrived)>;
  // Loads with the screen's own sub-panel loading.
  static Loader LoaderOf(framework::UIPanelView& screen);

  // One tab for each child of `tabs`, of which the first have pages, in order; a page without a view is none. A tapped
  // tab is chosen. `onPage` is told of a chosen page that is loaded: it fills the page and shows it.
  void Init(engine::Node* tabs, engine::Node* container, std::vector<Page> pages, Loader load,
            Delegate<void(int32_t)> onPage);
  // Hears each tap in place of the host, for a screen that chooses for itself with Select.
  void OnTab(Delegate<void(int32_t)> onTab) { m_onTab = std::move(onTab); }

  // Selects that tab and hides every page, the chosen one too, which `onPage` then shows afresh. A tab without a page
  // shows none; -1 selects no tab.
  void Select(int32_t index);
  int32_t Selected() const { return m_selected; }
  bool IsLoaded(int32_t index) const { return HasPage(index) && PageAt(index).view->IsLoaded(); }
  TabRow& Tabs() { return m_tabs; }
  const TabRow& Tabs() const { return m_tabs; }
  // Unbinds every page that arrived.
  void Dispose();

 private:
  struct Slot {
    Page page;
    bool isRequested = false;
  };

  bool HasPage(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_pages.size() && PageAt(index).view;
  }
  const Page& PageAt(int32_t index) const { return m_pages[static_cast<size_t>(index)].page; }
  void OnClick(TabView* tab);
  void OnArrived(int32_t index, engine::Node* root);

  TabRow m_tabs;
  Handle<engine::Node> m_container;
  std::vector<Slot> m_pages;
  Loader m_load;
  Delegate<void(int32_t)> m_onPage;
  Delegate<void(int32_t)> m_onTab;
  int32_t m_selected = -1;
};

struct TabConfig {
  int32_t Order = 0;
  std::string PanelName;
  std::string ReddotName;
};

// Tells its listeners which tab was chosen.
class UITabGroupView : public framework::UIViewBase {
 public:
  void Init(engine::Node* root, TabConfig config);
  void AddListenerChangeTab(Delegate<void(int32_t)> handler) { m_handlerList.push_back(std::move(handler)); }
  void InvokeHandler(int32_t index) const;

 private:
  void OnDispose() override { m_config = {}; }

  TabConfig m_config;
  std::vector<Delegate<void(int32_t)>> m_handlerList;
};

}  // namespace emberwick::game

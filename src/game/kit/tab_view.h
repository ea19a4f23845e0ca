// The tab buttons of tabbed screens. Their template is `tab_view`.
#pragma once

#include <string>
#include <vector>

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

// A screen's controller. It owns the life cycle; its view owns the widgets.
//
//   class UIScorePanel : public UIPanelBase<UIScorePanelView> {
//    public:
//     UIScorePanel() : UIPanelBase("UIScorePanel") {}
//   };
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "framework/presentation/ui/ui_params.h"

namespace emberwick::framework {

class UIAsset;

// What the panel manager sees of a panel, and all of a panel that does not depend on its view's class.
//
// A new panel runs OnAwake, the view's OnEnable and SetParams at once. When the template has arrived it runs the view's
// OnInit, then OnShow and the view's OnShow. Hiding and disposing also call the panel's hook first, then the view's.
class IUIPanel : public engine::Component {
 public:
  // From being shown with its view bound until it is hidden.
  bool IsShow() const { return m_isShow; }
  void Show();
  void Hide();
  // Call UIMgr::DisposePanel instead, which also forgets the panel.
  void Dispose();
  void Resume() {}
  void Pause() {}

  // Null when the panel was opened by name without any.
  virtual void SetParams(const UIParams* params) {}

  engine::Node* GetGameObject() const { return GetNode(); }
  int GetSortingOrder() const;
  bool IgnoringPushStack() const { return m_ignoringPushStack; }
  // The template that it shows.
  const std::string& AssetName() const { return m_assetName; }

 protected:
  IUIPanel(std::string assetName, std::unique_ptr<UIViewBase> view);

  void SetIgnoringPushStack(bool ignoring) { m_ignoringPushStack = ignoring; }
  UIViewBase& BaseView() const { return *m_baseView; }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  // Does not update the view: call View().Update() here if it needs that.
  virtual void OnUpdate() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnDispose() {}

 private:
  void OnCreated() final;
  void OnEnabled() final { m_baseView->OnEnable(); }
  void OnStarted() final { OnStart(); }
  void OnFixedStep() final { OnFixedUpdate(); }
  void OnFrame() final { OnUpdate(); }
  void OnTemplateLoaded(engine::Node* instance);

  std::string m_assetName;
  std::unique_ptr<UIViewBase> m_baseView;
  std::shared_ptr<UIAsset> m_asset;
  bool m_ignoringPushStack = false;
  bool m_isShow = false;
  bool m_isDisposed = false;
};

template <std::derived_from<UIViewBase> TView>
class UIPanelBase : public IUIPanel {
 public:
  // It exists for as long as the panel does, but has no widgets until View().IsLoaded().
  TView& View() const { return static_cast<TView&>(BaseView()); }

 protected:
  explicit UIPanelBase(std::string assetName) : IUIPanel(std::move(assetName), std::make_unique<TView>()) {}
};

}  // namespace emberwick::framework

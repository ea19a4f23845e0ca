/*
 * Runs a panel's life around a template that loads on its own time. OnCreated asks for the
 * template, OnTemplateLoaded binds the view to it and calls Show; until then a Show merely
 * activates the node. The flags m_isShow and m_isDisposed change before the hooks run, so a hook
 * may itself call Show, Hide or Dispose.
 */
#include "framework/presentation/ui/ui_panel_base.h"

#include "engine/ui/ui_system.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_asset.h"

namespace emberwick::framework {

IUIPanel::IUIPanel(std::string assetName, std::unique_ptr<UIViewBase> view)
    : m_assetName(std::move(assetName)), m_baseView(std::move(view)) {}

void IUIPanel::OnCreated() {
  m_asset = UIPoolManager::Instance().GetPool<UIAsset>();
  m_asset->AssetName = m_assetName;
  m_asset->Load(GetNode(), {this, &IUIPanel::OnTemplateLoaded});
  GetNode()->GetOrAddComponent<engine::RectTransform>()->Stretch();
  OnAwake();
}

void IUIPanel::OnTemplateLoaded(engine::Node* instance) {
  // The load can outlast the panel.
  if (!IsAlive()) return;
  if (!instance) return KLog::Error("UI创建时资源存在问题，资源名称:" + m_assetName);

  instance->SetLocalScale(kOne);
  instance->GetOrAddComponent<engine::RectTransform>()->Stretch();
  if (!instance->IsActiveSelf()) {
    KLog::Error("加载UIPanel:{0} loaded, but is stored inactive and should be stored active", m_assetName);
    instance->SetActive(true);
  }
  // Must come before Show, which goes no further while the view has no root.
  m_baseView->Init(instance);
  Show();
}

void IUIPanel::Show() {
  if (m_isShow || m_isDisposed) return;
  GetNode()->SetActive(true);
  if (!m_baseView->IsLoaded()) return;
  m_isShow = true;
  engine::UISystem::Instance().CloseListsOutside(*GetNode());
  OnShow();
  // The hook may have closed the panel again.
  if (m_isShow) m_baseView->Show();
}

// Does not ask whether the panel was shown, so OnHide also runs for one still waiting for its
// template. If the hook shows the panel again, the view is left alone.
void IUIPanel::Hide() {
  if (m_isDisposed) return;
  GetNode()->SetActive(false);
  m_isShow = false;
  OnHide();
  if (m_baseView->IsLoaded() && !m_isShow) m_baseView->Hide();
}

void IUIPanel::Dispose() {
  // A second call, even one from a hook below, ends here.
  if (std::exchange(m_isDisposed, true)) return;
  m_isShow = false;
  // Whatever the hooks do, the panel must not stay on screen.
  console::Guard("disposing of a panel", [this] { OnDispose(); });
  console::Guard("disposing of a view", [this] { m_baseView->Dispose(); });
  GetNode()->Destroy();
  std::exchange(m_asset, nullptr)->Free();
}

int IUIPanel::GetSortingOrder() const {
  const auto* view = dynamic_cast<const UIPanelView*>(m_baseView.get());
  return view && view->IsLoaded() ? view->SortingOrder() : 0;
}

}  // namespace emberwick::framework

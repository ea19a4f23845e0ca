/*
 * Adds to the base view what a whole screen needs: a sorting order through its own canvas,
 * sub-panels loaded later, and sounds.
 */
#include "framework/presentation/ui/ui_panel_view.h"

#include "engine/scene/template.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::framework {

void UIPanelView::SetSortingOrder(int order) {
  if (m_panelCanvas) m_panelCanvas->SetSortingOrder(order);
}

// Path and handler are taken by value because the coroutine still uses them after the caller has
// gone on.
GameTask<> UIPanelView::LoadSubPanelASync(std::string path, Delegate<void(engine::Node*)> handler) {
  const auto pattern = co_await ResourceMgr::Instance().LoadAssetByPathAsync<engine::Template>(path);
  if (IsLoaded() && handler) handler(pattern ? pattern->Instantiate() : nullptr);
}

void UIPanelView::PlaySound(const std::string& name) const {
  if (!name.empty()) AudioManager::Instance().PlaySFX(name);
}

}  // namespace emberwick::framework

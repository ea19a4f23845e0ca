/*
 * Runs the frame that hosts the dungeon screens, and the help panel. SetParams stores the wanted
 * asset name, and OnShow passes it to SelectSubPanel, which shows a loaded view or makes one and
 * starts its load. OnArrived finishes a load by attaching and initializing the view. Views stay in
 * panelViews when the frame hides and are dropped when it is disposed. The frame and the main
 * screen trade places: showing one hides the other.
 */
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "features/dungeons/boss/ui/ui_daily_copy_map_boss_panel.h"
#include "features/dungeons/ui/ui_daily_copy_map_ladder_view.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/kit/main_screen_params.h"

namespace emberwick::dungeons {
namespace {

using framework::UIMgr;

// Gives the makers of all views one common signature, so that the constexpr table can hold them as
// plain function pointers.
template <class View>
Owned<framework::UIPanelView> Make() {
  return MakeOwned<View>();
}

// The view of each dungeon screen, by its asset name.
constexpr std::pair<std::string_view, Owned<framework::UIPanelView> (*)()> kScreens[] = {
    {"UIDailyCopyMapNaPanel", Make<UIDailyCopyMapNaPanelView>},
    {"UIDailyCopyMapTowerPanel", Make<UIDailyCopyMapTowerPanelView>},
    {"UIDailyCopyMapBossPanel", Make<UIDailyCopyMapBossPanelView>},
};

Owned<framework::UIPanelView> MakeView(std::string_view assetName) {
  for (const auto& [name, make] : kScreens) {
    if (name == assetName) return make();
  }
  return nullptr;
}

}  // namespace

bool UIDailyCopyMapMainPanelView::HasScreen(std::string_view assetName) {
  return std::ranges::any_of(kScreens, [assetName](const auto& screen) { return screen.first == assetName; });
}

void UIDailyCopyMapMainPanelView::OnShow() { SelectSubPanel(SubPanelKey); }

// Selecting has three cases: a loaded view is shown, a view still loading is left for OnArrived,
// and an unknown one is made and loaded. If B is picked while A is on its way, A is hidden on
// arrival because m_selectPanel already says B.
void UIDailyCopyMapMainPanelView::SelectSubPanel(const std::string& panelKey) {
  if (framework::UIPanelView* shown = SubPanel(m_selectPanel)) shown->Hide();
  m_selectPanel = panelKey;
  const auto found = panelViews.find(panelKey);
  if (found != panelViews.end()) {
    if (found->second->IsLoaded()) found->second->Show();
    return;
  }
  Owned<framework::UIPanelView> view = MakeView(panelKey);
  // An unknown name is logged and gets no entry in panelViews, so picking it again logs again.
  if (!view) return framework::KLog::Error("UIDailyCopyMapMainPanel has no screen {0}", panelKey);
  // The view has to be in the map before the load starts, because OnArrived finds it there by its
  // key.
  panelViews.emplace(panelKey, std::move(view));
  LoadSubPanelASync(panelKey, {this, [this, panelKey](engine::Node* root) { OnArrived(panelKey, root); }});
}

void UIDailyCopyMapMainPanelView::OnArrived(const std::string& panelKey, engine::Node* root) {
  framework::UIPanelView* view = SubPanel(panelKey);
  if (!root || !view) return;
  SetParent(root, GetObject("PanelRoot"));
  view->Init(root);
  // The player may have moved on meanwhile.
  panelKey == m_selectPanel&& IsShow() ? view->Show() : view->Hide();
}

framework::UIPanelView* UIDailyCopyMapMainPanelView::SubPanel(const std::string& panelKey) const {
  const auto found = panelViews.find(panelKey);
  return found == panelViews.end() ? nullptr : found->second.get();
}

void UIDailyCopyMapMainPanelView::OnHide() {
  for (const auto& [key, view] : panelViews) {
    // A view still loading is skipped here; OnArrived hides it later, when it finds the frame no
    // longer shown.
    if (view->IsLoaded()) view->Hide();
  }
}

void UIDailyCopyMapMainPanelView::OnDispose() {
  for (const auto& [key, view] : panelViews) view->Dispose();
  panelViews.clear();
}

void UIDailyCopyMapMainPanel::SetParams(const framework::UIParams* params) {
  // Null parameters or those of another type leave SubPanelKey alone, so the frame opens on the
  // screen it was last given.
  if (const auto* main = dynamic_cast<const UIDailyCopyMapMainParams*>(params)) View().SubPanelKey = main->PanelName;
}

// Hiding the frame brings the main screen back on its dungeon page, which shows the dungeon list.
void UIDailyCopyMapMainPanel::Close() { UIMgr::Instance().HidePanel<UIDailyCopyMapMainPanel>(); }

void UIDailyCopyMapMainPanel::OnShow() { UIMgr::Instance().HidePanel("UIMainPanel"); }

void UIDailyCopyMapMainPanel::OnHide() {
  const game::UIMainPanelParams dungeons(game::kMenuDungeons);
  UIMgr::Instance().ShowPanel("UIMainPanel", &dungeons);
}

std::string UIDailyCopyMapHelpPanel::Content;

void UIDailyCopyMapHelpPanel::OpenPanel(std::string content) {
  // The text is stored before the panel is shown, because the view's OnShow reads it from Content.
  Content = std::move(content);
  UIMgr::Instance().ShowPanel<UIDailyCopyMapHelpPanel>();
}

void UIDailyCopyMapHelpPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("Touch"), {this, [] { UIMgr::Instance().HidePanel<UIDailyCopyMapHelpPanel>(); }});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, [] { UIMgr::Instance().HidePanel<UIDailyCopyMapHelpPanel>(); }});
}

void UIDailyCopyMapHelpPanelView::OnShow() { SetContent(UIDailyCopyMapHelpPanel::Content); }

void UIDailyCopyMapHelpPanelView::SetContent(const std::string& content) { SetText(GetObject("HelpContent"), content); }

}  // namespace emberwick::dungeons

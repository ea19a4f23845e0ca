/*
 * Offers the next guide level: the button tries to enter it, and two other widgets just close the
 * panel. While the panel exists it also answers the guide system's requests for its button, and
 * showing it triggers a guide as long as levels remain.
 */
#include "features/items/guide/ui/ui_scene_guide_level_panel.h"

#include "app/role/role_player_manager.h"
#include "features/items/guide/guide_manager.h"
#include "features/items/guide/scene_guide_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::items {
namespace {

constexpr char kGuideModule[] = "UISceneGuideLevelPanelView";

void Close() { framework::UIMgr::Instance().HidePanel<UISceneGuideLevelPanel>(); }

// The role's progress may still be on its way, and then names no level.
void EnterNextLevel() {
  // With SceneGuide at 3 this tries level 4. The panel closes only if entering succeeds, so after
  // a refusal the player can try again.
  if (GuideLevels().EnterGuideScene(app::RolePlayerManager::Instance().RoleData().SceneGuide + 1)) Close();
}

}  // namespace

void UISceneGuideLevelPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("GoLevelBtn"), {this, EnterNextLevel});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, Close});
  AddUIButtonOnClick(GetObject("Touch"), {this, Close});
  const auto provide = [this](const std::string& uiName, const std::string&) {
    // Only the button is offered to guides; other names are answered with null.
    return AnswerWith(uiName == "GoLevelBtn" ? GetObject(uiName) : nullptr);
  };
  GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, provide});
}

void UISceneGuideLevelPanelView::OnShow() {
  if (!GuideLevels().IsFinishedAllGuideScene()) GuideManager::Instance().TriggerGuide(GuideManager::kGuideLevelGroup);
}

// The registered callback captures this view, so it must be gone before the view is.
void UISceneGuideLevelPanelView::OnDispose() { GuideManager::Instance().UnRegisterUIWidget(kGuideModule); }

}  // namespace emberwick::items

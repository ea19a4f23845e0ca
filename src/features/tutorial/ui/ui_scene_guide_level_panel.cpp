/*
 * Offers the way into the next guide level, and holds its button back while the last level's
 * completion is unanswered. OnShow listens for the settled answer and either hides the button or
 * offers it at once; the signal then leads to OfferGo.
 */
#include "features/tutorial/ui/ui_scene_guide_level_panel.h"

#include "features/tutorial/scene_guide_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_manager.h"
#include "game/role/role_player_manager.h"

namespace emberwick::tutorial {
namespace {

constexpr char kGuideModule[] = "UISceneGuideLevelPanelView";

void Close() { framework::UIMgr::Instance().HidePanel<UISceneGuideLevelPanel>(); }

// Offered only once the server has answered the last level's completion, so the progress names the level after it.
void EnterNextLevel() {
  if (SceneGuideManager::Instance().IsAwaitingCompletion()) return;
  // With progress at 1001 this asks for 1002. If there is no such level, the panel stays open.
  if (GuideLevels().EnterGuideScene(game::RolePlayerManager::Instance().RoleData().SceneGuide + 1)) Close();
}

}  // namespace

void UISceneGuideLevelPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("GoLevelBtn"), {this, EnterNextLevel});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, Close});
  AddUIButtonOnClick(GetObject("Touch"), {this, Close});
  const auto provide = [this](const std::string& uiName, const std::string&) {
    // Only the go button can be pointed at; any other name is answered with null.
    return game::AnswerWith(uiName == "GoLevelBtn" ? GetObject(uiName) : nullptr);
  };
  game::GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, provide});
}

void UISceneGuideLevelPanelView::OnShow() {
  SceneGuideManager::Instance().CompletionSettled().Add({this, &UISceneGuideLevelPanelView::OfferGo});
  if (SceneGuideManager::Instance().IsAwaitingCompletion()) return SetActive(GetObject("GoLevelBtn"), false);
  OfferGo();
}

// The tutorial's pointer waits for the button with it.
void UISceneGuideLevelPanelView::OfferGo() {
  SetActive(GetObject("GoLevelBtn"), true);
  // After the last level the button still shows, but the pointer is not started.
  if (!GuideLevels().IsFinishedAllGuideScene())
    game::GuideManager::Instance().TriggerGuide(game::GuideManager::kGuideLevelGroup);
}

void UISceneGuideLevelPanelView::OnHide() {
  SceneGuideManager::Instance().CompletionSettled().Remove({this, &UISceneGuideLevelPanelView::OfferGo});
}

void UISceneGuideLevelPanelView::OnDispose() {
  // A view disposed of while shown must also leave the signal, which would otherwise still hold a
  // handler bound to it.
  OnHide();
  game::GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
}

}  // namespace emberwick::tutorial

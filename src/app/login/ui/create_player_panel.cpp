#include "app/login/ui/create_player_panel.h"

#include "app/main_screen/ui_main_panel.h"
#include "app/scenes/logics/main_city_scene_logic.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/core/text/filter_helper.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::app {
namespace {

// Wider than the hub's own check, so that padding does not get a blocked word through.
constexpr int kFilterGap = 10;

}  // namespace

void UICreatePanelView::OnInit() {
  m_userName = GetObject<engine::InputField>("InputField_UserName");
  AddUIButtonOnClick(GetObject("Confirm_Btn"), {this, &UICreatePanelView::onClickConfirm});
  AddUIButtonOnClick(GetObject("RandomBtn"), {this, &UICreatePanelView::onRandomName});
}

void UICreatePanelView::OnShow() {
  if (m_userName->GetText().empty()) onRandomName();
}

void UICreatePanelView::onRandomName() { m_userName->SetText(game::RolePlayerManager::Instance().RandomName()); }

void UICreatePanelView::onClickConfirm() {
  std::string filtered;
  if (framework::FilterHelper::Instance().Filter(m_userName->GetText(), filtered, kFilterGap)) {
    return game::ShowTip("ui_create_role_name_invalid");
  }
  game::RolePlayerManager::Instance().CreateRole(m_userName->GetText());
}

void UICreatePlayerPanel::OnShow() { framework::UIMgr::Instance().HidePanel<UIMainPanel>(); }

void UICreatePlayerPanel::OnHide() {
  // A logout hides every panel, and has left the city by then.
  if (SceneLogic::Current()) MainCitySceneLogic::OpenMenu();
}

}  // namespace emberwick::app

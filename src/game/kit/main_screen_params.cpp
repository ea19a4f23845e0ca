/*
 * Opens the panel named UIMainPanel with the wanted page in its params.
 */
#include "game/kit/main_screen_params.h"

#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::game {

void ShowMainScreenAt(int32_t page) {
  const UIMainPanelParams params(page);
  framework::UIMgr::Instance().ShowPanel("UIMainPanel", &params);
}

}  // namespace emberwick::game

/*
 * Creates a panel's parameters from its name; any name other than UIHeroMainPanel gets null.
 */
#include "app/widgets/ui_panel_view_extends.h"

#include "features/heroes/ui/detail/ui_hero_main_panel.h"

namespace emberwick::app {

std::shared_ptr<framework::UIParams> UIPanelViewExtends::GetParams(std::string_view panelName) {
  if (panelName == "UIHeroMainPanel") return framework::UIParams::Create<heroes::UIHeroMainParams>();
  return nullptr;
}

}  // namespace emberwick::app

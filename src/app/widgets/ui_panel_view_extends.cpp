#include "app/widgets/ui_panel_view_extends.h"

namespace emberwick::app {

std::shared_ptr<framework::UIParams> UIPanelViewExtends::GetParams(std::string_view panelName) {
  // TODO(heroui): if (panelName == "UIHeroMainPanel") return framework::UIParams::Create<heroes::UIHeroMainParams>();
  return nullptr;
}

}  // namespace emberwick::app

/*
 * Passes the panel's name to the feature registry, which builds the opening parameters.
 */
#include "game/kit/ui_panel_view_extends.h"

#include "game/features/feature_registry.h"

namespace emberwick::game {

std::shared_ptr<framework::UIParams> UIPanelViewExtends::GetParams(std::string_view panelName) {
  return Features().MakeParams(panelName);
}

}  // namespace emberwick::game

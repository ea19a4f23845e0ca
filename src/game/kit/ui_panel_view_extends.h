// What a panel is opened with when only its name is known.
#pragma once

#include <memory>
#include <string_view>

#include "framework/presentation/ui/ui_params.h"

namespace emberwick::game {

struct UIPanelViewExtends {
  // Null for a panel that needs none.
  static std::shared_ptr<framework::UIParams> GetParams(std::string_view panelName);
};

}  // namespace emberwick::game

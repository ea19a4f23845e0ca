// Asks the panel manager what is on screen.
#pragma once

#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick {

inline bool IsPanelShown(const std::string& name) {
  const framework::IUIPanel* panel = framework::UIMgr::Instance().FindPanel(name);
  return panel && panel->IsShow();
}

template <class Panel>
bool IsPanelShown() {
  return IsPanelShown(ShortTypeName<Panel>());
}

}  // namespace emberwick

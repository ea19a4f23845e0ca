/*
 * Gives the launcher steps one way to the splash screen: OpenSplash stores the handle that
 * ShowText and ShowProgress write through, so whatever is sent before it, or when the panel is not
 * found, is dropped silently.
 */
#include "app/launcher/init_state.h"

#include "engine/scene/world.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_splash.h"

namespace emberwick::app {

void InitStatesData::OpenSplash() {
  engine::Node* panel = engine::World::Current().Find("UIRoot/PanelCanvas/LauncherPanel");
  if (!panel) return;
  m_splash = panel->GetComponent<framework::UISplash>();
  panel->SetActive(true);
}

void InitStatesData::ShowText(std::string_view key) const {
  if (m_splash) m_splash->SetText(framework::Localize(key));
}

void InitStatesData::ShowProgress(float fraction) const {
  if (m_splash) m_splash->SetPre(fraction);
}

}  // namespace emberwick::app

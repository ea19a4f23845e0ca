/*
 * Finds the interface's camera and canvases by name beneath its node and makes that node
 * persistent.
 */
#include "framework/presentation/ui/ui_root_instance.h"

#include "engine/base/console.h"
#include "engine/scene/node.h"

namespace emberwick::framework {

void UIRootInstance::OnCreated() {
  // A later instance binds its own canvases but does not replace a living first one.
  if (!s_instance) s_instance = this;
  console::Log("UIRootInstance Awake");
  engine::Node& root = *GetNode();
  m_uiCamera = root.Find<engine::Camera>("UICamera");
  m_canvas = root.Find<engine::Canvas>("PanelCanvas");
  m_hudCanvas = root.Find<engine::Canvas>("HudCanvas");
  m_hudCacheCanvas = root.Find<engine::Canvas>("HudCacheCanvas");
  root.MakePersistent();
}

}  // namespace emberwick::framework

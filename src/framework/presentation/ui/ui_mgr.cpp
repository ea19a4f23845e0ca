/*
 * Keeps one panel per name in m_panelDic and places its node under the canvas of UIRootInstance.
 * Typed calls reach Obtain with a factory in hand, while names that come from data go through
 * CreateByName, which has to look the class up. Both register the panel before handing it back, so
 * the next call for that name finds it again. Disposal takes the entry out first and ends the
 * panel second, because a panel's hooks may call back into the registry.
 */
#include "framework/presentation/ui/ui_mgr.h"

#include "framework/core/log/klog.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::framework {
namespace {

// The second source of panels, asked when GameUnitCreater has none of that name. Null when the
// assembly or the class is missing, and then no node is made.
engine::Component* CreateFromHotFix(const std::string& name) {
  const Assembly* hotFix = AssemblyMgr::Instance().GetAssembly("HotFixed.dll");
  KLog::Error((hotFix ? "CreateUI By HotFixed,Name:" : "CreateUI By HotFixed Fail,Name:") + name);
  const engine::ComponentFactory factory = hotFix ? hotFix->Find(name) : nullptr;
  return factory ? engine::Node::Create()->AddComponent(factory) : nullptr;
}

// Logs a std::exception and carries on, so that one failing panel does not stop the walk in
// DisposeAll. The stack stays empty unless the error is a TracedError.
template <class Action>
void Survive(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    const auto* traced = dynamic_cast<const TracedError*>(&error);
    KLog::Error("===========>>>>>>>>{0}Stack:{1}", error.what(), traced ? traced->StackTrace() : "");
  }
}

}  // namespace

// The canvas is fitted before it is measured: GetAnchorPos works from the size kept here.
UIMgr::UIMgr() : m_canvas(UIRootInstance::Instance().Canvas()) {
  m_canvas->FitToCamera();
  m_canvasSize = m_canvas->GetRect().Size();
}

IUIPanel* UIMgr::ShowPanel(const std::string& panelName, const UIParams* params) {
  IUIPanel* panel = FindPanel(panelName);
  return ShowWith(panel ? panel : CreateByName(panelName), params);
}

IUIPanel* UIMgr::ShowWith(IUIPanel* panel, const UIParams* params) {
  if (!panel) return nullptr;
  // Parameters go in before Show, so OnShow already sees them. A panel that is on screen gets the
  // new ones too, but its OnShow does not run again.
  panel->SetParams(params);
  panel->Show();
  return panel;
}

IUIPanel* UIMgr::Obtain(const std::string& name, engine::ComponentFactory factory) {
  if (IUIPanel* panel = FindPanel(name)) return panel;
  engine::Node* node = engine::Node::Create(name, m_canvas->GetNode());
  node->SetLayer(engine::kUILayer);
  // The cast needs no check, since the templates that pass a factory accept only classes derived
  // from IUIPanel.
  auto* panel = static_cast<IUIPanel*>(node->AddComponent(factory));
  m_panelDic[name] = panel;
  return panel;
}

IUIPanel* UIMgr::CreateByName(const std::string& name) {
  engine::Component* component = GameUnitCreater::CreateGameUnit(name);
  if (!component) component = CreateFromHotFix(name);
  // A name from data may belong to a component that is no panel; its node is then destroyed
  // instead of being left in the scene.
  auto* panel = dynamic_cast<IUIPanel*>(component);
  if (!panel) {
    if (component) component->GetNode()->Destroy();
    KLog::Error("CreateUI Fail,Name:" + name);
    return nullptr;
  }

  engine::Node& node = *panel->GetNode();
  node.SetName(name);
  node.SetLayer(engine::kUILayer);
  node.SetParent(m_canvas->GetNode());
  node.GetOrAddComponent<engine::RectTransform>()->Stretch();
  m_panelDic[name] = panel;
  return panel;
}

IUIPanel* UIMgr::HidePanel(const std::string& panelName) {
  IUIPanel* panel = FindPanel(panelName);
  if (panel) panel->Hide();
  return panel;
}

void UIMgr::DisposePanel(const std::string& panelName) {
  IUIPanel* panel = FindPanel(panelName);
  if (!panel) return;
  // Erased first, so a dispose hook that asks for this name does not get the panel that is going.
  m_panelDic.erase(panelName);
  panel->Dispose();
}

void UIMgr::DisposeAll() {
  // A panel that a hook opens meanwhile was never shown. It goes without a Hide, whose hook might open the next.
  for (const std::string& name : PanelNames()) {
    // PanelNames() gives a copy, which lets hooks change the registry during the walk. Hiding and
    // disposing are guarded apart, so a hide hook that throws does not keep its panel alive.
    Survive([&] { HidePanel(name); });
    Survive([&] { DisposePanel(name); });
  }
  while (!m_panelDic.empty()) {
    const auto [name, panel] = *m_panelDic.begin();
    // Each turn removes its entry before any hook runs, so even a panel that throws is not met
    // twice.
    m_panelDic.erase(name);
    if (panel) Survive([panel = panel] { panel->Dispose(); });
  }
}

Vec3 UIMgr::GetAnchorPos(EAnchor anchor) const {
  if (anchor < EAnchor::TopLeft || anchor > EAnchor::BottomRight) return kZero;
  // Relies on EAnchor listing three anchors a row from the top left. TopRight is 2: column 2 and
  // row 0 give (1, 1), which on a 1920 by 1080 canvas is (960, 540).
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return {Vec2(column - 1, 1 - row) * m_canvasSize * 0.5f, 0};
}

}  // namespace emberwick::framework

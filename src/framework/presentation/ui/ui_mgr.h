// The registry of screens. It keeps no stack: which panel lies above which comes from each template's sorting order.
#pragma once

#include <concepts>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/type_name.h"
#include "framework/core/singleton.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::engine {
class Canvas;
}  // namespace emberwick::engine

namespace emberwick::framework {

enum class EAnchor { TopLeft, Top, TopRight, CenterLeft, Center, CenterRight, BottomLeft, Bottom, BottomRight };

// A panel is made on first use and registered under its class's name. It shows itself when its template arrives,
// whatever was called meanwhile, unless it has been disposed of.
class UIMgr : public Singleton<UIMgr> {
 public:
  UIMgr();

  engine::Canvas* RootCanvas() const { return m_canvas.Get(); }

  template <std::derived_from<IUIPanel> T>
  T* ShowPanel() {
    IUIPanel* panel = Obtain(ShortTypeName<T>(), &engine::MakeComponent<T>);
    if (panel) panel->Show();
    return dynamic_cast<T*>(panel);
  }
  template <std::derived_from<IUIPanel> T>
  T* ShowPanel(const UIParams& params) {
    return dynamic_cast<T*>(ShowWith(Obtain(ShortTypeName<T>(), &engine::MakeComponent<T>), &params));
  }
  // For names that come from data. Null when no registered component has the name.
  IUIPanel* ShowPanel(const std::string& panelName, const UIParams* params = nullptr);

  // Makes the panel when there is none, which will then show itself.
  template <std::derived_from<IUIPanel> T>
  T* GetPanel() {
    return dynamic_cast<T*>(Obtain(ShortTypeName<T>(), &engine::MakeComponent<T>));
  }
  // Never makes one.
  template <std::derived_from<IUIPanel> T>
  T* FindPanel() const {
    return dynamic_cast<T*>(FindPanel(ShortTypeName<T>()));
  }
  IUIPanel* FindPanel(const std::string& panelName) const { return m_panelDic.ValueOr(panelName).Get(); }
  std::vector<std::string> PanelNames() const { return m_panelDic.Keys(); }

  template <std::derived_from<IUIPanel> T>
  T* HidePanel() {
    return dynamic_cast<T*>(HidePanel(ShortTypeName<T>()));
  }
  IUIPanel* HidePanel(const std::string& panelName);

  // Without hiding it first.
  template <std::derived_from<IUIPanel> T>
  void DisposePanel() {
    DisposePanel(ShortTypeName<T>());
  }
  void DisposePanel(const std::string& panelName);
  // Hides and disposes of every panel, those that the hide hooks themselves open included.
  void DisposeAll();

  // In canvas units from the centre, for the screen as it was when the manager was made.
  Vec3 GetAnchorPos(EAnchor anchor) const;

 private:
  IUIPanel* Obtain(const std::string& name, engine::ComponentFactory factory);
  IUIPanel* CreateByName(const std::string& name);
  static IUIPanel* ShowWith(IUIPanel* panel, const UIParams* params);

  Handle<engine::Canvas> m_canvas;
  OrderedMap<std::string, Handle<IUIPanel>> m_panelDic;
  Vec2 m_canvasSize{0};
};

}  // namespace emberwick::framework

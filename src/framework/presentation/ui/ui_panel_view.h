// The view of a whole screen.
#pragma once

#include "engine/base/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::framework {

class UIPanelView : public UIViewBase {
 public:
  engine::Canvas* PanelCanvas() const { return m_panelCanvas.Get(); }
  engine::RectTransform* PanelRectTransform() const { return GetObject<engine::RectTransform>(); }

  // 0, and not to be set, when the template's root has no canvas.
  int SortingOrder() const { return m_panelCanvas ? m_panelCanvas->SortingOrder() : 0; }
  void SetSortingOrder(int order);

  // Gives the handler an instance without a parent, or null. None is made for a view that was unbound meanwhile.
  GameTask<> LoadSubPanelASync(std::string path, Delegate<void(engine::Node*)> handler);

 protected:
  void OnInitPre() override { m_panelCanvas = GetObject<engine::Canvas>(); }

 private:
  void PlaySound(const std::string& name) const final;

  Handle<engine::Canvas> m_panelCanvas;
};

}  // namespace emberwick::framework

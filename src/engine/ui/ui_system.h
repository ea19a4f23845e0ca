// The world's interface service: it feeds input to the canvases and lays them out. It needs no graphics context.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/glyph_cache.h"

namespace emberwick::engine {

class Canvas;
class ComponentRegistry;
class Dropdown;
class Layout;

void RegisterUIComponents(ComponentRegistry& registry);

class UISystem final : public Object {
 public:
  static UISystem& Instance();
  UISystem();

  // The topmost node of any canvas that stops the pointer at the screen point, or null.
  Node* HitTest(Vec2 screen) const;
  // Runs after the late updates of every frame; call it to read laid-out places sooner.
  void LayOut();

  PointerRouter& Pointer() { return m_pointer; }
  GlyphCache& Glyphs() { return m_glyphs; }

  void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }
  void Add(Layout& layout) { m_layouts.push_back(&layout); }
  void Remove(Layout& layout) { std::erase(m_layouts, &layout); }

  // An open dropdown's list lies above every screen, and catches the taps around it. A screen that comes up while one
  // is open closes it: the list belongs to the screen beneath, and would otherwise cover the new one's buttons.
  void ListOpened(Dropdown& dropdown);
  void ListClosed(Dropdown& dropdown);
  // Closes the open lists, but those of dropdowns within the given node.
  void CloseListsOutside(const Node& shown);

 private:
  void FitCanvases();
  void RouteInput();

  std::vector<Canvas*> m_canvases;
  std::vector<Layout*> m_layouts;
  std::vector<Handle<Dropdown>> m_openLists;
  PointerRouter m_pointer;
  GlyphCache m_glyphs;
};

}  // namespace emberwick::engine

// The small components that interface templates carry beyond the engine's own.
#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace emberwick::framework {

// A text that follows the language. With an empty key it is an ordinary text.
class UILocalizedText : public engine::Text {
 public:
  const std::string& KeyString() const { return m_keyString; }
  // Call OnLocalize afterwards.
  void SetKeyString(std::string key) { m_keyString = std::move(key); }
  void OnLocalize();
  // Shows the key's text now, and again after each change of language.
  void SetKey(std::string key) {
    SetKeyString(std::move(key));
    OnLocalize();
  }

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

  std::string m_keyString;
};

// A button that also repeats while it is held.
class RepeatButton : public engine::Button {
 public:
  Signal<>& OnLongPress() { return m_onLongPress; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

  float LongPressTime = 0.2f;
  float LongPressIntervalTime = 0.05f;

 private:
  void OnDisabled() override;
  void OnFrame() override { CheckIsLongPress(); }
  void CheckIsLongPress();

  Signal<> m_onLongPress;
  bool m_isStartPress = false;
  double m_curPointDownTime = 0;
  double m_currentIntervalTime = 0;
};

// Draws nothing, and takes every touch over its rectangle.
class UIBlock : public engine::Graphic {
 public:
  UIBlock() { SetRaycastTarget(true); }
};

// One handler for each pointer event, called with the listener's node.
class UIEventListener : public engine::PointerHandler {
 public:
  using VoidDelegate = Delegate<void(engine::Node*)>;

  // The node's listener, added when it has none.
  static UIEventListener& Get(engine::Node& node) { return *node.GetOrAddComponent<UIEventListener>(); }

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onDrop, onDeselect, onScroll,
      onMove, onInitializePotentialDrag, onBeginDrag, onEndDrag, onSubmit, onCancel;

 private:
  using Event = const engine::PointerEvent&;

  // Drags and the wheel that nobody here asks for go on to the list beneath.
  bool Takes(engine::Gesture gesture, Event) const override;
  void OnPointerClick(Event) override { onClick(GetNode()); }
  void OnPointerDown(Event) override { onDown(GetNode()); }
  void OnPointerEnter(Event) override { onEnter(GetNode()); }
  void OnPointerExit(Event) override { onExit(GetNode()); }
  void OnPointerUp(Event) override { onUp(GetNode()); }
  void OnSelect() override { onSelect(GetNode()); }
  void OnUpdateSelected() override { onUpdateSelect(GetNode()); }
  void OnDrag(Event) override { onDrag(GetNode()); }
  void OnDrop(Event) override { onDrop(GetNode()); }
  void OnDeselect() override { onDeselect(GetNode()); }
  void OnScroll(Event) override { onScroll(GetNode()); }
  void OnMove() override { onMove(GetNode()); }
  void OnInitializePotentialDrag(Event) override { onInitializePotentialDrag(GetNode()); }
  void OnBeginDrag(Event) override { onBeginDrag(GetNode()); }
  void OnEndDrag(Event) override { onEndDrag(GetNode()); }
  void OnSubmit() override { onSubmit(GetNode()); }
  void OnCancel() override { onCancel(GetNode()); }
};

// Forces one sorting order on the renderers that lie beneath it when it is created.
class SortingOrderOverrider : public engine::Component {
 public:
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order);

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreated() override;

  int m_sortingOrder = 0;
  std::vector<Handle<engine::Renderer>> m_renderers;
};

// Plays a sound when its node is tapped.
class UIClickSound : public engine::PointerHandler {
 public:
  using ClickDelegate = Delegate<void(const std::string&)>;

  // Start-up binds this to the audio manager.
  static inline ClickDelegate OnClick;

  void OnPointerClick(const engine::PointerEvent&) override;
  void Describe(engine::Fields& fields) override;

  std::string AssetName = "sfx_panel_btn";
};

}  // namespace emberwick::framework

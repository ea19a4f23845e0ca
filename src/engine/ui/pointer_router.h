// Turns raw input events into presses, clicks, drags and key events on interface nodes.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace emberwick::engine {

class PointerRouter {
 public:
  // The node, from `hit` upwards, to which the gesture would go; null when nothing takes it.
  static Node* FindTaker(Node* hit, Gesture gesture, const PointerEvent& event = {});

  // `hit` is the node under a pointer event.
  void Route(const InputEvent& input, Node* hit);
  void UpdateSelected();

  Node* Selected() const { return m_selected.Get(); }
  void Select(Node* node);

 private:
  void Hover(Node* hit);
  void Press(Node* hit);
  void Move();
  void Release();
  void RouteKeyboard(const InputEvent& input);
  void Send(const Handle<Node>& node, Gesture gesture, void (PointerHandler::*hook)(const PointerEvent&)) const;

  PointerEvent m_event;
  Handle<Node> m_hovered;
  Handle<Node> m_pressed;
  Handle<Node> m_dragOrigin;  // What the press hit, until it is known whether it becomes a drag.
  Handle<Node> m_dragged;
  Handle<Node> m_selected;
  std::vector<Handle<PointerHandler>> m_dragHandlers;
};

}  // namespace emberwick::engine

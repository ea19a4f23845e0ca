/*
 * Turns input events into calls on the handlers of interface nodes. Route records a pointer event
 * in `m_event`, updates the hovered node and then runs the step for a press, move, release or
 * wheel; keys go straight to the selected node. A press remembers what it hit, and a later move
 * may turn that into a drag with its own fixed list of handlers. Nodes and handlers are held
 * through handles and tested before use, because a hook may change the scene.
 */
#include "engine/ui/pointer_router.h"

#include "engine/base/console.h"

namespace emberwick::engine {
namespace {

constexpr float kDragThreshold = 10;  // Pixels.

using Handlers = std::vector<Handle<PointerHandler>>;

Handlers HandlersOf(const Node* node) {
  Handlers handlers;
  if (!node) return handlers;
  for (PointerHandler* handler : node->GetComponents<PointerHandler>()) {
    if (handler->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

Handlers Takers(const Node* node, Gesture gesture, const PointerEvent& event) {
  Handlers handlers = HandlersOf(node);
  std::erase_if(handlers, [&](const auto& handler) { return !handler->Takes(gesture, event); });
  return handlers;
}

// The list is made first, so a handler that hides the screen does not silence the next one.
template <class Hook, class... Args>
void Call(const Handlers& handlers, Hook hook, const Args&... args) {
  for (const auto& handler : handlers) {
    // Tested at its own turn, since an earlier hook may have destroyed this handler.
    if (handler) console::Guard("input", [&] { (handler.Get()->*hook)(args...); });
  }
}

}  // namespace

Node* PointerRouter::FindTaker(Node* hit, Gesture gesture, const PointerEvent& event) {
  while (hit && Takers(hit, gesture, event).empty()) hit = hit->Parent();
  return hit;
}

// Asks the handlers again at each call, so one that has been disabled or now declines the gesture
// is left out.
void PointerRouter::Send(const Handle<Node>& node, Gesture gesture,
                         void (PointerHandler::*hook)(const PointerEvent&)) const {
  Call(Takers(node.Get(), gesture, m_event), hook, m_event);
}

void PointerRouter::Route(const InputEvent& input, Node* hit) {
  using Type = InputEvent::Type;
  if (input.type == Type::KeyUp) return;
  if (input.type == Type::KeyDown || input.type == Type::Text || input.type == Type::Composition) {
    return RouteKeyboard(input);
  }

  // Must come before the position is overwritten, as it measures from the previous one.
  m_event.delta = input.position - m_event.position;
  m_event.position = input.position;
  m_event.wheel = input.wheel;
  // Comes before the steps below: Press takes the hovered node as the pressed one, and Release
  // compares the two.
  Hover(hit);
  if (input.type == Type::PointerDown) Press(hit);
  if (input.type == Type::PointerMove) Move();
  if (input.type == Type::PointerUp) Release();
  if (input.type == Type::Wheel) Send(FindTaker(hit, Gesture::Wheel), Gesture::Wheel, &PointerHandler::OnScroll);
}

void PointerRouter::Hover(Node* hit) {
  Node* over = FindTaker(hit, Gesture::Press);
  if (over == m_hovered.Get()) return;
  Send(std::exchange(m_hovered, over), Gesture::Press, &PointerHandler::OnPointerExit);
  Send(m_hovered, Gesture::Press, &PointerHandler::OnPointerEnter);
}

void PointerRouter::Press(Node* hit) {
  m_event.pressPosition = m_event.position;
  // The way from the last event to the press is not part of a drag.
  m_event.delta = Vec2(0);
  m_pressed = m_hovered;
  // Keeps the node that was hit, not the one that took the press, because the search for a drag
  // taker starts from the hit and may end elsewhere.
  m_dragOrigin = hit;
  // A press that nothing takes selects null, and so clears the selection.
  Select(m_pressed.Get());
  Send(m_pressed, Gesture::Press, &PointerHandler::OnPointerDown);
  Send(FindTaker(hit, Gesture::Drag, m_event), Gesture::Drag, &PointerHandler::OnInitializePotentialDrag);
}

void PointerRouter::Move() {
  // A move of (6, 8) from the press is exactly 10 and counts. The exchange below clears the
  // origin, so the choice is made once per press.
  if (m_dragOrigin && glm::distance(m_event.position, m_event.pressPosition) >= kDragThreshold) {
    m_dragged = FindTaker(std::exchange(m_dragOrigin, nullptr).Get(), Gesture::Drag, m_event);
    // Without a taker the press stays alive and can still end in a click.
    if (!m_dragged) return;
    if (m_dragged != m_pressed) Send(std::exchange(m_pressed, nullptr), Gesture::Press, &PointerHandler::OnPointerUp);
    // Fixed for the whole drag, so a handler whose Takes changes its answer midway still gets its
    // end.
    m_dragHandlers = Takers(m_dragged.Get(), Gesture::Drag, m_event);
    Call(m_dragHandlers, &PointerHandler::OnBeginDrag, m_event);
  }
  // A handler dropped here gets no OnEndDrag either.
  std::erase_if(m_dragHandlers, [](const auto& handler) { return !handler || !handler->IsActiveAndEnabled(); });
  Call(m_dragHandlers, &PointerHandler::OnDrag, m_event);
}

void PointerRouter::Release() {
  // Cleared before the hooks run. It is already null when a drag went to another node, so no click
  // follows.
  const Handle<Node> pressed = std::exchange(m_pressed, nullptr);
  m_dragOrigin.Reset();
  Send(pressed, Gesture::Press, &PointerHandler::OnPointerUp);
  if (pressed == m_hovered) Send(pressed, Gesture::Press, &PointerHandler::OnPointerClick);
  if (std::exchange(m_dragged, nullptr)) Send(m_hovered, Gesture::Press, &PointerHandler::OnDrop);
  Call(std::exchange(m_dragHandlers, {}), &PointerHandler::OnEndDrag, m_event);
}

void PointerRouter::Select(Node* node) {
  if (node == Selected()) return;
  // Selected() already returns the new node while the OnDeselect hooks run.
  Call(HandlersOf(std::exchange(m_selected, node).Get()), &PointerHandler::OnDeselect);
  Call(HandlersOf(Selected()), &PointerHandler::OnSelect);
}

void PointerRouter::UpdateSelected() {
  // An inactive node loses the selection without OnDeselect.
  if (m_selected && !m_selected->IsActiveInHierarchy()) m_selected.Reset();
  Call(HandlersOf(Selected()), &PointerHandler::OnUpdateSelected);
}

void PointerRouter::RouteKeyboard(const InputEvent& input) {
  // Listed once, so an OnKeyboard that moves the selection does not send the same Enter to the
  // newly selected node.
  const Handlers handlers = HandlersOf(Selected());
  Call(handlers, &PointerHandler::OnKeyboard, input);
  if (input.key == Key::Enter) Call(handlers, &PointerHandler::OnSubmit);
  if (input.key == Key::Escape) Call(handlers, &PointerHandler::OnCancel);
  // Relies on the arrow keys lying side by side in Key, from Left to Down.
  if (input.key >= Key::Left && input.key <= Key::Down) Call(handlers, &PointerHandler::OnMove);
}

}  // namespace emberwick::engine

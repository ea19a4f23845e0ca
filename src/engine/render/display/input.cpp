#include "engine/render/display/input.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace emberwick::engine {

// A phase early, so that the events are there for every listener of the input phase, whenever it was added.
Input::Input() { World::Current().On(Phase::Network).Add({this, &Input::BeginFrame}); }

Input& Input::Instance() { return World::Current().Service<Input>(); }

void Input::BeginFrame() {
  m_events.swap(m_queue);
  m_queue.clear();
  for (const InputEvent& event : m_events) {
    const uint64_t keyBit = uint64_t{1} << static_cast<int>(event.key);
    switch (event.type) {
      case InputEvent::Type::PointerDown:
      case InputEvent::Type::PointerUp: m_pointerHeld = event.type == InputEvent::Type::PointerDown; [[fallthrough]];
      case InputEvent::Type::PointerMove:
      case InputEvent::Type::Wheel: m_pointer = event.position; break;
      case InputEvent::Type::KeyDown: m_heldKeys |= keyBit; break;
      case InputEvent::Type::KeyUp: m_heldKeys &= ~keyBit; break;
      case InputEvent::Type::Text:
      case InputEvent::Type::Composition: break;
    }
  }
}

bool Input::Has(InputEvent::Type type) const { return std::ranges::count(m_events, type, &InputEvent::type) > 0; }

bool Input::WasKeyPressed(Key key) const {
  return std::ranges::any_of(
      m_events, [key](const InputEvent& event) { return event.type == InputEvent::Type::KeyDown && event.key == key; });
}

void Input::StartTyping(Vec2 caretOnScreen) {
  m_typing = true;
  m_caret = caretOnScreen;
}

}  // namespace emberwick::engine

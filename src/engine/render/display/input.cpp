/*
 * Collects input between frames and hands it out as one fixed list per frame. Push fills a queue
 * at any time; BeginFrame swaps it in and replays it to bring the pointer, its motion and the held
 * keys up to date. Queries therefore give the same answers until the next BeginFrame.
 */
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
  m_pointerDelta = {0, 0};
  for (const InputEvent& event : m_events) {
    // One bit for each key, so Key values must stay below 64. A repeated KeyDown sets the same bit
    // again and changes nothing.
    const uint64_t keyBit = uint64_t{1} << static_cast<int>(event.key);
    switch (event.type) {
      case InputEvent::Type::PointerDown:
      case InputEvent::Type::PointerUp: m_pointerHeld = event.type == InputEvent::Type::PointerDown; [[fallthrough]];
      case InputEvent::Type::PointerMove:
        // Events without a motion of their own count the change of position, so m_pointer may only
        // be updated afterwards. From (100, 100) to (103, 98) adds (3, -2).
        m_pointerDelta += event.motion != Vec2(0, 0) ? event.motion : event.position - m_pointer;
        m_pointer = event.position;
        break;
      case InputEvent::Type::Wheel: m_pointer = event.position; break;
      case InputEvent::Type::KeyDown: m_heldKeys |= keyBit; break;
      case InputEvent::Type::KeyUp: m_heldKeys &= ~keyBit; break;
      case InputEvent::Type::Text:
      case InputEvent::Type::Composition: break;
    }
  }
}

bool Input::Has(InputEvent::Type type) const { return std::ranges::count(m_events, type, &InputEvent::type) > 0; }

// Looks at events rather than held bits, so a key pressed and released within one frame still
// counts.
bool Input::WasKeyPressed(Key key) const {
  return std::ranges::any_of(
      m_events, [key](const InputEvent& event) { return event.type == InputEvent::Type::KeyDown && event.key == key; });
}

namespace {

float Axis(const Input& input, std::initializer_list<Key> less, std::initializer_list<Key> more) {
  const auto held = [&](std::initializer_list<Key> keys) {
    return std::ranges::any_of(keys, [&](Key key) { return input.IsKeyHeld(key); });
  };
  // Opposite keys cancel out to 0, and two keys for the same side count once.
  return (held(more) ? 1.f : 0.f) - (held(less) ? 1.f : 0.f);
}

}  // namespace

float Input::HorizontalAxis() const { return Axis(*this, {Key::A, Key::Left}, {Key::D, Key::Right}); }
float Input::VerticalAxis() const { return Axis(*this, {Key::S, Key::Down}, {Key::W, Key::Up}); }

void Input::StartTyping(Vec2 caretOnScreen) {
  m_typing = true;
  m_caret = caretOnScreen;
}

}  // namespace emberwick::engine

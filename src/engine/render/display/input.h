// The player's pointer, wheel, keys and typing, as a queue that a window or a test fills.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/object.h"

namespace emberwick::engine {

// clang-format off
enum class Key : uint8_t {
  None, Backspace, Delete, Enter, Escape, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

struct InputEvent {
  enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

  Type type = Type::PointerMove;
  Vec2 position{0, 0};  // Pointer and wheel: screen pixels from the bottom left.
  float wheel = 0;      // Notches; positive away from the player.
  Key key = Key::None;  // A held key repeats its KeyDown.
  Vec2 motion{0, 0};    // PointerMove: how far it went, in pixels; with the cursor locked only this moves.
  // Text: what was typed or pasted. Composition: what an input method shows so far, replacing the last one.
  std::string text{};
};

class Input : public Object {
 public:
  Input();
  static Input& Instance();

  // Queues an event for the next frame.
  void Push(InputEvent event) { m_queue.push_back(std::move(event)); }

  // This frame's events, oldest first.
  std::span<const InputEvent> Events() const { return m_events; }
  Vec2 PointerPosition() const { return m_pointer; }
  bool IsPointerHeld() const { return m_pointerHeld; }
  bool IsKeyHeld(Key key) const { return (m_heldKeys >> static_cast<int>(key) & 1) != 0; }
  // Whether this frame has such an event.
  bool Has(InputEvent::Type type) const;
  bool WasKeyPressed(Key key) const;
  // The held keys as a stick, each -1, 0 or 1: A, D and the side arrows; S, W and the up and down arrows.
  float HorizontalAxis() const;
  float VerticalAxis() const;
  // How far the pointer moved this frame, in pixels, y up.
  Vec2 PointerDelta() const { return m_pointerDelta; }

  // A locked cursor is hidden and kept in the window, and then only its motion counts.
  void SetCursorLocked(bool locked) { m_cursorLocked = locked; }
  bool IsCursorLocked() const { return m_cursorLocked; }

  // While a text field has the focus the window accepts typing, and opens the input method beside the caret.
  void StartTyping(Vec2 caretOnScreen);
  void StopTyping() { m_typing = false; }
  bool IsTyping() const { return m_typing; }
  Vec2 Caret() const { return m_caret; }

 private:
  // Makes the queued events this frame's.
  void BeginFrame();

  std::vector<InputEvent> m_queue;
  std::vector<InputEvent> m_events;
  Vec2 m_pointer{0, 0};
  Vec2 m_caret{0, 0};
  Vec2 m_pointerDelta{0, 0};
  uint64_t m_heldKeys = 0;
  bool m_pointerHeld = false;
  bool m_typing = false;
  bool m_cursorLocked = false;
};

}  // namespace emberwick::engine

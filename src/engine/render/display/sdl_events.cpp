/*
 * Translates one SDL event at a time into at most one InputEvent, without keeping any state.
 * TranslateEvent deals with the pointer, wheel and text itself and passes keys on to
 * TranslateKeyEvent, which looks them up with TranslateKey. Events that the engine has no use for
 * come back as nothing, and the caller skips them.
 */
#include "engine/render/display/sdl_events.h"

#include <SDL.h>

#include <utility>

namespace emberwick::engine {
namespace {

using Type = InputEvent::Type;

Key TranslateKey(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                          {SDLK_DELETE, Key::Delete},
                                                          {SDLK_RETURN, Key::Enter},
                                                          {SDLK_KP_ENTER, Key::Enter},
                                                          {SDLK_ESCAPE, Key::Escape},
                                                          {SDLK_TAB, Key::Tab},
                                                          {SDLK_SPACE, Key::Space},
                                                          {SDLK_LEFT, Key::Left},
                                                          {SDLK_RIGHT, Key::Right},
                                                          {SDLK_UP, Key::Up},
                                                          {SDLK_DOWN, Key::Down},
                                                          {SDLK_HOME, Key::Home},
                                                          {SDLK_END, Key::End},
                                                          {SDLK_LSHIFT, Key::Shift},
                                                          {SDLK_RSHIFT, Key::Shift},
                                                          {SDLK_LCTRL, Key::Control},
                                                          {SDLK_RCTRL, Key::Control}};
  // Relies on the letters of Key standing together in alphabetical order, as SDL's do: SDLK_c is 2
  // past SDLK_a and gives Key::C.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  for (const auto& [sdl, key] : kKeys) {
    if (sdl == code) return key;
  }
  return Key::None;
}

std::optional<InputEvent> TranslateKeyEvent(const SDL_KeyboardEvent& event) {
  const Key key = TranslateKey(event.keysym.sym);
  const bool down = event.state == SDL_PRESSED;
  // Unknown keys stop here, so Key::None never reaches the held keys from a window.
  if (key == Key::None) return std::nullopt;
  // Pasting replaces the KeyDown of V, so V does not become held and text fields see only typed
  // text. The later KeyUp clears a bit that is not set, which does no harm.
  if (down && key == Key::V && (event.keysym.mod & KMOD_CTRL)) {
    char* clipboard = SDL_GetClipboardText();
    InputEvent paste{.type = Type::Text, .text = clipboard};
    // SDL allocates the clipboard text and leaves it to the caller to free. The event has its own
    // copy by then.
    SDL_free(clipboard);
    return paste;
  }
  return InputEvent{.type = down ? Type::KeyDown : Type::KeyUp, .key = key};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, float pixelsPerPoint, float screenHeight) {
  const auto pointer = [&](Type type, int x, int y) {
    // Scales to pixels first, since screenHeight is in pixels, then flips y. With 2 pixels per
    // point and a height of 960, the mouse at (100, 50) gives (200, 860).
    const Vec2 fromTop = Vec2(x, y) * pixelsPerPoint;
    return InputEvent{.type = type, .position = {fromTop.x, screenHeight - fromTop.y}};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped, because Input keeps a single held state for the pointer.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(event.type == SDL_MOUSEBUTTONUP ? Type::PointerUp : Type::PointerDown, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION: {
      InputEvent move = pointer(Type::PointerMove, event.motion.x, event.motion.y);
      // SDL counts y downwards, hence the minus. The relative motion still arrives when a locked
      // cursor's position stands still, and Input prefers it to the change of position.
      move.motion = Vec2(event.motion.xrel, -event.motion.yrel) * pixelsPerPoint;
      return move;
    }
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = pointer(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      // The precise value keeps the parts of a notch that smooth wheels and touchpads send.
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKeyEvent(event.key);
    // The text is copied into the event, which can then wait in the queue after SDL's own event is
    // gone.
    case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING: return InputEvent{.type = Type::Composition, .text = event.edit.text};
    default: return std::nullopt;
  }
}

}  // namespace emberwick::engine

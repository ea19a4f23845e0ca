#include "engine/render/display/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/base/console.h"
#include "engine/render/display/screen.h"
#include "engine/render/display/sdl_events.h"
#include "engine/render/gl/card_loader.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/scene/world.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

// The sanitizer guesses the extent of a loaded library's thread-local storage. For the graphics driver's it sometimes
// guesses wrong, and the leak check then crashes at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace emberwick::engine {
namespace {

// Drivers do not free all that they set up, at the start and for a first draw, before they are unloaded.
#if __has_feature(address_sanitizer)
using IgnoreDriverLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreDriverLeaks {};
#endif

[[noreturn]] void Fail(const std::string& what) { throw GraphicsError(what + ": " + SDL_GetError()); }

SDL_Point OpeningSize(const WindowOptions& options) {
  if (options.offscreen) return {16, 16};  // The picture never goes to the window.
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::min(desktop.h * 9 / 10, 1920) / 16 * 16;
  return {height * 9 / 16, height};
}

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

struct Window::State {
  ~State() {
    CardLoader::SetOpener(nullptr);
    loader.reset();
    if (loaderContext) SDL_GL_DeleteContext(loaderContext);
    if (loaderWindow) SDL_DestroyWindow(loaderWindow);
    painter.reset();
    ForgetGlObjects();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Gives the pixels to a unit of the window's size.
  float UpdateScreenSize() const {
    int width = 0, height = 0, points = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &points, nullptr);
    if (!offscreen && World::Exists()) Screen::SetSize(width, height);
    return static_cast<float>(width) / static_cast<float>(std::max(points, 1));
  }

  void Paint(bool smoothEdges) {
    [[maybe_unused]] const IgnoreDriverLeaks guard;
    drawCalls = painter->Paint(smoothEdges);
  }

  Bitmap Capture(bool smoothEdges) {
    Paint(smoothEdges);
    Bitmap picture(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
  }

  // A context that shares the window's objects, on a thread of its own. Without one, frames do that work themselves.
  CardLoader* StartLoader() {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    loaderWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (loaderWindow) loaderContext = SDL_GL_CreateContext(loaderWindow);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current.
    SDL_GL_MakeCurrent(window, context);
    if (!loaderContext) return nullptr;
    SDL_Window* hidden = loaderWindow;
    SDL_GLContext shared = loaderContext;
    loader.emplace(
        [=] {
#if __has_feature(address_sanitizer)
          __lsan_disable();
#endif
          return SDL_GL_MakeCurrent(hidden, shared) == 0;
        },
        [] {
          SDL_GL_MakeCurrent(nullptr, nullptr);
#if __has_feature(address_sanitizer)
          __lsan_enable();
#endif
        });
    if (loader->Ready()) return &*loader;
    loader.reset();
    return nullptr;
  }

  bool offscreen = false;
  bool smooth = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // A hidden window of the least size, for the loading thread's context to be current with.
  SDL_Window* loaderWindow = nullptr;
  SDL_GLContext loaderContext = nullptr;
  std::optional<CardLoader> loader;
  std::optional<FramePainter> painter;
  int drawCalls = 0;
};

namespace {

// Sets up the video subsystem, which is to be quit again whether or not this throws.
void OpenVideo(const WindowOptions& options) {
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // Unasked, SDL falls back on drawing to nowhere, which would look like a game that hangs.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw GraphicsError("there is no display to open a window on");
  }
}

}  // namespace

void Window::RequireDisplay(const WindowOptions& options) {
  struct Quit {
    ~Quit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  } quit;
  OpenVideo(options);
}

Window::Window(const WindowOptions& options) : m_state(std::make_unique<State>()) {
  [[maybe_unused]] const IgnoreDriverLeaks guard;
  State& state = *m_state;
  state.offscreen = options.offscreen;
  OpenVideo(options);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const SDL_Point size = OpeningSize(options);
  state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!state.window) Fail("cannot open a window for OpenGL ES 3.0");
  state.context = SDL_GL_CreateContext(state.window);
  if (!state.context) Fail("cannot start OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();

  state.smooth = !DrawsInSoftware();
  state.painter.emplace();
  CardLoader::SetOpener([&state] { return state.StartLoader(); });
  state.UpdateScreenSize();
}

Window::~Window() = default;

bool Window::PumpEvents() {
  if (const auto mode = Screen::TakeRequestedMode()) {
    SDL_SetWindowSize(m_state->window, mode->width, mode->height);
    SDL_SetWindowFullscreen(m_state->window, mode->fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
  }
  SDL_PumpEvents();
  const float density = m_state->UpdateScreenSize();
  Input& input = Input::Instance();
  if (input.IsTyping()) {
    SDL_Rect caret{static_cast<int>(input.Caret().x / density),
                   static_cast<int>((Screen::Size().y - input.Caret().y) / density), 1, 1};
    SDL_SetTextInputRect(&caret);
  }
  if (input.IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  if (input.IsCursorLocked() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
    SDL_SetRelativeMouseMode(input.IsCursorLocked() ? SDL_TRUE : SDL_FALSE);
  }

  bool open = true;
  // Closing the game's window ends the game, though the loading thread's hidden one stays open, which keeps the
  // video system from telling that the last window went.
  const Uint32 shown = SDL_GetWindowID(m_state->window);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == shown) {
      open = false;
    }
    if (auto translated = TranslateEvent(event, density, Screen::Size().y)) input.Push(std::move(*translated));
  }
  return open;
}

void Window::OpenInBrowser(const std::string& url) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) == "offscreen") return;
  if (SDL_OpenURL(url.c_str()) != 0) console::Warning("cannot open " + url + ": " + SDL_GetError());
}

bool Window::HasFocus() const {
  return m_state->offscreen || (SDL_GetWindowFlags(m_state->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::Present() {
  m_state->Paint(m_state->smooth);
  if (m_state->offscreen) return glFinish();
  [[maybe_unused]] const IgnoreDriverLeaks guard;
  const int width = Screen::Width(), height = Screen::Height();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  SDL_GL_SwapWindow(m_state->window);
}

Bitmap Window::Capture() { return m_state->Capture(true); }

Bitmap Window::CapturePresented() { return m_state->Capture(m_state->smooth); }

int Window::DrawCalls() const { return m_state->drawCalls; }

}  // namespace emberwick::engine

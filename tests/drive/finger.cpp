/*
 * Turns taps, drags, wheel turns and typing into engine input events. Send puts each event into
 * the global input queue and steps a frame, so the game has run at least once before a gesture
 * returns. The pointer's place and state persist between calls: Release lifts it where the last
 * press or move left it.
 */
#include "drive/finger.h"

#include "drive/widgets.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::drive {
namespace {

using EventType = engine::InputEvent::Type;

constexpr double kPatienceSeconds = 5;
// A widget that never comes to rest, such as a bobbing arrow, is tapped on the move after this long.
constexpr int kRestlessFrames = 45;

}  // namespace

// Needs two looks in a row that find a reachable point, so even a widget at rest costs one frame.
// Throws after 5 seconds of game time, 300 frames.
Vec2 Finger::Aim(std::string_view path) {
  std::optional<Vec2> point;
  int framesInReach = 0;
  const auto isReady = [&] {
    engine::Node* widget = FindWidget(path);
    const auto before = std::exchange(point, widget ? ReachablePoint(*widget) : std::nullopt);
    if (!point || !before) return false;
    // The counter goes up only when the point moved by 0.1 or more; past 45 such frames the latest
    // point is accepted.
    return glm::distance(*point, *before) < 0.1f || ++framesInReach > kRestlessFrames;
  };
  if (!m_run.StepUntil(isReady, kPatienceSeconds)) throw Failure(WhyUnreachable(path));
  return *point;
}

void Finger::TapAt(Vec2 point) {
  Press(point);
  Release();
  // A panel that the tap opens has its template, and its texts, two frames later.
  m_run.Step(2);
}

void Finger::Press(Vec2 point) {
  // Lifts at the old position, so it must come before m_position is overwritten.
  if (m_down) Release();
  m_down = true;
  m_position = point;
  Send({.type = EventType::PointerDown, .position = point});
}

void Finger::MoveTo(Vec2 point, double seconds) {
  const Vec2 start = m_position;
  // With seconds at 0 this gives one frame, a single jump to the point; half a second gives about
  // 30 even steps.
  const int frames = std::max(1, ToInt(seconds / GameRun::kFrameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    m_position = Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames));
    Send({.type = EventType::PointerMove, .position = m_position});
  }
}

void Finger::Release() {
  m_down = false;
  Send({.type = EventType::PointerUp, .position = m_position});
}

void Finger::Wheel(Vec2 point, float notches) { Send({.type = EventType::Wheel, .position = point, .wheel = notches}); }

void Finger::Type(const std::string& text) { Send({.type = EventType::Text, .text = text}); }

void Finger::PressKey(engine::Key key) {
  // Pushed without a step, so key down and key up reach the game in the same frame.
  engine::Input::Instance().Push({.type = EventType::KeyDown, .key = key});
  Send({.type = EventType::KeyUp, .key = key});
}

Vec2 Finger::ToPixels(Vec2 designUnits) {
  return designUnits * framework::UIRootInstance::Instance().Canvas()->ScaleFactor();
}

void Finger::Send(engine::InputEvent event) {
  engine::Input::Instance().Push(std::move(event));
  m_run.Step();
}

}  // namespace emberwick::drive

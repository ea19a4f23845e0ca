// What a player does with a finger and a keyboard.
#include <fmt/ranges.h>

#include "drive/commands/vocabulary.h"
#include "drive/mishap.h"
#include "drive/widgets.h"
#include "engine/render/display/input.h"
#include "engine/ui/canvas_element.h"

namespace emberwick::engine {

// Found through the enumeration's namespace.
static EnumNames<Key> NamesOf(Key) {
  // These are the words a journey may write for a key; one that is not listed cannot be named in
  // "key" or "hold-key".
  return {{"backspace", Key::Backspace},
          {"enter", Key::Enter},
          {"escape", Key::Escape},
          {"left", Key::Left},
          {"right", Key::Right},
          {"up", Key::Up},
          {"down", Key::Down},
          {"home", Key::Home},
          {"end", Key::End},
          {"space", Key::Space},
          {"shift", Key::Shift},
          {"w", Key::W},
          {"a", Key::A},
          {"s", Key::S},
          {"d", Key::D}};
}

}  // namespace emberwick::engine

namespace emberwick::drive {
namespace {

constexpr double kDragSeconds = 0.25;

// The move is relative to where the finger is now, so several in a row add up. Distances are given
// in design units and converted to pixels.
void MoveBy(Finger& finger, Vec2 designUnits, double seconds) {
  finger.MoveTo(finger.Position() + Finger::ToPixels(designUnits), seconds);
}

void Drag(Journey& journey, const Outline& line) {
  Finger& finger = journey.Hand();
  finger.Press(finger.Aim(line.Word(1)));
  MoveBy(finger, line.WordAs<Vec2>(2), line.Get("seconds", kDragSeconds));
  // Frames run here with the finger still down at the end of its path, which lets a journey keep a
  // stick or a dragged item held before the release.
  journey.Run().StepSeconds(line.Get("hold", 0.0));
  finger.Release();
}

// Replaces whatever the field holds.
void Type(Journey& journey, const Outline& line) {
  Finger& finger = journey.Hand();
  // Evaluated before the field is touched, so a text without quotes fails with the old content
  // intact.
  const auto text = journey.Evaluate(line.tokens.at(2));
  if (!text) throw Failure("put the text in quotes");
  finger.Tap(line.Word(1));
  finger.PressKey(engine::Key::End);
  // The caret is at the end, so one backspace for each unit of the present text clears it. The
  // length is counted in UTF-16 units, where an emoji takes two, so the count is never less than
  // the number of characters.
  for (size_t left = Utf16Length(journey.Evaluate(line.tokens[1]).value_or("")); left > 0; --left) {
    finger.PressKey(engine::Key::Backspace);
  }
  finger.Type(*text);
}

}  // namespace

void AddInputCommands(Vocabulary& words) {
  auto& commands = words.commands;
  commands["drag"] = Drag;
  commands["type"] = Type;
  commands["tap"] = [](Journey& journey, const Outline& line) {
    // Done before the tap, which may close the screen that holds the widget. A widget that is not
    // found is left for Tap to deal with.
    if (const engine::Node* widget = FindWidget(line.Word(1))) NotePublisherForm(*widget, journey.Run());
    journey.Hand().Tap(line.Word(1));
  };
  // Taps the middle of the widget whatever lies over it; the widget only has to exist.
  commands["tap-over"] = [](Journey& journey, const Outline& line) {
    const engine::Node* widget = FindWidget(line.Word(1));
    if (!widget) throw Failure(WhyUnreachable(line.Word(1)));
    journey.Hand().TapAt(ScreenCenterOf(*widget));
  };
  // Leaves the finger down, so that "move" can follow, until "release" lifts it.
  commands["press"] = [](Journey& journey, const Outline& line) {
    journey.Hand().Press(journey.Hand().Aim(line.Word(1)));
  };
  commands["move"] = [](Journey& journey, const Outline& line) {
    MoveBy(journey.Hand(), line.WordAs<Vec2>(1), line.Get("seconds", 0.05));
  };
  commands["release"] = [](Journey& journey, const Outline&) { journey.Hand().Release(); };
  commands["wheel"] = [](Journey& journey, const Outline& line) {
    journey.Hand().Wheel(journey.Hand().Aim(line.Word(1)), line.WordAs<float>(2));
  };
  commands["key"] = [](Journey& journey, const Outline& line) { journey.Hand().PressKey(line.WordAs<engine::Key>(1)); };
  // "hold-key KEY SECONDS": down for that long, frames running, then up.
  commands["hold-key"] = [](Journey& journey, const Outline& line) {
    const auto key = line.WordAs<engine::Key>(1);
    // The two events are pushed separately so that frames pass between them with the key down.
    engine::Input::Instance().Push({.type = engine::InputEvent::Type::KeyDown, .key = key});
    journey.Run().StepSeconds(line.WordAs<double>(2));
    engine::Input::Instance().Push({.type = engine::InputEvent::Type::KeyUp, .key = key});
    // One more frame, so that the game meets the key's release before the next word runs.
    journey.Run().Step();
  };

  // A widget that does not exist reads 0, as one that is covered does, so a journey can also ask
  // about screens that are closed.
  words.AddNumber("reachable", [](Journey&, const std::string& path) {
    engine::Node* widget = FindWidget(path);
    return widget && ReachablePoint(*widget) ? 1 : 0;
  });
  words.AddNumber("grey", [](Journey&, const std::string& path) {
    const engine::Node* widget = FindWidget(path);
    return widget && IsDrawnGrey(*widget) ? 1 : 0;
  });
  // The widget's own colour, without the fading of what it lies in.
  words.AddNumber("alpha", [](Journey&, const std::string& path) {
    const engine::Node* widget = FindWidget(path);
    const auto* graphic = widget ? widget->GetComponent<engine::Graphic>() : nullptr;
    // Without a widget or a graphic the answer is 0, the same as for one that is fully
    // transparent.
    return graphic ? graphic->Alpha() : 0.f;
  });
  // A text probe and not a number: the controls are joined by commas, and the text is empty when
  // there are none.
  words.probes["under-toasts"] = [](Journey&, const std::string&) {
    return fmt::format("{}", fmt::join(ControlsUnderToasts(), ","));
  };
}

}  // namespace emberwick::drive

// A player who taps, drags and types at random, to find what no script thought of.
#include "drive/commands/vocabulary.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widgets/input_field.h"

namespace emberwick::drive {
namespace {

// Longer than any battle lasts.
constexpr double kStuckSeconds = 900;

// Among these are markup with a format placeholder, path characters, letters beyond ASCII, an
// emoji of two UTF-16 units and a lone space.
constexpr const char* kThingsToType[] = {"wick42", "Ashby", "灯芯", "<color=red>{0}", "../a;b", "😀", " ", "0"};

// Borrows the journey's run and finger, so it must not outlive the journey. Its draws start from
// the run's seed, which makes their sequence repeatable.
class Monkey {
 public:
  explicit Monkey(Journey& journey) : m_run(journey.Run()), m_finger(journey.Hand()), m_random(m_run.Seed()) {}

  void Play(double seconds, double cutsPerHour) {
    for (const double end = Now() + seconds; Now() < end;) {
      const double before = Now();
      Act();
      // Mostly hasty, so that taps land on screens that are still opening or closing.
      m_run.Step(m_random.Value() < 0.8f ? m_random.Range(0, 10) : m_random.Range(10, 120));
      // Turns an hourly rate into a chance for the time this round took, the action included: at
      // 60 cuts an hour, a round of 6 seconds has a chance of 60 * 6 / 3600 = 0.1.
      if (m_random.Value() < cutsPerHour * (Now() - before) / 3600) m_run.Server().DropConnections();
      CheckProgress();
    }
  }

  const std::map<std::string, int>& Visits() const { return m_visits; }

 private:
  // Unscaled, so that the game's own speed or a pause does not stretch the play.
  static double Now() { return Clock::Main().UnscaledTime(); }

  void Act() {
    // One roll decides: 65% tap a widget, 10% tap anywhere, 5% turn the wheel, and the remaining
    // 20% fall through to a drag.
    const float roll = m_random.Value();
    if (roll < 0.65f) return TapAWidget();
    if (roll < 0.75f) return m_finger.TapAt(AnyPoint());
    if (roll < 0.8f) return m_finger.Wheel(AnyPoint(), m_random.Range(-5.0f, 5.0f));
    m_finger.Press(AnyPoint());
    m_finger.MoveTo(AnyPoint(), m_random.Range(0.0f, 0.3f));
    m_run.Step(m_random.Range(0, 90));
    m_finger.Release();
  }

  void TapAWidget() {
    auto handlers = m_run.Game().GetWorld().FindAll<engine::PointerHandler>();
    // Shuffled so that the first reachable widget is a random one. If none can be reached, the
    // round passes without a tap.
    m_random.Shuffle(handlers);
    for (const engine::PointerHandler* handler : handlers) {
      const auto point = ReachablePoint(*handler->GetNode());
      if (!point) continue;
      // Asked before the tap, since the tap may destroy the widget.
      const bool takesText = handler->GetNode()->GetComponent<engine::InputField>() != nullptr;
      m_finger.Press(*point);
      m_finger.Release();
      if (takesText) Type();
      return;
    }
  }

  void Type() {
    for (int erased = m_random.Range(0, 16); erased > 0; --erased) m_finger.PressKey(engine::Key::Backspace);
    m_finger.Type(kThingsToType[m_random.Index(std::size(kThingsToType))]);
  }

  Vec2 AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * engine::Screen::Size(); }

  void CheckProgress() {
    const std::vector<std::string> panels = OpenPanels();
    std::string place = m_run.Game().GetWorld().SceneName() + ": " + Join(panels, ", ");
    // Progress means that the scene or the list of open panels has changed; taps that alter
    // neither let the time run on towards the failure.
    if (place == m_place) {
      if (Now() - m_arrivedAt > kStuckSeconds) throw Failure("there is no way out of " + place);
      return;
    }
    // Counts every open panel at each change, not only new ones: going from A to A and B gives A
    // two visits.
    for (const std::string& panel : panels) ++m_visits[panel];
    m_place = std::move(place);
    m_arrivedAt = Now();
  }

  GameRun& m_run;
  Finger& m_finger;
  Random m_random;
  std::string m_place;
  double m_arrivedAt = 0;
  std::map<std::string, int> m_visits;
};

}  // namespace

void AddMonkeyCommands(Vocabulary& words) {
  words.commands["monkey"] = [](Journey& journey, const Outline& line) {
    Monkey monkey(journey);
    monkey.Play(line.WordAs<double>(1), line.Get("cuts", 0.0));
    // Reached only when the play ends without a Failure.
    for (const auto& [panel, visits] : monkey.Visits()) fmt::print("{} {}\n", panel, visits);
  };
}

}  // namespace emberwick::drive

/*
 * Plays a script by looking up the first word of each line in the vocabulary and calling that
 * command with the journey and the line. Commands come back here to evaluate tokens, hold values,
 * take screenshots or run nested blocks and files. m_places follows the nesting, so that a failure
 * can be reported with its whole trail.
 */
#include "drive/journey.h"

#include "app/scenes/change_map.h"
#include "drive/widgets.h"

namespace emberwick::drive {

Journey::Journey(uint64_t seed, std::filesystem::path shotFolder) : m_run(seed), m_shotFolder(std::move(shotFolder)) {
  m_run.AfterEachFrame([this] { m_leftovers.Observe(SceneName()); });
}

std::string Journey::SceneName() const {
  return app::ChangeMap::Running() ? "changing" : m_run.Game().GetWorld().SceneName();
}

std::filesystem::path Journey::Folder() { return EMBERWICK_JOURNEYS; }

std::optional<std::string> Journey::Play(const std::filesystem::path& script) {
  try {
    RunFile(script);
    // RunFile has removed its own place by now, so an error logged during shutdown is reported
    // under this one, without a line number.
    m_places.emplace_back(script.filename().string() + ", on quitting", 0);
    m_run.Quit();
    return std::nullopt;
  } catch (const std::exception& error) {
    return Report(error.what());
  }
}

// The place is removed only on success. An exception leaves it, and Report prints the trail from
// the outermost file inwards.
void Journey::RunFile(const std::filesystem::path& script) {
  const auto text = files::Read(script);
  if (!text) throw Failure("cannot read " + script.string());
  m_places.emplace_back(script.filename(), 0);
  Outline lines;
  try {
    lines = Outline::Parse(*text);
  } catch (const ContentError& error) {
    m_places.back().second = error.line;
    throw;
  }
  RunLines(lines);
  m_places.pop_back();
}

void Journey::RunLines(const Outline& block) {
  const auto& commands = Vocabulary::Standard().commands;
  for (const Outline& line : block.children) {
    m_places.back().second = line.line;
    const auto command = commands.find(line.Word(0));
    if (command == commands.end()) throw Failure(fmt::format("there is no command \"{}\"", line.Word(0)));
    command->second(*this, line);
  }
}

// The order decides what a word means: literal text or number, held name, probe, then widget path.
// A quoted text that contains "/~" is not taken literally and goes on to the later cases.
std::optional<std::string> Journey::Evaluate(const Outline::Token& token) {
  const std::string& text = token.value;
  if ((token.quoted && text.find("/~") == text.npos) || ParseNumber<double>(text)) return text;
  if (const auto held = m_held.find(text); held != m_held.end()) return held->second;
  if (text.starts_with('@')) {
    // "@gold:5" gives the name "gold" and the argument "5"; "@gold" gives an empty argument. The
    // clamps keep substr within the text when there is no colon.
    const size_t colon = std::min(text.find(':'), text.size());
    const auto& probes = Vocabulary::Standard().probes;
    const auto probe = probes.find(text.substr(1, colon - 1));
    if (probe == probes.end()) throw Failure("there is no probe " + text);
    return probe->second(*this, text.substr(std::min(colon + 1, text.size())));
  }
  const engine::Node* widget = FindWidget(text);
  return widget ? TextOf(*widget) : std::nullopt;
}

void Journey::Shoot(const std::string& name) { m_drawCalls = m_run.SaveScreenshot(m_shotFolder / (name + ".png")); }

std::string Journey::Report(const std::string& reason) {
  std::string report;
  for (const auto& [file, line] : m_places) report += line > 0 ? fmt::format("{}:{}: ", file, line) : file + ": ";
  report += reason;
  if (!m_run.IsLaunched()) return report;

  report += "\nopen panels: " + Join(OpenPanels(), ", ");
  // The guard keeps a failed screenshot from hiding the reason for the report; the path is added
  // only when it returns true.
  if (console::Guard("screenshot", [this] { Shoot("failure"); })) {
    report += "\nscreenshot: " + (m_shotFolder / "failure.png").string();
  }
  return report;
}

}  // namespace emberwick::drive

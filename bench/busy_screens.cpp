#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/drawn_frames.h"
#include "bench/fresh_process.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/render/display/input.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "simserver/mail/mail_box.h"

namespace emberwick::bench {
namespace {

// Names cross a pipe from a fresh process, so they lie in arrays of their own.
using Name = std::array<char, 48>;

Name NameOf(std::string_view text) {
  Name name{};
  std::copy_n(text.begin(), std::min(text.size(), name.size() - 1), name.begin());
  return name;
}

// The buttons of the city that open a screen: every one that a feature or the shell puts on the main screen, and the
// role's portrait. The city's own button only brings the city back.
constexpr std::string_view kRolePortrait = "RoleHead";
constexpr std::string_view kCityButton = "MainCity";

struct Buttons {
  std::array<Name, 40> names{};
  int count = 0;
};

// A well-stocked role with 30 mails, every screen of the city open to it, logged in.
void EnterBusyRole(drive::GameRun& run) {
  constexpr int kMails = 30;
  run.PrepareRole("busy", {.name = "Goldie",
                           .pastGuides = true,
                           .heroes = {{1001, 30, 4}, {1002, 30, 4}, {1003, 30, 3}, {1005, 25, 2}, {1006, 25, 6}},
                           .items = {{99990001, 5000000}, {99990002, 90000}, {99980001, 3000000}, {200001, 500}},
                           .finishedChapters = 3});
  run.Boot();
  run.LogIn("busy");
  run.Server().WithRole("busy", [](simserver::SRolePlayer& player) {
    simserver::mail::SMailBox box(player);
    for (int i = 0; i < kMails; ++i) {
      box.Send(
          {.SenderName = "Emberwick", .Title = "Mail", .Content = "Text", .Items = {{.ItemId = 99990001, .Count = 1}}});
    }
  });
}

Buttons ListButtons() {
  drive::GameRun run;
  EnterBusyRole(run);
  Buttons buttons;
  const auto add = [&buttons](std::string_view button) {
    if (buttons.count == static_cast<int>(buttons.names.size())) throw drive::Failure("the city has too many buttons");
    buttons.names[buttons.count++] = NameOf(button);
  };
  add(kRolePortrait);
  for (const game::ScreenEntry* entry : game::Features().EntriesOf("UIMainPanel")) {
    if (entry->button != kCityButton) add(entry->button);
  }
  return buttons;
}

std::set<std::string> ShownPanels() {
  const framework::UIMgr& panels = framework::UIMgr::Instance();
  std::set<std::string> shown;
  for (const std::string& name : panels.PanelNames()) {
    const framework::IUIPanel* panel = panels.FindPanel(name);
    if (panel && panel->IsShow() && drive::FindWidget(name)) shown.insert(name);
  }
  return shown;
}

// A screen's frames as a player meets them, at 540 x 960 on a shown window.
struct Figures {
  // The slowest from the tap until the first frame that draws the screen's panel, that frame included.
  double openingMs = 0;
  // The slowest of the second that follows.
  double settledMs = 0;
  int drawCalls = 0;
  // The pictures that the frames from the tap until the screen stands decoded, or waited for, themselves: none when
  // the city asked for them ahead.
  int openingDecodes = 0;
  Name panel{};
};

// The city before the tap, its pictures on the card already; then the tap on `button`, or none for the city itself.
Figures MeasureScreen(const std::string& button) {
  constexpr int kShownFrames = 30;
  constexpr int kSettledFrames = static_cast<int>(1 / drive::GameRun::kFrameSeconds);
  constexpr int kPatienceFrames = 5 * kSettledFrames;
  engine::Texture::DecodeFilesAhead(true);
  drive::GameRun run;
  EnterBusyRole(run);
  engine::Window window(ShownWindow());
  drive::Finger finger(run);
  DrawnFrames frames(run, window);
  for (int frame = 0; frame < kShownFrames; ++frame) frames.Step();
  const std::set<std::string> before = ShownPanels();
  Figures figures{.panel = NameOf("UIMainPanel")};
  if (!button.empty()) {
    const Vec2 point = finger.Aim(fmt::format("UIMainPanel/{}", button));
    frames.Restart();
    std::optional<ProfiledSpan> profiled(std::in_place, "opening");
    // The tap's own frames are drawn and timed too: the screen is built in them.
    for (const auto type : {engine::InputEvent::Type::PointerDown, engine::InputEvent::Type::PointerUp}) {
      engine::Input::Instance().Push({.type = type, .position = point});
      frames.Step();
    }
    std::optional<std::string> opened;
    for (int frame = 0; !opened; ++frame) {
      if (frame > kPatienceFrames) throw drive::Failure(fmt::format("{} opened no screen", button));
      // The panel stands once its nodes are active: the frame that follows is the first to draw it.
      for (const std::string& name : ShownPanels()) {
        if (!before.contains(name)) opened = name;
      }
      frames.Step();
    }
    profiled.reset();
    frames.Print(button + " opening");
    figures.openingMs = frames.SlowestMs();
    figures.drawCalls = frames.MostDrawCalls();
    figures.openingDecodes = frames.Decodes();
    figures.panel = NameOf(*opened);
  }
  frames.Restart();
  {
    const ProfiledSpan profiled("settled");
    for (int frame = 0; frame < kSettledFrames; ++frame) frames.Step();
  }
  frames.Print(button.empty() ? "city" : button);
  figures.settledMs = frames.SlowestMs();
  figures.drawCalls = std::max(figures.drawCalls, frames.MostDrawCalls());
  return figures;
}

struct Worst {
  std::string name;
  Spread spread;
};

// The screen whose middle run is the slowest, and the spread of its runs.
Worst WorstOf(const std::vector<std::pair<std::string, std::vector<Figures>>>& screens, double Figures::*field) {
  Worst worst;
  for (const auto& [name, runs] : screens) {
    const Spread spread = SpreadOf(runs, field);
    if (worst.name.empty() || spread.median > worst.spread.median) worst = {name, spread};
  }
  return worst;
}

void ReportWorst(std::string_view figure, const Worst& worst) {
  fmt::print("{} {:.4g} {}\n", figure, worst.spread.median, worst.name);
  fmt::print("{}_min {:.4g} {}\n", figure, worst.spread.least, worst.name);
  fmt::print("{}_max {:.4g} {}\n", figure, worst.spread.most, worst.name);
}

}  // namespace

void MeasureBusiestScreen() {
  // Each screen opens in fresh processes of its own, which neither inherit another's pictures on the card nor its
  // heap, and the middle run counts.
  constexpr int kRuns = 3;
  const Buttons buttons = InFreshProcesses<Buttons>(1, ListButtons)[0];
  // EMBERWICK_BENCH_SCREENS, buttons apart by commas, narrows the screens to those, for profiling one of them.
  const char* only = std::getenv("EMBERWICK_BENCH_SCREENS");
  const auto wanted = [only](std::string_view button) {
    if (!only) return true;
    for (const auto part : std::views::split(std::string_view(only), ',')) {
      if (std::string_view(part.begin(), part.end()) == button) return true;
    }
    return false;
  };
  std::vector<std::string> tapped;
  if (wanted("")) tapped.emplace_back();
  for (int i = 0; i < buttons.count; ++i) {
    if (wanted(buttons.names[i].data())) tapped.emplace_back(buttons.names[i].data());
  }

  std::vector<std::pair<std::string, std::vector<Figures>>> opened, settled;
  for (const std::string& button : tapped) {
    const std::vector<Figures> runs = InFreshProcesses<Figures>(kRuns, [&button] { return MeasureScreen(button); });
    const std::string panel = runs.front().panel.data();
    const std::string name = button.empty() ? panel : fmt::format("{}:{}", button, panel);
    fmt::print(stderr,
               "{}: opening {:.4g} ms ({:.4g}-{:.4g}), after it {:.4g} ms ({:.4g}-{:.4g}), {} draw calls, {} pictures "
               "decoded in its opening\n",
               name, SpreadOf(runs, &Figures::openingMs).median, SpreadOf(runs, &Figures::openingMs).least,
               SpreadOf(runs, &Figures::openingMs).most, SpreadOf(runs, &Figures::settledMs).median,
               SpreadOf(runs, &Figures::settledMs).least, SpreadOf(runs, &Figures::settledMs).most,
               std::ranges::max(runs, {}, &Figures::drawCalls).drawCalls,
               std::ranges::max(runs, {}, &Figures::openingDecodes).openingDecodes);
    if (!button.empty()) opened.emplace_back(name, runs);
    settled.emplace_back(name, runs);
  }
  ReportWorst("busiest_screen_ms", WorstOf(opened, &Figures::openingMs));
  ReportWorst("settled_screen_ms", WorstOf(settled, &Figures::settledMs));
}

}  // namespace emberwick::bench

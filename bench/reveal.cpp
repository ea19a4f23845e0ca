#include <optional>

#include "bench/benchmarks.h"
#include "bench/drawn_frames.h"
#include "bench/fresh_process.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/render/display/input.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"

namespace emberwick::bench {

namespace {

// A ten-pull's reveal as a player sees it, at 540 x 960 on a shown window: the slowest frame, game and drawing
// together, from the tap until the last card lies face up, the last panel that it opened has closed, and the reveal has
// stood for a second. The heroes that the pull unlocks are confirmed as they show, with taps that the timed frames take
// in.
double RevealOnce() {
  constexpr int kGems = 99990002;
  constexpr double kPatienceSeconds = 60;
  constexpr int kStandingFrames = static_cast<int>(1 / drive::GameRun::kFrameSeconds);
  engine::Texture::DecodeFilesAhead(true);
  drive::GameRun run;
  // The first level won opens the pulls.
  run.PrepareRole("puller", {.name = "Ashby",
                             .pastGuides = true,
                             .items = {{.itemId = kGems, .count = 3000}},
                             .clearedLevels = {{.chapterId = 1, .levelId = 101}}});
  run.Boot();
  run.LogIn("puller");
  engine::Window window(ShownWindow());
  drive::Finger finger(run);
  finger.Tap("UIMainPanel/PullCardBtn");
  const Vec2 tenPull = finger.Aim("UIPullCardPanel/PullTenBtn");

  DrawnFrames frames(run, window);
  // The pull screen as the player sees it before the tap, its pictures on the card already.
  constexpr int kShownFrames = 30;
  for (int frame = 0; frame < kShownFrames; ++frame) frames.Step();
  frames.Restart();
  const auto tap = [&frames](Vec2 point) {
    for (const auto type : {engine::InputEvent::Type::PointerDown, engine::InputEvent::Type::PointerUp}) {
      engine::Input::Instance().Push({.type = type, .position = point});
      frames.Step();
    }
  };
  tap(tenPull);
  const auto ended = [] {
    return drive::FindWidget("UIPullCardPanel/DetailPanel/BottomContainer") &&
           !drive::FindWidget("UIHeroNewUnlockPanel");
  };
  int newHeroes = 0;
  for (int frame = 0; !ended(); ++frame) {
    if (frame > kPatienceSeconds / drive::GameRun::kFrameSeconds) throw drive::Failure("the reveal did not end");
    engine::Node* confirm = drive::FindWidget("UIHeroNewUnlockPanel/ConfirmBtn");
    const auto point = confirm ? drive::ReachablePoint(*confirm) : std::nullopt;
    if (!point) {
      frames.Step();
      continue;
    }
    tap(*point);
    ++newHeroes;
  }
  for (int frame = 0; frame < kStandingFrames; ++frame) frames.Step();
  if (!drive::FindWidget("UIPullCardPanel/DetailPanel/Slot9")) throw drive::Failure("the reveal showed fewer cards");
  frames.Print("reveal");
  fmt::print(stderr, "the whole reveal: slowest frame {:.4g} ms, {} draw calls, {} new heroes confirmed\n",
             frames.SlowestMs(), frames.MostDrawCalls(), newHeroes);
  return frames.SlowestMs();
}

struct Reveal {
  double slowestMs = 0;
};

}  // namespace

void MeasureReveal() {
  constexpr int kRuns = 3;
  const auto runs = InFreshProcesses<Reveal>(kRuns, [] { return Reveal{RevealOnce()}; });
  ReportSpread("reveal_frame_ms", SpreadOf(runs, &Reveal::slowestMs));
}

}  // namespace emberwick::bench

#include "bench/benchmarks.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"

namespace emberwick::bench {

// A ten-pull's reveal as a player sees it, at 540 x 960: the slowest frame, game and drawing together, from the tap
// until all ten cards lie face up. Heroes that the pull unlocks are confirmed as they show.
void MeasureReveal() {
  constexpr int kGems = 99990002;
  constexpr double kPatienceSeconds = 60;
  engine::Texture::DecodeFilesAhead(true);
  drive::GameRun run;
  // The first level won opens the pulls.
  run.PrepareRole("puller", {.name = "Ashby",
                             .pastGuides = true,
                             .items = {{.itemId = kGems, .count = 3000}},
                             .clearedLevels = {{.chapterId = 1, .levelId = 101}}});
  run.Boot();
  run.LogIn("puller");
  engine::Window window({.offscreen = true});
  drive::Finger finger(run);
  finger.Tap("UIMainPanel/PullCardBtn");
  const Vec2 tenPull = finger.Aim("UIPullCardPanel/PullTenBtn");

  double slowest = 0;
  const auto drawnFrame = [&] {
    const Stopwatch stopwatch;
    run.Step();
    window.Present();
    slowest = std::max(slowest, stopwatch.Milliseconds());
  };
  // The pull screen as the player sees it before the tap, its pictures on the card already.
  constexpr int kShownFrames = 30;
  for (int frame = 0; frame < kShownFrames; ++frame) drawnFrame();
  slowest = 0;
  finger.Press(tenPull);
  finger.Release();
  for (int frame = 0; !drive::FindWidget("UIPullCardPanel/DetailPanel/BottomContainer"); ++frame) {
    if (frame > kPatienceSeconds / drive::GameRun::kFrameSeconds) throw drive::Failure("the reveal did not end");
    if (engine::Node* confirm = drive::FindWidget("UIHeroNewUnlockPanel/ConfirmBtn")) {
      if (const auto point = drive::ReachablePoint(*confirm)) finger.TapAt(*point);
    }
    drawnFrame();
  }
  if (!drive::FindWidget("UIPullCardPanel/DetailPanel/Slot9")) throw drive::Failure("the reveal showed fewer cards");
  Report("reveal_frame_ms", slowest);
}

}  // namespace emberwick::bench

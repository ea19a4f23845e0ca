#include <optional>

#include "bench/benchmarks.h"
#include "bench/drawn_frames.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"

namespace emberwick::bench {

// A ten-pull's reveal as a player sees it, at 540 x 960: the slowest frame, game and drawing together, from the tap
// until the reveal has stood for a second. Heroes that the pull unlocks are confirmed as they show, until all ten cards
// lie face up.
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

  DrawnFrames frames(run, window);
  // The pull screen as the player sees it before the tap, its pictures on the card already.
  constexpr int kShownFrames = 30;
  for (int frame = 0; frame < kShownFrames; ++frame) frames.Step();
  frames.Restart();
  finger.Press(tenPull);
  finger.Release();
  // The figure is the slowest frame until the reveal has stood for a second; the rest of it is shown beside.
  constexpr int kMeasuredFrames = static_cast<int>(1 / drive::GameRun::kFrameSeconds);
  std::optional<int> opened;
  double slowest = 0;
  for (int frame = 0; !drive::FindWidget("UIPullCardPanel/DetailPanel/BottomContainer"); ++frame) {
    if (frame > kPatienceSeconds / drive::GameRun::kFrameSeconds) throw drive::Failure("the reveal did not end");
    if (engine::Node* confirm = drive::FindWidget("UIHeroNewUnlockPanel/ConfirmBtn")) {
      if (const auto point = drive::ReachablePoint(*confirm)) finger.TapAt(*point);
    }
    if (!opened && drive::FindWidget("UIPullCardPanel/DetailPanel")) opened = frame;
    frames.Step();
    if (opened && frame == *opened + kMeasuredFrames) slowest = frames.SlowestMs();
  }
  if (!drive::FindWidget("UIPullCardPanel/DetailPanel/Slot9")) throw drive::Failure("the reveal showed fewer cards");
  if (slowest == 0) throw drive::Failure("the reveal ended within a second");
  frames.Print("reveal");
  fmt::print(stderr, "the whole reveal: slowest frame {:.4g} ms, {} draw calls\n", frames.SlowestMs(),
             frames.MostDrawCalls());
  Report("reveal_frame_ms", slowest);
}

}  // namespace emberwick::bench

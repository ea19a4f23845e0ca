#include <vector>

#include "bench/bare_crowd.h"
#include "bench/benchmarks.h"
#include "bench/fresh_process.h"
#include "bench/horde_battle.h"
#include "engine/render/display/window.h"

namespace emberwick::bench {
namespace {

// Long enough for the horde to close in.
constexpr int kWarmUpFrames = 360;
constexpr int kFrames = 720;

struct Blow {
  double frame = 0;
  // Over the mean frame before it.
  double ratio = 0;
};

// The frame in which one blow kills 300 monsters.
Blow DealKillingBlow() {
  constexpr int kMonsters = 300;
  constexpr int kPatienceFrames = 60;
  HordeBattle battle(kMonsters);
  battle.MeanFrame(kWarmUpFrames);
  const double before = battle.MeanFrame(kFrames);

  battle.CastKillingBlow();
  double frame = 0;
  for (int i = 0; i < kPatienceFrames && battle.LiveMonsters() == kMonsters; ++i) frame = battle.RunFrame();
  if (battle.LiveMonsters() > 0) throw drive::Failure(fmt::format("the blow left {} standing", battle.LiveMonsters()));
  return {.frame = frame, .ratio = frame / before};
}

}  // namespace

void MeasureHorde() {
  for (const int monsters : {300, 1000}) {
    HordeBattle battle(monsters);
    battle.MeanFrame(kWarmUpFrames);
    const double horde = battle.MeanFrame(kFrames);
    const double floor = BareCrowdMilliseconds(monsters, kWarmUpFrames, kFrames);
    Report(fmt::format("horde_{}_ms", monsters), horde);
    Report(fmt::format("floor_{}_ms", monsters), floor);
    Report(fmt::format("horde_{}_ratio", monsters), horde / floor);
  }
}

void MeasureMassKill() {
  // The figure is one frame, and a lone frame on a shared machine strays far either way: so the blow is dealt in
  // battles of their own, each in a fresh process, and the middle one of each figure is what counts.
  constexpr int kBattles = 7;
  const std::vector<Blow> blows = InFreshProcesses<Blow>(kBattles, DealKillingBlow);
  Report("mass_kill_ms", Median(blows, &Blow::frame));
  Report("mass_kill_ratio", Median(blows, &Blow::ratio));
}

void MeasureDrawing() {
  constexpr int kDrawnFrames = 180;
  engine::Window window({.offscreen = true});
  {
    HordeBattle battle(300);
    battle.MeanFrame(kWarmUpFrames);
    int most = 0;
    for (int i = 0; i < kDrawnFrames; ++i) {
      battle.RunFrame();
      window.Present();
      most = std::max(most, window.DrawCalls());
    }
    Report("draw_calls_300", most);
  }

  HordeBattle battle(50);
  battle.MeanFrame(kWarmUpFrames);
  window.Present();
  const Stopwatch stopwatch;
  for (int i = 0; i < kDrawnFrames; ++i) {
    battle.RunFrame();
    window.Present();
  }
  Report("drawn_frame_ms", stopwatch.Milliseconds() / kDrawnFrames);
}

}  // namespace emberwick::bench

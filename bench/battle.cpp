#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/bare_crowd.h"
#include "bench/benchmarks.h"
#include "bench/drawn_frames.h"
#include "bench/fresh_process.h"
#include "bench/horde_battle.h"
#include "engine/render/display/window.h"

namespace emberwick::bench {
namespace {

// Long enough for the horde to close in.
constexpr int kWarmUpFrames = 360;
constexpr int kFrames = 720;

// A horde's mean frame, and the floor's beside it in the same process.
struct Horde {
  double horde = 0;
  double floor = 0;
  double ratio = 0;
};

Horde MeasureOneHorde(int monsters) {
  HordeBattle battle(monsters);
  battle.MeanFrame(kWarmUpFrames);
  const double horde = battle.MeanFrame(kFrames);
  const double floor = BareCrowdMilliseconds(monsters, kWarmUpFrames, kFrames);
  return {.horde = horde, .floor = floor, .ratio = horde / floor};
}

struct Blow {
  // The worst frame from the one in which the blow fells the horde until three seconds after it.
  double frame = 0;
  // Over the mean frame before the blow.
  double ratio = 0;
  // When that worst frame came, in seconds after the blow's own.
  double after = 0;
  double blowFrame = 0;
  // How many frames ran from the cast until the one in which the horde fell.
  int landing = 0;
};

// No frame before the blow's own is profiled.
constexpr int kProfileNoFrame = -1;

// One blow kills 300 monsters, and their bodies leave two seconds later: the frames that follow it as a player meets
// them, the blow's own and the removal's among them. The span "blow" profiles the frame `profiled` after the cast,
// which is the one in which the horde falls when a battle before found it there.
Blow DealKillingBlow(int profiled) {
  constexpr int kMonsters = 300;
  constexpr int kPatienceFrames = 60;
  constexpr int kFramesAfter = static_cast<int>(3 / drive::GameRun::kFrameSeconds);
  HordeBattle battle(kMonsters);
  battle.MeanFrame(kWarmUpFrames);
  const double before = battle.MeanFrame(kFrames);

  battle.CastKillingBlow();
  double blowFrame = 0;
  int landing = 0;
  for (; landing < kPatienceFrames && battle.LiveMonsters() == kMonsters; ++landing) {
    const ProfiledSpan span(landing == profiled ? "blow" : "cast");
    blowFrame = battle.RunFrame();
  }
  if (battle.LiveMonsters() > 0) throw drive::Failure(fmt::format("the blow left {} standing", battle.LiveMonsters()));
  --landing;
  if (profiled != kProfileNoFrame && landing != profiled) {
    throw drive::Failure(fmt::format("the horde fell {} frames after the cast, not {}", landing, profiled));
  }
  Blow blow{.frame = blowFrame, .blowFrame = blowFrame, .landing = landing};
  // The bodies leave two seconds after the blow: a profile of their removal takes the frames around that.
  constexpr int kRemovalFrom = static_cast<int>(1.9 / drive::GameRun::kFrameSeconds);
  for (int i = 1; i < kFramesAfter; ++i) {
    const ProfiledSpan span(i >= kRemovalFrom && battle.BodiesLeft() > 0 ? "removal" : "after");
    const double frame = battle.RunFrame();
    if (std::getenv("EMBERWICK_BENCH_FRAMES")) fmt::print(stderr, "after the blow {:3}: {:6.2f} ms\n", i, frame);
    if (frame <= blow.frame) continue;
    blow.frame = frame;
    blow.after = i * drive::GameRun::kFrameSeconds;
  }
  if (battle.BodiesLeft() > 0) throw drive::Failure(fmt::format("{} bodies were never removed", battle.BodiesLeft()));
  blow.ratio = blow.frame / before;
  return blow;
}

}  // namespace

void MeasureHorde() {
  // A mean over a few hundred frames on a shared machine strays far between runs, and the floor with it: so each size
  // is measured in processes of its own, the floor after the battle in each, and the middle one of each figure counts.
  constexpr int kRuns = 5;
  Spread battles[2], floors[2];
  for (int size = 0; const int monsters : {300, 1000}) {
    const std::vector<Horde> runs = InFreshProcesses<Horde>(kRuns, [monsters] { return MeasureOneHorde(monsters); });
    battles[size] = SpreadOf(runs, &Horde::horde);
    floors[size] = SpreadOf(runs, &Horde::floor);
    ReportSpread(fmt::format("horde_{}_ms", monsters), battles[size]);
    ReportSpread(fmt::format("floor_{}_ms", monsters), floors[size]);
    ReportSpread(fmt::format("horde_{}_ratio", monsters), SpreadOf(runs, &Horde::ratio));
    ++size;
  }
  // How much dearer a frame grows from the smaller horde to the larger, beside the same for the floor.
  Report("horde_growth", battles[1].median / battles[0].median);
  Report("floor_growth", floors[1].median / floors[0].median);
}

void MeasureMassKill() {
  // The figure is one frame, and a lone frame on a shared machine strays far either way: so the blow is dealt in
  // battles of their own, each in a fresh process, and the middle one of each figure is what counts.
  constexpr int kBattles = 7;
  // The battle runs the same way each time: so a profile of the blow's frame alone takes the frame in which a first
  // battle, itself unprofiled and left out of the figures, saw the horde fall.
  int profiled = kProfileNoFrame;
  const char* span = std::getenv("EMBERWICK_BENCH_SPAN");
  if (std::getenv("EMBERWICK_BENCH_PERF") && span && std::string_view(span) == "blow") {
    profiled = InFreshProcesses<Blow>(1, [] { return DealKillingBlow(kProfileNoFrame); }).front().landing;
  }
  const std::vector<Blow> blows = InFreshProcesses<Blow>(kBattles, [profiled] { return DealKillingBlow(profiled); });
  for (const Blow& blow : blows) {
    fmt::print(stderr, "the blow's frame {:.3g} ms; the worst frame {:.3g} ms, {:.2f} s after it\n", blow.blowFrame,
               blow.frame, blow.after);
  }
  ReportSpread("mass_kill_ms", SpreadOf(blows, &Blow::frame));
  ReportSpread("mass_kill_ratio", SpreadOf(blows, &Blow::ratio));
  ReportSpread("mass_kill_blow_ms", SpreadOf(blows, &Blow::blowFrame));
}

void MeasureDrawing() {
  constexpr int kDrawnFrames = 180;
  engine::Window window(ShownWindow());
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

/*
 * Measures the processor time of an interface frame. One canvas with 300 heads is built from text,
 * then 200 frames each move the heads, step the world and gather the canvas into one quad batch.
 * Building the stage falls outside the stopwatch, and the batch is only filled and counted, never
 * presented.
 */
#include "bench/benchmarks.h"
#include "engine/base/clock.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace emberwick::bench {

// The processor's share of a crowded battle's labelled bars: moving them all, and gathering their quads.
void MeasureUIHeads() {
  constexpr int kFrames = 200;
  constexpr std::string_view kStage = R"(
Stage
  Camera +Camera orthographic size=960
  Hud +Canvas camera=Camera
    Head repeat=300 size=120,18 +Image sprite=kit/bar_track
      Fill inset=3 +Image sprite=kit/bar_fill fill=0.6
      Level left=-48 size=48 +Text text=$n font=30 outline=3 wrap=false
)";
  Clock::Main().StartStepping(0);
  engine::World world;
  engine::RegisterRenderComponents(world.Components());
  engine::RegisterUIComponents(world.Components());
  world.Assets().Open();
  auto& hud = *engine::Template::FromText(kStage)->Instantiate()->Find<engine::Canvas>("Hud");

  engine::Batch2D batch;
  const Stopwatch stopwatch;
  for (int frame = 0; frame < kFrames; ++frame) {
    // From frame 1 on, the heads get a position they were not given the frame before, (1, 1) and
    // then (2, 2), so their transforms keep changing.
    for (engine::Node* head : hud.GetNode()->Children()) head->SetLocalPosition(Vec3(frame, frame, 0));
    world.StepFrames();
    batch.Begin(hud.UICamera()->WorldToClip(), hud.UICamera()->PixelSize());
    hud.Draw(batch, *hud.UICamera());
  }
  Report("ui_300_heads_frame_ms", stopwatch.Milliseconds() / kFrames);
  Report("ui_300_heads_draw_calls", static_cast<double>(batch.Runs().size()));
}

}  // namespace emberwick::bench

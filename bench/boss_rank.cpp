#include "bench/benchmarks.h"
#include "bench/list_frames.h"
#include "features/dungeons/boss/ui/ui_rank_panel.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::bench {

// The boss's damage rank over 1,000 players, without drawing: the slowest frame while it opens and fills its list,
// and the mean frame while the list scrolls from end to end and back.
void MeasureBossRank() {
  constexpr int kRows = 1000;
  constexpr int kOpenFrames = 8;
  constexpr int kScrollFrames = 240;
  drive::GameRun run;
  run.PrepareRole("ranked", {.name = "Ashby", .pastGuides = true});
  run.Boot();
  run.LogIn("ranked");
  run.Step(8);

  // As the server would push it.
  live::S2C_RankData push;
  push.set_ranktype(1);
  for (int i = 0; i < kRows; ++i) {
    live::S2C_RankInfo& row = *push.add_ranklist();
    row.set_rank(i + 1);
    row.set_roleid(1000 + i);
    row.set_rolename("Player " + std::to_string(i + 1));
    row.set_rankvalue(int64_t{100'000} - i * 50);
  }
  dungeons::DailyCopyMapManager::Instance().BossManager().OnRankPush(push);

  auto* panel = framework::UIMgr::Instance().ShowPanel<dungeons::UIRankPanel>();
  const double open = SlowestFrame(run, kOpenFrames);
  dungeons::UICopyMapBossRankPanelView& page = panel->View().BossRank();
  if (page.Rows().size() < kRows) throw drive::Failure("the rank did not fill");
  Report("rank_1000_open_ms", open);
  Report("rank_1000_scroll_ms", MeanScrollFrame(run, page.List(), kScrollFrames, kRows - 1));
}

}  // namespace emberwick::bench

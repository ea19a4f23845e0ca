#include <algorithm>

#include "bench/benchmarks.h"
#include "drive/game_run.h"
#include "engine/ui/widgets/scroll_list.h"
#include "features/mail/mail_box_manager.h"
#include "features/mail/ui/ui_mail_box_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "simserver/mail/mail_box.h"

namespace emberwick::bench {

// The mail box over 1,000 mails, without drawing: the slowest frame while it opens and fills its list, and the mean
// frame while the list scrolls from end to end and back.
void MeasureMailBox() {
  constexpr int kMails = 1000;
  constexpr int kOpenFrames = 8;
  constexpr int kScrollFrames = 240;
  drive::GameRun run;
  run.PrepareRole("reader", {.name = "Ashby", .pastGuides = true});
  run.Boot();
  run.LogIn("reader");
  run.Server().WithRole("reader", [](simserver::SRolePlayer& player) {
    simserver::mail::SMailBox box(player);
    for (int i = 0; i < kMails; ++i) {
      box.Send(
          {.SenderName = "Emberwick", .Title = "Mail", .Content = "Text", .Items = {{.ItemId = 99990001, .Count = 1}}});
    }
  });
  run.Step(8);

  auto* panel = framework::UIMgr::Instance().ShowPanel<mail::UIMailBoxPanel>();
  double open = 0;
  for (int frame = 0; frame < kOpenFrames; ++frame) {
    const Stopwatch stopwatch;
    run.Step();
    open = std::max(open, stopwatch.Milliseconds());
  }
  mail::UIMailBoxMainView& page = panel->View().MainView();
  if (page.Rows().size() < kMails) throw drive::Failure("the mail box did not fill");

  engine::ScrollList& list = page.List();
  if (list.ScrollSize() <= 0) throw drive::Failure("the mail box does not scroll");
  const Stopwatch stopwatch;
  for (int frame = 0; frame < kScrollFrames; ++frame) {
    const float along = static_cast<float>(frame % (kScrollFrames / 2)) / (kScrollFrames / 2);
    list.SetScrollPosition(list.ScrollSize() * (frame < kScrollFrames / 2 ? along : 1 - along));
    run.Step();
    if (frame == kScrollFrames / 2 && !list.GetCellViewAtDataIndex(kMails - 1)) {
      throw drive::Failure("the list did not reach its end");
    }
  }
  Report("mail_1000_open_ms", open);
  Report("mail_1000_scroll_ms", stopwatch.Milliseconds() / kScrollFrames);
}

}  // namespace emberwick::bench

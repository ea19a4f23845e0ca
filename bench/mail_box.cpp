#include "simserver/mail/mail_box.h"
#include "bench/list_scroll.h"
#include "features/mail/mail_box_manager.h"
#include "features/mail/ui/ui_mail_box_panel.h"
#include "framework/presentation/ui/ui_mgr.h"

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
  const double open = SlowestFrame(run, kOpenFrames);
  mail::UIMailBoxMainView& page = panel->View().MainView();
  if (page.Rows().size() < kMails) throw drive::Failure("the mail box did not fill");
  Report("mail_1000_open_ms", open);
  Report("mail_1000_scroll_ms", MeanScrollFrame(run, page.List(), kMails - 1, kScrollFrames));
}

}  // namespace emberwick::bench

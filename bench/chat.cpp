#include "bench/benchmarks.h"
#include "bench/list_frames.h"
#include "drive/game_run.h"
#include "engine/ui/widgets/scroll_list.h"
#include "features/social/chat_manager.h"
#include "features/social/ui/ui_social_panel.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_params.h"

namespace emberwick::bench {

// The chat page over 1,000 lines, without drawing: the slowest frame while the social window opens onto it, and the
// mean frame while its list scrolls from end to end and back.
void MeasureChat() {
  constexpr int kLines = 1000;
  constexpr int kOpenFrames = 8;
  constexpr int kScrollFrames = 240;
  drive::GameRun run;
  EnterAsKeeper(run, "talker");
  run.Step(8);

  framework::UIPanelParams chat;
  chat.TabIndex = social::UISocialPanelView::kChatTab;
  auto& panels = framework::UIMgr::Instance();
  auto* panel = panels.ShowPanel<social::UISocialPanel>(chat);
  run.Step(8);
  social::UIChatMainPanelView& page = panel->View().ChatPage();
  if (!page.IsShow()) throw drive::Failure("the chat page did not open");
  // Lines from somebody else, as the receiver hands them on, half of them long enough to wrap.
  for (int i = 0; i < kLines; ++i) {
    auto line = std::make_shared<social::SMSData>();
    const std::string text = i % 2 ? "Anyone for the ember woods tonight? Bring lanterns, the path is dark." : "Hi!";
    line->Init(social::EChatChannelType::Current, 7, "Wren", text, 9, 1, 1, 1, false, false);
    social::ChatManager::Instance().Add(std::move(line));
  }
  run.Step(60);
  if (page.Rows().size() < kLines + 1) throw drive::Failure("the chat did not fill");
  panels.HidePanel<social::UISocialPanel>();
  run.Step(8);

  panels.ShowPanel<social::UISocialPanel>(chat);
  const double open = SlowestFrame(run, kOpenFrames);
  Report("chat_1000_open_ms", open);
  Report("chat_1000_scroll_ms", MeanScrollFrame(run, page.List(), kScrollFrames, kLines));
}

}  // namespace emberwick::bench

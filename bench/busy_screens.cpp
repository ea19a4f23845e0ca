#include <fmt/format.h>

#include <optional>

#include "bench/benchmarks.h"
#include "bench/drawn_frames.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/render/display/input.h"
#include "engine/render/display/window.h"
#include "engine/render/texture.h"
#include "simserver/mail/mail_box.h"

namespace emberwick::bench {
namespace {

struct Screen {
  const char* name;
  const char* button;  // On the main city screen; none for the city itself.
  const char* panel;   // What stands once the screen has opened.
};

constexpr Screen kScreens[] = {
    {"city", nullptr, "UIMainPanel"},
    {"heroes", "UIMainPanel/HeroCard", "UIHeroListPanel"},
    {"shop", "UIMainPanel/ShopBtn", "UIShopPanel"},
    {"daily", "UIMainPanel/PayActivityBtn", "UIRiChangPanel"},
    {"dungeons", "UIMainPanel/ActivityBtn", "UIDailyCopyMapPanel"},
    {"seven_day", "UIMainPanel/SevenDayBtn", "UISevenDayPanel"},
    {"mail", "UIMainPanel/MailBoxBtn", "UIMailBoxPanel"},
};

struct Figures {
  double slowestMs = 0;
  int drawCalls = 0;
};

// A well-stocked role with 30 mails, at 540 x 960: the slowest drawn frame, game and drawing, from the tap that opens
// the screen until it has stood for a second, and the most draw calls of one of those frames.
Figures MeasureScreen(const Screen& screen) {
  constexpr int kMails = 30;
  constexpr int kShownFrames = 30;
  constexpr int kMeasuredFrames = static_cast<int>(1 / drive::GameRun::kFrameSeconds);
  constexpr int kPatienceFrames = 5 * kMeasuredFrames;
  drive::GameRun run;
  run.PrepareRole("busy", {.name = "Goldie",
                           .pastGuides = true,
                           .heroes = {{1001, 30, 4}, {1002, 30, 4}, {1003, 30, 3}, {1005, 25, 2}, {1006, 25, 6}},
                           .items = {{99990001, 5000000}, {99990002, 90000}, {99980001, 3000000}, {200001, 500}},
                           .finishedChapters = 1});
  run.Boot();
  run.LogIn("busy");
  run.Server().WithRole("busy", [](simserver::SRolePlayer& player) {
    simserver::mail::SMailBox box(player);
    for (int i = 0; i < kMails; ++i) {
      box.Send(
          {.SenderName = "Emberwick", .Title = "Mail", .Content = "Text", .Items = {{.ItemId = 99990001, .Count = 1}}});
    }
  });
  engine::Window window({.offscreen = true});
  drive::Finger finger(run);
  DrawnFrames frames(run, window);
  // The city as the player sees it before the tap, its pictures on the card already.
  for (int frame = 0; frame < kShownFrames; ++frame) frames.Step();
  // The tap's own frames are drawn and timed too: the screen is built in them.
  const std::optional<Vec2> point = screen.button ? std::optional(finger.Aim(screen.button)) : std::nullopt;
  frames.Restart();
  if (point) {
    for (const auto type : {engine::InputEvent::Type::PointerDown, engine::InputEvent::Type::PointerUp}) {
      engine::Input::Instance().Push({.type = type, .position = *point});
      frames.Step();
    }
  }
  for (int frame = 0; !drive::FindWidget(screen.panel); ++frame) {
    if (frame > kPatienceFrames) throw drive::Failure(fmt::format("{} did not open", screen.panel));
    frames.Step();
  }
  for (int frame = 0; frame < kMeasuredFrames; ++frame) frames.Step();
  frames.Print(screen.name);
  return {frames.SlowestMs(), frames.MostDrawCalls()};
}

}  // namespace

void MeasureBusiestScreen() {
  engine::Texture::DecodeFilesAhead(true);
  double busiest = 0;
  for (const Screen& screen : kScreens) {
    const Figures figures = MeasureScreen(screen);
    fmt::print(stderr, "{}: slowest frame {:.4g} ms, {} draw calls\n", screen.name, figures.slowestMs,
               figures.drawCalls);
    busiest = std::max(busiest, figures.slowestMs);
  }
  Report("busiest_screen_ms", busiest);
}

}  // namespace emberwick::bench

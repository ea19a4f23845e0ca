#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "bench/benchmarks.h"
#include "bench/fresh_process.h"
#include "bench/horde_battle.h"
#include "config/generated/items.h"
#include "drive/finger.h"
#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/base/files.h"
#include "simserver/dungeons/dungeons.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/mail/mail_box.h"
#include "simserver/player/role_player.h"

namespace emberwick::bench {
namespace {

constexpr std::string_view kAccount = "weekling";
constexpr int kHeroes = 11;
constexpr int kItemKinds = 60;
constexpr int kMails = 32;
constexpr int kGold = 500'000;
constexpr int kDungeonLevels = 5;
constexpr int kPlayedDays = 7;
constexpr int kChapters = 3;

struct Peak {
  double megabytes = 0;
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What a week of play leaves in the package: the goods that battles, shops and pulls pay, and equipment to fill it.
std::vector<localserver::RolePreset::Item> WeekPackage(const config::Tables& tables) {
  std::vector<localserver::RolePreset::Item> items = {
      {99990001, kGold}, {99990002, 1800}, {99980001, 60000}, {200001, 40}, {200002, 60}, {200003, 50}, {200101, 30},
      {200102, 20},      {101001, 45},     {101002, 30},      {101004, 20}, {101007, 12}, {101012, 15}, {400001, 6},
      {400002, 4},       {400003, 2},      {500001, 3},       {600001, 2},  {600002, 1}};
  constexpr int kEquipment = 2;
  for (const auto& row : tables.TbItemBase().DataList()) {
    if (static_cast<int>(items.size()) > kItemKinds) break;
    if (row.ItemType == kEquipment) items.push_back({row.Id, 1 + row.Id % 4});
  }
  return items;
}

localserver::RolePreset::Hero WeekHero(int i) { return {.cfgId = 1001 + i, .level = 30 - i, .star = 2 + i % 3}; }

localserver::RolePreset WeekRole() {
  localserver::RolePreset preset{.name = "Wicket", .pastGuides = true, .finishedChapters = kChapters};
  for (int i = 0; i < kHeroes; ++i) preset.heroes.push_back(WeekHero(i));
  return preset;
}

void Check(int32_t error, std::string_view what) {
  if (error != 0) throw drive::Failure(fmt::format("{} failed with {}", what, error));
}

// The rest of the week as the server counts it: the package, the days logged in, the pulls, the ladders climbed and the
// mail.
void PlayWeek(simserver::SRolePlayer& player) {
  for (const auto& [itemId, count] : WeekPackage(player.Tables())) player.AddItem(itemId, count, false);
  const int32_t firstDay = 20'000;
  for (int day = 0; day < kPlayedDays; ++day) {
    player.Report(simserver::progress::LoginDay{.day = firstDay + day});
    player.Report(simserver::progress::CardPulled{.count = 10});
    player.Report(simserver::progress::OfflineRewardTaken{});
  }
  for (int32_t chapterId = 1; chapterId <= kChapters; ++chapterId) {
    int32_t cleared = 0;
    for (const auto& level : simserver::LevelMgr(player).GetChapter(chapterId)->GetLevelInfosList()) {
      player.Report(simserver::progress::BattleWon{
          .chapterId = chapterId, .levelId = level.LevelId(), .clearedInChapter = ++cleared});
    }
    player.Report(simserver::progress::ChapterFinished{chapterId});
  }
  for (int i = 0; i < kHeroes; ++i) {
    const localserver::RolePreset::Hero& hero = WeekHero(i);
    player.Report(simserver::progress::HeroLevelled{.heroCfgId = hero.cfgId, .level = hero.level});
    player.Report(simserver::progress::HeroStarred{.heroCfgId = hero.cfgId, .star = hero.star});
  }
  player.Report(simserver::progress::EquipmentComposed{.count = 6});

  for (const int32_t copy : {simserver::dungeons::kNaCopy, simserver::dungeons::kTowerCopy}) {
    player.AddItem(simserver::dungeons::TicketItem(copy), kDungeonLevels * 3, false);
    for (int32_t level = 1; level <= kDungeonLevels; ++level) {
      simserver::dungeons::Run run;
      std::vector<config::CfgNeedItem> paid;
      Check(simserver::dungeons::EnterLadder(player, copy, level, run), "a ladder's entry");
      Check(simserver::dungeons::WinLadder(player, run, paid), "a ladder's win");
    }
  }

  simserver::mail::SMailBox box(player);
  for (int i = 0; i < kMails; ++i) {
    box.Send({.SenderName = "Emberwick",
              .Title = fmt::format("Day {} supplies", 1 + i % kPlayedDays),
              .Content = "For the watch, from the city's stores.",
              .Items = {{.ItemId = 99990001, .Count = 1000 + i}, {.ItemId = 200002, .Count = 1}}});
  }
}

// The city, then each main screen in turn, opened from it with a tap, left open a while and left as a player would.
// With a folder for their pictures, each screen is drawn there.
void VisitScreens(drive::GameRun& run, const std::filesystem::path& shots) {
  constexpr double kOpenSeconds = 5;
  constexpr double kSettleSeconds = 2;
  struct Screen {
    std::string_view button;
    std::string_view panel;
    std::string_view wayBack;
  };
  constexpr std::array<Screen, 5> kScreens{{
      {"UIMainPanel/HeroCard", "UIHeroListPanel", "UIMainPanel/MainCity"},
      {"UIMainPanel/MainPackageBtn", "UIPackagePanel", "UIMainPanel/MainCity"},
      {"UIMainPanel/MailBoxBtn", "UIMailBoxPanel", "UIMailBoxPanel/Exit_Btn"},
      {"UIMainPanel/QuestBtn", "UIQuestPanel", "UIQuestPanel/Return"},
      {"UIMainPanel/ShopBtn", "UIShopPanel", "UIShopPanel/Exit_Btn"},
  }};
  const auto shown = [&run](std::string_view path) {
    return run.StepUntil([path] { return drive::FindWidget(path) != nullptr; }, kOpenSeconds);
  };
  if (!shown("UIMainPanel/RoleName")) throw drive::Failure("the city did not stand");
  run.StepSeconds(kSettleSeconds);
  if (!shots.empty()) run.SaveScreenshot(shots / "city.png");
  fmt::print(stderr, "the city: peak {:.1f} MB\n", PeakMegabytes());
  drive::Finger finger(run);
  for (const Screen& screen : kScreens) {
    finger.Tap(screen.button);
    if (!shown(screen.panel)) throw drive::Failure(fmt::format("{} did not open", screen.panel));
    run.StepSeconds(kSettleSeconds);
    if (!shots.empty()) run.SaveScreenshot(shots / fmt::format("{}.png", screen.panel));
    finger.Tap(screen.wayBack);
    run.StepSeconds(kSettleSeconds);
    fmt::print(stderr, "{}: peak {:.1f} MB\n", screen.panel, PeakMegabytes());
  }
}

// A role that has played its first week, logged in and led through its main screens: with no drawing, or drawn
// offscreen with the software renderer.
Peak VisitWeekRole(bool drawn) {
  drive::GameRun run;
  const std::string account(kAccount);
  run.PrepareRole(account, WeekRole());
  run.Server().WithRole(account, PlayWeek);
  run.Boot();
  run.LogIn(account);
  // The drawn screens' pictures go to EMBERWICK_BENCH_SHOTS when it is set, to look at.
  const files::TemporaryFolder temporary;
  const char* shots = std::getenv("EMBERWICK_BENCH_SHOTS");
  VisitScreens(run, !drawn ? std::filesystem::path() : shots ? std::filesystem::path(shots) : temporary.Path());
  return {PeakMegabytes()};
}

Peak FightHorde() {
  constexpr int kFrames = 1080;
  HordeBattle(1000).MeanFrame(kFrames);
  return {PeakMegabytes()};
}

}  // namespace

// Each in a fresh process, so that no peak hides another. The local server shares the process, and is counted too.
// The drawn figure also holds the software renderer: its compiler's code, its copies of the textures and its frame
// buffers, which a phone keeps in its graphics driver.
void MeasureMemory() {
  Report("rss_mb", InFreshProcesses<Peak>(1, [] { return VisitWeekRole(false); })[0].megabytes);
  Report("rss_drawn_mb", InFreshProcesses<Peak>(1, [] { return VisitWeekRole(true); })[0].megabytes);
  Report("rss_horde_mb", InFreshProcesses<Peak>(1, FightHorde)[0].megabytes);
}

}  // namespace emberwick::bench

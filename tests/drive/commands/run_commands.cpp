// Starting and stopping the game and its server, and what surrounds them: roles, the clock, the screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "drive/commands/vocabulary.h"
#include "drive/facts.h"
#include "drive/kit_gallery.h"
#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/core/entity/entity_registry.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"
#include "game/tips/tips_system_manager.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/mail/mail_box.h"
#include "simserver/player/role_player.h"

namespace emberwick::drive {
namespace {

using framework::LocalizationManager;
using localserver::RolePreset;
using NumberLists = std::vector<std::vector<int32_t>>;

// Reads the line's settings over what the role already holds, so that NamedRole can apply it
// twice: first the line from roles.txt, then the command's own changes. Single values fall back to
// the current ones and a given heroes list replaces the earlier one, while items and cleared
// levels are added to the earlier ones.
void ReadRole(const Outline& line, RolePreset& role) {
  role.name = line.Get("name", role.name);
  role.pastGuides = line.Get("pastGuides", role.pastGuides);
  role.finishedChapters = line.Get("chapters", role.finishedChapters);
  if (line.Find("heroes")) role.heroes.clear();
  for (std::vector<int32_t> hero : line.Get("heroes", NumberLists{})) {
    // Short entries are filled up with 1 and longer ones cut, so a hero given as 1001 alone
    // becomes {1001, 1, 1}. The loop copies each entry because of this change.
    hero.resize(3, 1);
    role.heroes.push_back({hero[0], hero[1], hero[2]});
  }
  // Unlike heroes, these entries have no defaults: at() throws when the second number is absent.
  for (const auto& item : line.Get("items", NumberLists{})) role.items.push_back({item.at(0), item.at(1)});
  for (const auto& level : line.Get("cleared", NumberLists{})) role.clearedLevels.push_back({level.at(0), level.at(1)});
}

// `pay-orders=settle|hold|refuse`, for the server's next start.
bool ReadPayOrders(GameRun& run, const Outline& line) {
  // The result tells whether the line names a setting. Start needs it, to call StartServer only
  // then; Restart ignores it, as it starts the server in any case.
  const std::string* orders = line.Find("pay-orders");
  if (!orders) return false;
  static const std::map<std::string, localserver::PayOrders, std::less<>> kOrders = {
      {"settle", localserver::PayOrders::Settle},
      {"hold", localserver::PayOrders::Hold},
      {"refuse", localserver::PayOrders::Refuse}};
  const auto found = kOrders.find(*orders);
  if (found == kOrders.end()) throw Failure("expected pay-orders=settle, hold or refuse");
  run.SetPayOrders(found->second);
  return true;
}

void Start(Journey& journey, const Outline& line) {
  line.AllowOnly({"culture", "name", "pastGuides", "chapters", "heroes", "items", "cleared", "pay-orders", "notices",
                  "sdk", "channel-user"});
  GameRun& run = journey.Run();
  if (const std::string* culture = line.Find("culture")) run.SetCulture(*culture);
  if (const std::string* sdk = line.Find("sdk")) run.ForceSdkBackEnd(*sdk);
  // `channel-user=NAME:PASSWORD`: who signs in at the channel's stand-in.
  if (const std::string* user = line.Find("channel-user")) {
    // Split at the first colon, so the second part may contain colons itself.
    const size_t colon = user->find(':');
    if (colon == std::string::npos) throw Failure("expected channel-user=NAME:PASSWORD");
    run.SetChannelUser(user->substr(0, colon), user->substr(colon + 1));
  }
  // A demo ends the command here: notices, pay-orders and the role settings are not read for it.
  if (line.Word(1) == "demo") return run.LaunchDemo(std::string(line.Word(2)));
  if (const std::string* notices = line.Find("notices")) {
    if (*notices != "show") throw Failure("expected notices=show");
    run.SetNoticesShown(true);
  }
  if (ReadPayOrders(run, line)) run.StartServer();
  if (line.Word(1) != "as") return run.Boot();

  // The one word serves as the account and as the role's name in roles.txt. The role is prepared
  // before the boot and the login, so that it is there when the account logs in.
  const std::string account(line.Word(2));
  run.PrepareRole(account, NamedRole(account, line));
  run.Boot();
  run.LogIn(account);
}

void Restart(Journey& journey, const Outline& line) {
  GameRun& run = journey.Run();
  ReadPayOrders(run, line);
  // Set anew on each restart: one without the word chat-commands switches them off again.
  run.SetChatCommands(line.HasWord("chat-commands"));
  // The game quits before the server is started and boots only afterwards, so that it finds the
  // server up.
  run.Quit();
  run.StartServer();
  run.Boot();
  // The account of the earlier login is used again; with none, or with logged-out, the game stays
  // where Boot leaves it.
  if (!run.Account().empty() && !line.HasWord("logged-out")) run.LogIn(run.Account());
}

void Server(Journey& journey, const Outline& line) {
  GameRun& run = journey.Run();
  const std::string_view action = line.Word(1);
  if (action == "maintenance") return run.Server().AnnounceMaintenance();
  if (action == "drop") return run.Server().DropConnections();
  if (action == "stop") return run.StopServer();
  if (action == "start") return run.StartServer();
  if (action == "freeze" || action == "thaw") return run.SetServerFrozen(action == "freeze");
  if (action == "confirm-orders") {
    run.Server().ConfirmPendingOrders(run.Account());
    // A few steps let the game take in what the server did before the script goes on; grant,
    // send-mail, take and clear-level end in the same way.
    return run.Step(3);
  }
  throw Failure("expected maintenance, drop, stop, start, freeze, thaw or confirm-orders");
}

void Size(Journey& journey, const Outline& line) {
  // 1280x720 becomes the list 1280,720; at() below throws when a side is missing.
  const auto size = ParseValue<std::vector<int>>(ReplaceAll(line.Word(1), "x", ","));
  journey.Run().SetScreenSize(size.at(0), size.at(1));
  // Before a launch the size is only handed over, as there is nothing yet to step.
  if (journey.Run().IsLaunched()) journey.Run().Step(2);
}

// The counts are totals of this moment. "tweens" takes in those of templates, which Census
// subtracts.
void AddProbes(Vocabulary& words) {
  using Text = const std::string&;
  words.probes["text"] = [](Journey&, Text key) { return framework::Localize(key); };
  words.probes["scene"] = [](Journey& journey, Text) { return journey.SceneName(); };
  words.AddNumber("received", [](Journey& journey, Text name) { return journey.Run().Server().ReceivedCount(name); });
  words.AddNumber("nodes", [](Journey& journey, Text) { return journey.Run().Game().GetWorld().NodeCount(); });
  words.AddNumber("routines", [](Journey& journey, Text) { return journey.Run().Game().GetWorld().RoutineCount(); });
  words.AddNumber("entities", [](Journey&, Text) { return framework::EntityRegistry::Instance().EntityCount(); });
  words.AddNumber("tasks", [](Journey&, Text) { return framework::TimeTaskManager::Instance().TaskCount(); });
  words.AddNumber("tweens", [](Journey&, Text) { return engine::ActiveTweenCount(); });
  words.AddNumber("subscriptions", [](Journey&, Text) { return SubscriptionCount(); });
}

}  // namespace

RolePreset NamedRole(std::string_view name, const Outline& changes) {
  // The file is read afresh on every call. One that can't be read counts as empty, so the search
  // ends in the failure below.
  const Outline roles = Outline::Parse(files::Read(Journey::Folder() / "roles.txt").value_or(""));
  for (const Outline& line : roles.children) {
    if (line.Word(0) != name) continue;
    RolePreset role;
    ReadRole(line, role);
    ReadRole(changes, role);
    return role;
  }
  throw Failure(fmt::format("roles.txt has no role \"{}\"", name));
}

void AddRunCommands(Vocabulary& words) {
  auto& commands = words.commands;
  commands["start"] = Start;
  commands["restart"] = Restart;
  commands["server"] = Server;
  commands["size"] = Size;
  commands["launch"] = [](Journey& journey, const Outline&) { journey.Run().Launch(); };
  commands["grant"] = [](Journey& journey, const Outline& line) {
    journey.Run().Server().Grant(journey.Run().Account(), line.WordAs<int32_t>(1), line.WordAs<int32_t>(2));
    journey.Run().Step(3);
  };
  // "toast VALUE": the game shows it as a toast, and it has come in.
  commands["toast"] = [](Journey& journey, const Outline& line) {
    // Evaluate can come back without a value; that fails the script here, before a toast is shown.
    const auto text = journey.Evaluate(line.tokens.at(1));
    if (!text) throw Failure("say what the toast says");
    game::ShowTipText(*text);
    journey.Run().StepSeconds(0.5);
  };
  // "send-mail TITLE [ITEM COUNT]": the server sends the role a plain mail, with one reward when given.
  commands["send-mail"] = [](Journey& journey, const Outline& line) {
    simserver::DBMail mail{.SenderName = "Emberwick", .Title = std::string(line.Word(1)), .Content = "For you."};
    if (!line.Word(2).empty())
      mail.Items.push_back({.ItemId = line.WordAs<int32_t>(2), .Count = line.WordAs<int32_t>(3)});
    journey.Run().Server().WithRole(journey.Run().Account(), [&](simserver::SRolePlayer& player) {
      simserver::mail::SMailBox(player).Send(std::move(mail));
    });
    journey.Run().Step(3);
  };
  // What the player holds goes down behind the screens' back, as if spent elsewhere: at most all of it. A counted
  // item, such as a dungeon's tickets, would refuse to go below none and keep the whole count.
  commands["take"] = [](Journey& journey, const Outline& line) {
    journey.Run().Server().WithRole(journey.Run().Account(), [&](simserver::SRolePlayer& player) {
      const auto item = line.WordAs<int32_t>(1);
      const int64_t held = player.GetItemNumber(item);
      // With 4 held and 10 asked for, 4 are removed. The comparison is in 64 bits because the held
      // count is; the result is no more than the int32 asked for.
      player.RemoveItem(item, static_cast<int32_t>(std::min<int64_t>(line.WordAs<int32_t>(2), held)));
    });
    journey.Run().Step(3);
  };
  commands["clear-level"] = [](Journey& journey, const Outline& line) {
    journey.Run().Server().WithRole(journey.Run().Account(), [&](simserver::SRolePlayer& player) {
      simserver::LevelMgr(player).OnFightComplete(line.WordAs<int32_t>(1), line.WordAs<int32_t>(2), 0);
    });
    journey.Run().Step(3);
  };
  // `skip SECONDS`, or `skip until HH:MM`: on to the next time the device's clock shows that time of day.
  commands["skip"] = [](Journey& journey, const Outline& line) {
    if (line.Word(1) != "until") return Clock::Main().Step(line.WordAs<double>(1));
    const std::string time(line.Word(2));
    int hours = 0;
    int minutes = 0;
    // Both numbers must be read, and each is then held to its range, so 24:00 and 12:60 are
    // refused.
    if (std::sscanf(time.c_str(), "%d:%d", &hours, &minutes) != 2 || hours < 0 || hours > 23 || minutes < 0 ||
        minutes > 59) {
      throw Failure(fmt::format("\"{}\" is no time of day", time));
    }
    constexpr int64_t kDay = 86400;
    // Whole seconds since local midnight.
    const int64_t now = Clock::Main().LocalTicks() / Clock::kTicksPerSecond % kDay;
    // The remainder can be negative, so a day is added; the shift by one maps the result to
    // 1..86400 in place of 0..86399. At 22:00, "06:00" gives 21600 - 79200 = -57600, then 28799,
    // then 28800 seconds, or 8 hours. When it is that time already, the wait is a full day of
    // 86400, not 0.
    const int64_t wait = ((hours * 3600 + minutes * 60 - now) % kDay + kDay - 1) % kDay + 1;
    Clock::Main().Step(static_cast<double>(wait));
  };
  // The device's zone from now on, for the game and its server alike, with summer time as the stepped clock moves.
  commands["zone"] = [](Journey& journey, const Outline& line) {
    const std::string zone(line.Word(1));
    // An unknown name in TZ raises no error in the C library, which would quietly fall back to
    // UTC, so the name is looked up among the zone files first.
    if (!std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone)) {
      throw Failure(fmt::format("no zone \"{}\"", zone));
    }
    // The order matters: tzset reads the variable just set, and the clock follows the zone only
    // after that.
    setenv("TZ", zone.c_str(), 1);
    tzset();
    Clock::Main().FollowZone();
  };
  commands["language"] = [](Journey& journey, const Outline& line) {
    const auto language = LocalizationManager::GetLanguage(line.Word(1));
    LocalizationManager::Instance().ChangeLanguage(language);
    journey.Run().Step();
  };
  commands["show-panel"] = [](Journey& journey, const Outline& line) {
    // The gallery is no part of the game, which therefore does not know its panels.
    RegisterKitGallery(journey.Run().Game().GetWorld().Components());
    framework::UIMgr::Instance().ShowPanel(std::string(line.Word(1)));
    journey.Run().Step(2);
  };
  commands["show-template"] = [](Journey& journey, const Outline& line) {
    const auto pattern = journey.Run().Game().GetWorld().Assets().Require<engine::Template>(line.Word(1));
    pattern->Instantiate(framework::UIRootInstance::Instance().Canvas()->GetNode());
    journey.Run().Step(2);
  };
  AddProbes(words);
}

}  // namespace emberwick::drive

// The game's SDK back-ends: which one runs, the role of an SDK's account, and what may never reach a log.
#include <regex>

#include "drive/commands/vocabulary.h"
#include "platform/sdk/platform_interface.h"
#include "platform/sdk/sdk_manager.h"
#include "simserver/player/role_player.h"

namespace emberwick::drive {
namespace {

using platform::KPlatformInterfaceFactory;

// "sdk channel": the back-end from the next start of the game on; desktop, publisher, channel, android or custom.
void Sdk(Journey& journey, const Outline& line) {
  const auto backEnd = KPlatformInterfaceFactory::Parse(line.Word(1));
  if (!backEnd) throw Failure("expected desktop, publisher, channel, android or custom");
  KPlatformInterfaceFactory::Force(backEnd);
}

// "sdk-role NAME": the role of the account that the SDK logged in last becomes NAME of roles.txt, with the line's
// changes, and the game starts again at the login screen.
void SdkRole(Journey& journey, const Outline& line) {
  GameRun& run = journey.Run();
  const std::string account = platform::KSDKManager::Instance().LoginInfo().userId;
  if (account.empty()) throw Failure("no SDK account has logged in");
  const localserver::RolePreset preset = NamedRole(line.Word(1), line);
  run.Quit();
  run.Server().WithRole(account, [&](simserver::SRolePlayer& player) { preset.ApplyTo(player); });
  run.Boot();
}

// "scan-log": no line so far holds a signing key or a login token (64 hexadecimal digits).
void ScanLog(Journey& journey, const Outline&) {
  GameRun& run = journey.Run();
  static const std::regex kToken("[0-9a-fA-F]{64}");
  for (const std::string& text : run.LogLines()) {
    const bool hasKey = text.find(run.SdkKeys().orderKey) != std::string::npos ||
                        text.find(run.SdkKeys().loginVerifyKey) != std::string::npos;
    if (hasKey || std::regex_search(text, kToken)) throw Failure("a secret reached the log: " + text);
  }
}

}  // namespace

void AddSdkCommands(Vocabulary& words) {
  words.commands["sdk"] = Sdk;
  words.commands["sdk-role"] = SdkRole;
  words.commands["scan-log"] = ScanLog;
}

}  // namespace emberwick::drive

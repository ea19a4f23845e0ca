// The accounts of the game's SDK back-ends.
#include "drive/commands/vocabulary.h"
#include "platform/sdk/sdk_manager.h"
#include "simserver/player/role_player.h"

namespace emberwick::drive {
namespace {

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

}  // namespace

void AddSdkCommands(Vocabulary& words) { words.commands["sdk-role"] = SdkRole; }

}  // namespace emberwick::drive

// The local server of the small game, run in this process and reached over loopback.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "localserver/local_server.h"
#include "localserver/role_preset.h"
#include "localserver/rules/rules.h"
#include "localserver/test_client.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {

class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    clock.StartStepping(1'704'067'200'000);
    Restart();
  }

  // With the same seed, so that the ids of the run before are drawn again.
  void Restart(const SocketLimits& limits = {}) {
    server.emplace(simserver::small::Content(), clock,
                   ServerSettings{.dataFolder = folder.Path(),
                                  .seed = 1,
                                  .passwordStrength = simserver::PasswordStrength::ForTests,
                                  .limits = limits});
  }

  std::unique_ptr<TestClient> Connect(uint16_t port = 0, int from = 1) {
    return std::make_unique<TestClient>(
        port ? port : server->Ports().game, [this] { server->Poll(); }, from);
  }

  // Logs in as "ash".
  void Enter(const RolePreset& preset = {}) {
    server->CreateAccount("ash", "secret");
    server->WithRole("ash", [&](SRolePlayer& player) { preset.ApplyTo(player); });
    ash = Connect();
    ash->Enter("ash");
  }

  int64_t Held(int32_t itemId) {
    int64_t count = 0;
    server->WithRole("ash", [&](SRolePlayer& player) { count = player.GetItemNumber(itemId); });
    return count;
  }

  std::vector<int64_t> StackIds(int32_t itemId) {
    std::vector<int64_t> ids;
    server->WithRole("ash", [&](SRolePlayer& player) {
      for (const auto* stack : player.PackageMgr().GetItemList(itemId)) ids.push_back(stack->Id);
    });
    return ids;
  }

  std::filesystem::path RoleFile() { return folder.Path() / "RoleData" / fmt::format("{}.json", ash->roleId); }

  files::TemporaryFolder folder;
  Clock clock;
  std::optional<LocalServer> server;
  std::unique_ptr<TestClient> ash;
};

// On a clock that runs, as outside tests, with passwords as hard to hash as a player's: the loop serves on while
// they are hashed.
class RunningServerTest : public testing::Test {
 protected:
  std::unique_ptr<TestClient> Connect(std::function<void()> serve, int from = 1) {
    return std::make_unique<TestClient>(server.Ports().game, std::move(serve), from);
  }

  files::TemporaryFolder folder;
  Clock clock;
  LocalServer server{
      simserver::small::Content(), clock,
      ServerSettings{
          .dataFolder = folder.Path(), .seed = 1, .passwordStrength = simserver::PasswordStrength::Interactive}};
};

}  // namespace emberwick::localserver

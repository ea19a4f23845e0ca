// One loaded role of the small game, on a stepped clock and in a folder of its own.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "simserver/account/account_mgr.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"
#include "simserver/small_content.h"

namespace emberwick::simserver {

class RulesTest : public testing::Test {
 protected:
  static Clock SteppedClock() {
    Clock clock;
    clock.StartStepping(1'704'067'200'000, 8 * 3600);  // 08:00 on 1 January 2024, local time.
    return clock;
  }

  // The class names of what was pushed since the last call.
  std::vector<std::string_view> Pushed() {
    std::vector<std::string_view> names;
    for (const auto& message : player.TakeOutbox()) names.push_back(protocol::TypeOf(*message).name);
    return names;
  }

  void Reload() { players.GetPlayerFromDB(player.Id()); }

  files::TemporaryFolder folder;
  Clock clock = SteppedClock();
  ServerContext context{small::Content(), clock, Random(1), folder.Path(), PasswordStrength::ForTests};
  SRolePlayerMgr players{context};
  SRolePlayer& player = *players.GetPlayerFromDB(players.CreatePlayer(7).Id());
};

}  // namespace emberwick::simserver

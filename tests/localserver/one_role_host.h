// The host's services for one new role of the small game, reached without a connection on a stepped clock.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/files.h"
#include "localserver/game_host.h"
#include "localserver/outbox.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {

class OneRoleHost : public testing::Test {
 protected:
  OneRoleHost(int64_t startMs, PayOrders orders) {
    clock.StartStepping(startMs);
    host.emplace(simserver::small::Content(), clock,
                 ServerSettings{.dataFolder = folder.Path(),
                                .seed = 1,
                                .passwordStrength = simserver::PasswordStrength::ForTests,
                                .payOrders = orders});
    Reload();
  }

  // Saves the role and loads it again from its file, as a restart would.
  void Reload() {
    if (play) host->players.SavePlayer(play->player);
    simserver::SRolePlayer* player = roleId ? host->players.GetPlayerFromDB(roleId)
                                            : host->players.GetPlayerFromDB(host->players.CreatePlayer(7).Id());
    roleId = player->Id();
    play.emplace(*player, *host);
  }

  template <class Request>
  int32_t Apply(const Request& request, protocol::Message* reply = nullptr) {
    return ApplyRule(*host, *play, request, reply);
  }

  // The class names of what was pushed since the last call, and the pushes of one class among them.
  std::vector<std::string_view> Pushed() { return PushedNames(play->player); }
  template <class Push>
  std::vector<Push> PushesOf() {
    return localserver::PushesOf<Push>(play->player);
  }

  files::TemporaryFolder folder;
  Clock clock;
  std::optional<GameHost> host;
  int64_t roleId = 0;
  std::optional<Play> play;
};

}  // namespace emberwick::localserver

// What all the connections of one server share.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/text/filter_helper.h"
#include "localserver/local_server.h"
#include "localserver/login_keys.h"
#include "localserver/password_desk.h"
#include "localserver/rules/service_book.h"
#include "simserver/account/account_mgr.h"
#include "simserver/dungeons/boss_rank_board.h"

namespace emberwick::localserver {

class ClientSession;

struct GameHost {
  GameHost(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings);

  simserver::ServerContext context;
  simserver::SRolePlayerMgr players;
  simserver::SAccountMgr accounts;
  PasswordDesk passwords;
  LoginKeys realmKeys;
  LoginKeys gateKeys;
  framework::FilterHelper blockedWords;
  ServiceBook services;
  // The daily boss's damage rank, which every role of the server shares.
  simserver::dungeons::BossRankBoard bossRank;
  std::map<std::string, ClientSession*> sessions;  // Those past the gate, by account name.
  std::map<std::string_view, int> receivedCounts;
  // Whether a chat line that starts with '#' reaches the game-master commands.
  bool chatCommands = false;
};

}  // namespace emberwick::localserver

// What all the connections of one server share.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/text/filter_helper.h"
#include "localserver/local_server.h"
#include "localserver/login_keys.h"
#include "localserver/password_desk.h"
#include "localserver/publisher_web.h"
#include "localserver/rules/service_book.h"
#include "localserver/sdk_services.h"
#include "simserver/account/account_mgr.h"
#include "simserver/dungeons/boss_rank_board.h"
#include "simserver/gift_codes/gift_codes.h"

namespace emberwick::localserver {

class ClientSession;

struct GameHost {
  GameHost(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings);

  enum class RoleChange { Declined, Kept, NotKept };
  // Runs the action on the role of an account that plays now; when it returns true, the role is saved and its pushes
  // leave. Declined when nobody plays on that account or the action returns false; NotKept, with the role as it was
  // before the action, when it cannot be written.
  RoleChange WithOnlineRole(const std::string& account, const std::function<bool(simserver::SRolePlayer&)>& action);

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
  SdkServices sdk;
  // How soon each role may try a gift code again after a refusal.
  simserver::gift_codes::RefusalPace giftCodePace;
  // Whether a chat line that starts with '#' reaches the game-master commands.
  bool chatCommands = false;
  // How many may be past the gate at once; a login to an account that is among them takes its place.
  size_t maxPlayers = 0;
  PublisherDesk publisher{*this};
};

}  // namespace emberwick::localserver

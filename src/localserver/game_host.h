// What all the connections of one server share.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/text/filter_helper.h"
#include "localserver/local_server.h"
#include "localserver/login_keys.h"
#include "localserver/password_desk.h"
#include "localserver/rules/rule_book.h"
#include "simserver/account/account_mgr.h"

namespace emberwick::localserver {

class ClientSession;

struct GameHost {
  GameHost(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings);

  // These two add what only the live protocol keeps. Loading gives null for a role that is not the account's.
  simserver::SRolePlayer* LoadRole(const simserver::SAccountData& account, int64_t roleId);
  void SaveRole(simserver::SRolePlayer& player);

  simserver::ServerContext context;
  simserver::SRolePlayerMgr players;
  simserver::SAccountMgr accounts;
  PasswordDesk passwords;
  LoginKeys realmKeys;
  LoginKeys gateKeys;
  framework::FilterHelper blockedWords;
  RuleBook rules;
  std::map<std::string, ClientSession*> sessions;  // Those past the gate, by account name.
  std::map<std::string_view, int> receivedCounts;
};

}  // namespace emberwick::localserver

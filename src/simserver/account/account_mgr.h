// Accounts: the password check, creation at the first login, and entering an account's role.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "simserver/player/role_player_mgr.h"

namespace emberwick::simserver {

struct SAccountData {
  void LoadData(const DBAccount& record);
  DBAccount GetDBData() const;

  int64_t AccountId = 0;
  std::string AccountName;
  std::string Password;  // Salt and hash.
  int16_t AccountType = 0;
  int64_t CreateTime = 0;
  int64_t LastLoginTime = 0;
  std::vector<int64_t> RoleIds;
};

// Which account a connection has logged in to is the host's to remember.
class SAccountMgr {
 public:
  struct LoginResult {
    int32_t error = 0;
    SAccountData* account = nullptr;  // Lives as long as the manager.
  };

  SAccountMgr(ServerContext& context, SRolePlayerMgr& players);

  // An unknown name gets an account with this password and one role. Throws when the account's file is damaged.
  LoginResult Login(const std::string& account, const std::string& password);

  // The three parts of a login, for a caller that hashes elsewhere. First what needs no hash: an error, or 0.
  int32_t CheckForm(const std::string& account, const std::string& password) const;
  // The account from memory or from its file; null when there is none. Throws when the file is damaged.
  SAccountData* FindAccount(const std::string& name);
  // A new account, with its role, for a name that FindAccount does not know.
  SAccountData& AddAccount(const std::string& name, std::string passwordHash);

  SAccountData* GetAccount(const std::string& name);
  void SaveAccount(const SAccountData& account);

  SRolePlayer& CreateRole(SAccountData& account);
  // Null for a role that is not this account's or has no file.
  SRolePlayer* EnterGame(const SAccountData& account, int64_t roleId);

 private:
  ServerContext& m_context;
  SRolePlayerMgr& m_players;
  ServerDataManager m_store;
  std::map<std::string, SAccountData> m_dicAccount;
};

}  // namespace emberwick::simserver

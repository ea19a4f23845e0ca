#include "simserver/account/account_mgr.h"

#include <algorithm>

#include "protocol/legacy/error_code.h"
#include "simserver/account/secrets.h"
#include "simserver/player/role_player.h"

namespace emberwick::simserver {

using legacy::SErrorCode;

void SAccountData::LoadData(const DBAccount& record) {
  AccountId = record.AccuontID;
  AccountName = record.AccountName;
  Password = record.Password;
  AccountType = record.Type;
  CreateTime = record.CreateTime;
  LastLoginTime = record.LastLoginTime;
  RoleIds = record.RoleIds;
}

DBAccount SAccountData::GetDBData() const {
  return {AccountName, Password, AccountId, CreateTime, LastLoginTime, AccountType, RoleIds};
}

SAccountMgr::SAccountMgr(ServerContext& context, SRolePlayerMgr& players)
    : m_context(context), m_players(players), m_store(context.dataFolder) {}

SAccountMgr::LoginResult SAccountMgr::Login(const std::string& account, const std::string& password) {
  if (const int32_t error = CheckForm(account, password)) return {error};
  if (SAccountData* known = FindAccount(account)) {
    if (!VerifyPassword(known->Password, password)) return {SErrorCode::PasswordInValid};
    return {SErrorCode::Success, known};
  }
  return {SErrorCode::Success, &AddAccount(account, HashPassword(password, m_context.passwordStrength))};
}

int32_t SAccountMgr::CheckForm(const std::string& account, const std::string& password) const {
  if (!IsPlainFileName(account)) return SErrorCode::AccountNameInValid;
  if (password.empty()) return SErrorCode::PasswordInValid;
  return SErrorCode::Success;
}

SAccountData* SAccountMgr::FindAccount(const std::string& name) {
  if (SAccountData* known = GetAccount(name)) return known;
  const auto record = m_store.LoadData(name);
  if (!record) return nullptr;
  SAccountData account;
  account.LoadData(*record);
  return &m_dicAccount.try_emplace(account.AccountName, std::move(account)).first->second;
}

SAccountData* SAccountMgr::GetAccount(const std::string& name) {
  const auto found = m_dicAccount.find(name);
  return found == m_dicAccount.end() ? nullptr : &found->second;
}

void SAccountMgr::SaveAccount(const SAccountData& account) { m_store.SaveData(account.GetDBData()); }

SRolePlayer& SAccountMgr::CreateRole(SAccountData& account) {
  // The role's file comes first, so that an account on disk never names a role that is not.
  SRolePlayer& player = m_players.CreatePlayer(account.AccountId);
  account.RoleIds.push_back(player.Id());
  SaveAccount(account);
  return player;
}

SRolePlayer* SAccountMgr::EnterGame(const SAccountData& account, int64_t roleId) {
  if (std::ranges::count(account.RoleIds, roleId) == 0) return nullptr;
  return m_players.GetPlayerFromDB(roleId);
}

SAccountData& SAccountMgr::AddAccount(const std::string& name, std::string passwordHash) {
  SAccountData account;
  account.AccountName = name;
  account.Password = std::move(passwordHash);
  account.AccountId = m_context.clock.NewUniqueId();
  account.CreateTime = account.LastLoginTime = m_context.clock.LocalTicks();
  CreateRole(account);
  return m_dicAccount.try_emplace(name, std::move(account)).first->second;
}

}  // namespace emberwick::simserver

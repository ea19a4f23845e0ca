#include "localserver/client_session.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/console.h"
#include "localserver/game_host.h"
#include "localserver/live_messages.h"
#include "localserver/push_frames.h"
#include "localserver/rules/rules.h"
#include "protocol/live/battle.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"

namespace emberwick::localserver {
namespace {

using protocol::Kind;
using protocol::kOpcodeOf;
using protocol::Message;

constexpr int64_t kGateId = 1;
constexpr size_t kMaxHeldBeforeGate = 64 << 10;

bool IsSentByClients(Kind kind) { return protocol::IsRequest(kind) || kind == Kind::RoutedMessage; }

live::S2C_EnterGame FailedEntry() {
  live::S2C_EnterGame entry;
  entry.set_error(SErrorCode::EnterGameFailed);
  return entry;
}

void Describe(simserver::SRolePlayer& player, live::LoginRoleInfo& info) {
  info.set_roleid(player.Id());
  info.set_rolelevel(player.GetRoleData().Level);
  info.set_rolename(player.Name());
}

// One blow can bring hundreds of kill reports, and looking for changes after each would stall the server.
constexpr double kSecondsBetweenKillSaves = 1;

}  // namespace

ClientSession::~ClientSession() { LeaveAccount(); }

void ClientSession::OnBytes(std::string_view bytes) {
  m_frames.Append(bytes);
  // The login steps are short, so whoever has not passed the gate has no use for long frames.
  if (!m_account && m_frames.BufferedBytes() > kMaxHeldBeforeGate) Close();
}

bool ClientSession::TakeTurn(int budget) {
  if (m_closed || m_isWaiting) return false;
  m_isInTurn = true;
  for (int served = 0; served < budget && !m_closed && !m_isWaiting; ++served) {
    const auto frame = m_frames.Next();
    if (!frame) break;
    OnFrame(*frame);
  }
  m_isInTurn = false;
  EndTurn();
  if (m_frames.IsBroken()) Close();
  return !m_closed && !m_isWaiting && HasBacklog();
}

bool ClientSession::SaveTurn() {
  if (!std::exchange(m_isSaveDue, false) || !m_play) return true;
  if (!console::Guard("saving a role", [&] { m_host.players.SavePlayer(m_play->player); })) return false;
  m_hasUnsaved = false;
  return true;
}

void ClientSession::EndTurn() {
  if (!SaveTurn()) return FailTurn();
  m_turnRequests.clear();
  if (!m_turnBytes.empty()) m_link.Send(std::exchange(m_turnBytes, {}));
}

void ClientSession::FailTurn() {
  std::string answers;
  for (const auto& [type, rpcId] : m_turnRequests) {
    const auto reply = type->create();
    answers += EncodeReply(*type, *reply, rpcId, ErrorCode::ERR_NetWorkError);
  }
  m_turnRequests.clear();
  m_turnBytes = std::move(answers);
  m_isSaveDue = false;
  // The role in memory may be half changed. Dropping it leaves what is on disk, which is all the client was told.
  m_hasUnsaved = false;
  Close();
}

void ClientSession::Write(std::string bytes) {
  if (m_isInTurn) {
    m_turnBytes += bytes;
  } else {
    m_link.Send(bytes);
  }
}

void ClientSession::Send(const Message& message) { Write(EncodePush(message)); }

void ClientSession::Close() {
  if (m_closed) return;
  m_isInTurn = false;
  EndTurn();
  m_closed = true;
  LeaveAccount();
  m_link.Close();
}

bool ClientSession::Commit(const simserver::DBPlayer* before) {
  std::string pushes = TakePushes();
  simserver::SRolePlayer& player = m_play->player;
  if (!before) {
    m_host.players.SavePlayer(player);
  } else if (!console::Guard("saving a role", [&] { m_host.players.SavePlayer(player); })) {
    // What the client was told still holds: the role as it was, which its file keeps.
    player.LoadFromDB(*before);
    player.TakeOutbox();
    return false;
  }
  m_hasUnsaved = false;
  Write(std::move(pushes));
  return true;
}

std::string ClientSession::TakePushes() {
  simserver::SRolePlayer& player = m_play->player;
  const LiveForms& forms = m_host.services.liveForms;
  std::string frames;
  for (auto& push : player.TakeOutbox()) frames += EncodePush(*forms.ToLive(player, std::move(push)));
  return frames;
}

void ClientSession::OnFrame(const protocol::Frame& frame) {
  const auto request = protocol::Decode(protocol::Set::Live, frame.opcode, frame.body);
  if (!request) return Close();
  const protocol::MessageType& type = protocol::TypeOf(*request);
  const protocol::MessageType* replyType = protocol::FindType(protocol::Set::Live, type.reply);
  // A one-way message before the login has no reply to carry an error.
  if (!IsSentByClients(type.kind) || (!replyType && !m_play)) return Close();
  ++m_host.receivedCounts[type.name];
  if (type.opcode == kOpcodeOf<live::C2A_Login>) return StartLogin(static_cast<const live::C2A_Login&>(*request));

  auto reply = replyType ? replyType->create() : nullptr;
  if (replyType) m_turnRequests.emplace_back(replyType, type.rpcId(*request));
  // Passing the gate again leaves the role, so what the turn changed in it is written first, as at the turn's end.
  if (type.opcode == kOpcodeOf<live::C2G_LoginGate> && !SaveTurn()) return FailTurn();
  int32_t error = ErrorCode::ERR_NetWorkError;
  std::string pushes;
  const bool served = console::Guard(type.name, [&] {
    // A plain request is a step of the login, unless a service of the game answers it, as the friends' do.
    const bool isLoginStep = type.kind == Kind::Request && !m_host.services.rules.Has(type.opcode);
    const int32_t result =
        isLoginStep ? ServeLoginStep(type.opcode, *request, *reply) : Serve(type, *request, reply.get());
    if (m_play && IsSaveDue(type.opcode)) {
      pushes = TakePushes();
      m_isSaveDue = true;
      m_hasUnsaved = true;
    } else if (m_play && type.opcode != kOpcodeOf<live::Ping>) {
      m_hasUnsaved = true;
    }
    error = result;
  });
  if (!served) return FailTurn();

  std::string answer;
  if (reply && error != kAnsweredByPush) answer = EncodeReply(*replyType, *reply, type.rpcId(*request), error);
  // One write, so that the client takes all of it in together. Only entering the game is answered before its pushes.
  if (type.opcode == kOpcodeOf<live::C2G_EnterGame>) {
    Write(answer + pushes);
    if (error == ErrorCode::ERR_Success && !m_play) Send(FailedEntry());
  } else {
    Write(pushes + answer);
  }
}

bool ClientSession::IsSaveDue(protocol::Opcode opcode) {
  if (opcode == kOpcodeOf<live::Ping>) return false;
  if (opcode != kOpcodeOf<live::C2S_BattleKillMonster_Test>) return true;
  const double now = m_host.context.clock.RealTime();
  if (now < m_nextKillSave) return false;
  m_nextKillSave = now + kSecondsBetweenKillSaves;
  return true;
}

int32_t ClientSession::Serve(const protocol::MessageType& type, const Message& request, Message* reply) {
  if (!m_play) return ErrorCode::ERR_RoleIdInValid;
  m_host.services.BeforeRule(m_play->player);
  return m_host.services.rules.Apply(*m_play, type.opcode, request, reply);
}

int32_t ClientSession::ServeLoginStep(protocol::Opcode opcode, const Message& request, Message& reply) {
  const auto step = [&]<class Request>(std::type_identity<Request>) {
    return Login(static_cast<const Request&>(request), static_cast<protocol::ReplyOf<Request>&>(reply));
  };
  switch (opcode) {
    case kOpcodeOf<live::Ping>: return ErrorCode::ERR_Success;
    case kOpcodeOf<live::C2R_Login>: return step(std::type_identity<live::C2R_Login>());
    case kOpcodeOf<live::C2G_LoginGate>: return step(std::type_identity<live::C2G_LoginGate>());
    case kOpcodeOf<live::C2G_LoginRoleInfo>: return step(std::type_identity<live::C2G_LoginRoleInfo>());
    case kOpcodeOf<live::C2G_CreateRole>: return step(std::type_identity<live::C2G_CreateRole>());
    case kOpcodeOf<live::C2G_EnterGame>: return step(std::type_identity<live::C2G_EnterGame>());
    default: return kNoRuleYet;
  }
}

void ClientSession::LeaveAccount() {
  if (!m_account) return;
  // Kills reported in the last second are kept, though what they pushed is never sent.
  if (m_play && m_hasUnsaved) console::Guard("saving at logout", [&] { m_host.players.SavePlayer(m_play->player); });
  m_play.reset();
  for (const int64_t roleId : m_account->RoleIds) m_host.players.Forget(roleId);
  m_host.sessions.erase(std::exchange(m_account, nullptr)->AccountName);
}

// Frames that follow wait until the password is checked, so that replies keep their order.
void ClientSession::StartLogin(const live::C2A_Login& request) {
  const int32_t rpcId = request.rpcid();
  // A name in the SDK's form is a publisher's or a channel's user: it gets in by that user's current token, never by a
  // password.
  if (request.account().find(kSdkNameMark) != std::string::npos) return FinishSdkLogin(rpcId, request);
  m_isWaiting = true;
  m_host.passwords.Check(
      request.account(), request.password(), {m_presence, m_link.RemoteHost()},
      [this, rpcId](int32_t error, simserver::SAccountData* account) { FinishLogin(rpcId, error, account); });
}

void ClientSession::FinishSdkLogin(int32_t rpcId, const live::C2A_Login& request) {
  const std::string& name = request.account();
  simserver::SAccountData* account = nullptr;
  if (m_host.publisher.IsTokenOf(name, request.password()) || m_host.sdk.OpensAccount(name, request.password())) {
    account = m_host.accounts.FindAccount(name);
    // No password opens it: the stored hash is of nothing that can be typed.
    if (!account) account = &m_host.accounts.AddAccount(name, "");
  }
  FinishLogin(rpcId, account ? 0 : SErrorCode::PasswordInValid, account);
}

void ClientSession::FinishLogin(int32_t rpcId, int32_t error, simserver::SAccountData* account) {
  m_isWaiting = false;
  live::A2C_Login reply;
  reply.set_rpcid(rpcId);
  if (error == PasswordDesk::kFault) {
    reply.set_error(ErrorCode::ERR_NetWorkError);
  } else if (error == SErrorCode::PasswordInValid) {
    reply.set_error(ErrorCode::ERR_AccountPasswordError);
  } else if (!account) {
    reply.set_error(ErrorCode::ERR_AccountOrPasswordError);
  } else {
    reply.set_key(m_host.realmKeys.Issue(*account));
  }
  Send(reply);
  // As after any failure of the server's own: what went wrong is in the log, and the connection goes. Otherwise the
  // frames that waited are served in the connection's next turn.
  if (error == PasswordDesk::kFault) Close();
}

int32_t ClientSession::Login(const live::C2R_Login& request, live::R2C_Login& reply) {
  simserver::SAccountData* account = m_host.realmKeys.Redeem(request.logintoken());
  if (!account) return ErrorCode::ERR_AccountNotFind;
  reply.set_address(fmt::format("{}:{}", m_link.LocalHost(), m_link.LocalPort()));
  reply.set_key(m_host.gateKeys.Issue(*account));
  reply.set_gateid(kGateId);
  return ErrorCode::ERR_Success;
}

int32_t ClientSession::Login(const live::C2G_LoginGate& request, live::G2C_LoginGate& reply) {
  simserver::SAccountData* account = request.gateid() == kGateId ? m_host.gateKeys.Redeem(request.key()) : nullptr;
  if (!account) return ErrorCode::ERR_AccountNotFind;
  // The gate holds so many players and no more; a login to an account that is in already takes its own place.
  const bool isReplacing = m_account || m_host.sessions.contains(account->AccountName);
  if (!isReplacing && m_host.sessions.size() >= m_host.maxPlayers) return ErrorCode::ERR_NetWorkError;
  LeaveAccount();
  if (const auto earlier = m_host.sessions.find(account->AccountName); earlier != m_host.sessions.end()) {
    earlier->second->Send(live::S2C_PlayerKickOffline());
    earlier->second->Close();
  }
  m_account = account;
  m_host.sessions[account->AccountName] = this;
  reply.set_accountid(account->AccountId);
  return ErrorCode::ERR_Success;
}

int32_t ClientSession::Login(const live::C2G_LoginRoleInfo& request, live::G2C_LoginRoleInfo& reply) {
  if (!m_account || request.accountid() != m_account->AccountId) return ErrorCode::ERR_AccountNotFind;
  for (const int64_t roleId : m_account->RoleIds) {
    live::LoginRoleInfo& info = *reply.add_roleinfo();
    info.set_roleid(roleId);
    // A damaged role is still listed: entering it then fails in a way that the player is shown.
    if (simserver::SRolePlayer* player = TryLoadRole(roleId)) Describe(*player, info);
  }
  return ErrorCode::ERR_Success;
}

int32_t ClientSession::Login(const live::C2G_CreateRole& request, live::G2C_CreateRole& reply) {
  if (!m_account || request.accountid() != m_account->AccountId) return ErrorCode::ERR_AccountNotFind;
  if (!m_account->RoleIds.empty()) return ErrorCode::ERR_AccountRoleExist;
  Describe(m_host.accounts.CreateRole(*m_account), *reply.mutable_roleinfo());
  return ErrorCode::ERR_Success;
}

int32_t ClientSession::Login(const live::C2G_EnterGame& request, live::G2C_EnterGame& reply) {
  if (!m_account) return ErrorCode::ERR_AccountNotFind;
  if (std::ranges::count(m_account->RoleIds, request.roleid()) == 0) return ErrorCode::ERR_RoleIdInValid;
  reply.set_myid(request.roleid());
  m_play.reset();
  if (simserver::SRolePlayer* player = TryLoadRole(request.roleid())) {
    m_play.emplace(*player, m_host);
    m_host.services.Enter(*player);
  }
  return ErrorCode::ERR_Success;
}

simserver::SRolePlayer* ClientSession::TryLoadRole(int64_t roleId) {
  simserver::SRolePlayer* player = nullptr;
  const bool loaded = console::Guard("loading a role", [&] { player = m_host.accounts.EnterGame(*m_account, roleId); });
  // The account names the role, so its file was there once.
  if (loaded && !player) console::Error(fmt::format("the role {} of {} has no file", roleId, m_account->AccountName));
  return player;
}

}  // namespace emberwick::localserver

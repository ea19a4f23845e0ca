// The requests that make up a login, in the order in which they are sent.
#include "app/launcher/loader_info.h"
#include "app/login/login_mgr.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/client_scene.h"
#include "game/net/failed_call.h"
#include "game/net/net_message_panel.h"
#include "game/net/router_address_service.h"
#include "game/tips/tips_system_manager.h"
#include "platform/sdk/app_const.h"
#include "protocol/live/login.h"

namespace emberwick::app {
namespace {

using framework::KLog;
using framework::UIMgr;

// Throws instead of returning null. Inside Login2 the std::exception handler turns that into a log
// line.
game::ClientScene& Scene() {
  if (!game::ClientScene::Current()) throw std::logic_error("login before the client scene exists");
  return *game::ClientScene::Current();
}

// Asks a server that is needed for one answer only, and hangs up.
template <class Request>
GameTask<protocol::ReplyOf<Request>> AskOnce(std::string address, Request request) {
  // The coroutine's frame holds the session while the call is pending; this reference goes when
  // the reply is returned.
  const std::shared_ptr<game::ServerSession> session = Scene().Connect(address);
  co_return co_await session->Call(std::move(request), LoginMgr::kStepTimeLimit);
}

// Not a coroutine itself: it hands on the gate session's task. LoginGate must have set the gate
// before the first use.
template <class Request>
GameTask<protocol::ReplyOf<Request>> AskGate(Request request) {
  return Scene().Gate()->Call(std::move(request), LoginMgr::kStepTimeLimit);
}

constexpr game::ErrorTip kRefusalTips[] = {
    {live::ErrorCode::ERR_AccountOrPasswordError, "ui_login_refused"},
    {live::ErrorCode::ERR_AccountPasswordError, "ui_login_refused"},
};

bool IsRefused(int32_t error) {
  if (error != 0) KLog::Error("登陆失败 >> {0}", error);
  return ShowErrorTip(error, kRefusalTips);
}

LoginMgr::RoleData ToRoleData(const live::LoginRoleInfo& role) {
  return {role.roleid(), role.rolelevel(), role.rolename(), role.roletype()};
}

}  // namespace

// Reads the settings at each call, so a changed host or port counts from the next login on.
std::string LoginMgr::AccountServerAddress() {
  return engine::Endpoint{LoaderInfo::Current().m_loginIp, LoaderInfo::Current().m_loginPort}.ToString();
}

// The strings are taken by value because the coroutine outlives the caller's statement. Account
// and password are stored before the first request, so that the retry in OnNetError has them even
// when the very first connection fails.
GameTask<> LoginMgr::Login2(std::string address, std::string account, std::string password, CancellationToken token) {
  m_accountName = account;
  m_password = password;
  // Chains can overlap, because a cancelled one only notices at its next check after a reply. With
  // two running, the first to end takes the count from 2 to 1 and leaves the wait panel up; the
  // second takes it to 0 and removes it.
  ++m_runningChains;
  try {
    UIMgr::Instance().ShowPanel<game::UINetMessagePanel>();
    live::C2A_Login request;
    request.set_account(account);
    request.set_password(password);
    const auto reply = co_await AskOnce(address, request);
    if (!IsRefused(reply.error()) && !token.IsCancelled()) co_await Login3(reply.key(), token);
  } catch (const game::RpcException& failure) {
    game::ReplyToFailure(failure);
    // Nobody is waiting for a cancelled chain, so its trouble is no news.
    if (!token.IsCancelled()) OnNetError(failure.Error());
  } catch (const std::exception& failure) {
    KLog::Error(failure.what());
  }
  // Merely hidden, a panel whose template is still loading would show itself afterwards and never leave.
  if (--m_runningChains == 0) UIMgr::Instance().DisposePanel<game::UINetMessagePanel>();
}

// The login key serves twice: as text it selects the realm's address from the router service's
// answer, and as the login token it goes to that realm. The realm's reply then names the gate and
// gives a new key for it.
GameTask<> LoginMgr::Login3(int64_t loginKey, CancellationToken token) {
  const LoaderInfo& settings = LoaderInfo::Current();
  const auto routers = co_await game::RouterAddressService::Fetch({settings.m_loginIp, settings.m_routerPort});

  live::C2R_Login request;
  request.set_logintoken(loginKey);
  const auto realm = co_await AskOnce(routers.GetRealmAddress(std::to_string(loginKey)).ToString(), request);
  // Up to here the chain has not touched the scene's gate, so one cancelled by now leaves a newer
  // chain's connection alone.
  if (IsRefused(realm.error()) || token.IsCancelled()) co_return;

  if (!co_await LoginGate(realm.address(), realm.key(), realm.gateid())) co_return;
  Scene().LoginFinished.Emit();

  // RequestRole only appends, so without this a second login would keep the previous account's
  // roles at the front, where EnterMap2 picks.
  RoleList.clear();
  if (!co_await RequestRole()) co_return;
  // Last look at the token before the requests that create a role or enter the game.
  if (token.IsCancelled()) co_return;
  if (RoleList.empty()) co_await CreateFirstRole();
  // If creating the role failed, the list is still empty and EnterMap2 stops with a log line.
  co_await EnterMap2();
}

GameTask<bool> LoginMgr::LoginGate(std::string address, int64_t key, int64_t gateId) {
  // The gate is stored in the scene before the first request, because AskGate finds it there.
  // Unlike the account server and realm sessions it stays in use after the reply, and its errors
  // go to OnNetError.
  Scene().SetGate(Scene().Connect(address));
  Scene().Gate()->SetErrorCallback({this, &LoginMgr::OnNetError});

  live::C2G_LoginGate request;
  request.set_key(key);
  request.set_gateid(gateId);
  const auto reply = co_await AskGate(request);
  KLog::Debug("登陆gate结果 >> {0}", reply.error());
  AccountId = reply.accountid();
  co_return !IsRefused(reply.error());
}

GameTask<bool> LoginMgr::RequestRole() {
  live::C2G_LoginRoleInfo request;
  request.set_accountid(AccountId);
  const auto reply = co_await AskGate(request);
  if (reply.error() != 0) {
    KLog::Info("登陆失败 >> {0}", reply.error());
    co_return false;
  }
  // An account without roles is no failure: the result is still true, and Login3 goes on to create
  // the first role.
  if (reply.roleinfo().empty()) KLog::Info("角色列表为空");
  for (const live::LoginRoleInfo& info : reply.roleinfo()) {
    const RoleData& role = RoleList.emplace_back(ToRoleData(info));
    KLog::Info("角色列表: RoleId: {0} RoleName: {1} RoleLevel: {2} RoleJob: {3}", role.RoleId, role.RoleName,
               role.RoleLevel, role.RoleType);
  }
  co_return true;
}

// The role starts without a name; the player chooses one in the city.
GameTask<> LoginMgr::CreateFirstRole() {
  live::C2G_CreateRole request;
  request.set_accountid(AccountId);
  request.set_channelid(platform::AppConst::ChannelId);
  const auto reply = co_await AskGate(request);
  if (reply.error() != 0) co_return KLog::Info("创建角色失败: {0}", reply.error());
  // Appended to the list that was empty, so it is the front entry that EnterMap2 enters with.
  const RoleData& role = RoleList.emplace_back(ToRoleData(reply.roleinfo()));
  KLog::Info("创建角色成功: RoleId: {0} RoleName: {1}", role.RoleId, role.RoleName);
}

// Enters with the first role in the list. Maintenance has its own tip; another error, say 7, is
// shown and logged as "UnKnow Code:7". Success shows nothing here.
GameTask<> LoginMgr::EnterMap2() {
  if (RoleList.empty()) co_return KLog::Error("角色列表为空");
  live::C2G_EnterGame request;
  request.set_roleid(RoleList.front().RoleId);
  const auto reply = co_await AskGate(request);
  MyId = reply.myid();
  if (reply.error() == live::ErrorCode::ERR_ServerMaintenance) {
    game::ShowTip("ui_login_server_maintenance");
  } else if (reply.error() != 0) {
    const std::string text = Format("UnKnow Code:{0}", reply.error());
    game::ShowTipText(text);
    KLog::Error(text);
  }
}

}  // namespace emberwick::app

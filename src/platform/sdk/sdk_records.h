// The plain records passed between the game, the SDK manager and the back-ends. Field names are part of the formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdk/sdk_json.h"

namespace emberwick::platform {

struct SDKDefine {
  static constexpr std::string_view HANDLER_NAME = "SDKHandler";
};

enum class ESendGameInfo { CreateRole, SelectRole, EnterGame, LevelUp };
enum class MetmodName { DEF, requestOpenUserCenter, requestOpenFeedBack };
enum class NetworkMode { offline, WiFi, Mobile };

// A login or an account switch as the SDK reports it.
struct KPlatformLoginInfo {
  std::string UserName, UID, Token, Msg, ErrorCode, Data;

  JsonFields Fields();
  std::string ToString() const;  // without the token
};

// The game's own login result: what the login manager sends to the account server.
struct SDKLoginInfo {
  std::string userId, token, gameId;

  std::string ToString() const;  // without the token
};

// A login as a back-end may expose it to the game.
struct ISDKLoginInfo {
  std::string UserName, Token, MSG, UserID, ChannelID;
};

// The request and the reply of the login verification service.
struct KPlatformLoginVerify {
  std::string GameId, ChannelId, Token, Uid, Sign, Data;

  JsonFields Fields();
};

struct KPlatformLoginVerifyRes {
  std::string Msg, Status, ResData, UID, Token;

  JsonFields Fields();
  bool IsVerified() const { return Status == "1"; }
};

struct SDKLoginFail {
  std::string Msg, Data, ErrorCode;

  JsonFields Fields();
};

struct UserPayInfo {
  std::string OrderId, GoodsID, CostRMB, ExchangeRealMoney, GoodsName, GoodsDesc, GoodsTotal, GoodsQuantifiler,
      GoodsProductID, ExtrasParams, CallBackUrl;

  std::string ToString() const;
};

struct KPlatformPayResult {
  std::string CPOrderID, ThirdOrderID, ExtendsInfo, Msg, ErrorCode;

  JsonFields Fields();
};

// The extension data of an order.
struct PlatformExtendsInfo {
  std::string roleId, serverid, callbackserver, gameid, rechargeid, cpOrderId, productId;

  JsonFields Fields();
};

// The order service's reply to the native back-ends.
struct GetOrderResult {
  std::string errorcode, msg, orderToken;

  JsonFields Fields();
};

// The role and its server, as reported to the SDK.
struct KGameInfos {
  std::string RoleName;
  int RoleLevel = 0;
  std::string RoleID, RoleTotalExp, RoleType, RoleGender, RoleCreateTime, RoleVip;
  int64_t RoleRealMoney = 0;
  int64_t RoleGameMoney = 0;
  std::string AccountID, GuildName, GuildID;
  int GuildLevel = 0;
  std::string GuildCaptainName, GuildCaptainID, ServerChannelId, ServerName, ServerID;

  std::string ToString() const;
};

// What a back-end gets to see of the two: everything, read-only.
using ISDKPayInfo = const UserPayInfo;
using IGameInfo = const KGameInfos;

struct PlatformInfo {
  std::string payType, groupId, gameId, chId, dcChannel;
};

// The statistics that some channels collect.
struct LoginLog {
  std::string accountId, roleId, roleName, roleLevel, vipLevel;
  int userMoney = 0;
  std::string zoneId, zoneName, roleCTime, roleLevelMTime, guildId, guildName, guildLevel, guildLeader, extraData,
      gameVer;
};

struct PayLog {
  std::string userId;
  int userMoney = 0;
  int userLv = 0;
  std::string gameVer, orderId, orderPayType;
  int orderPrice = 0;
  std::string orderType;
  int orderGetCount = 0;
};

struct IOSPayLog {
  std::string accountId, roleId, roleName;
  int roleLevel = 0, vipLevel = 0, userMoney = 0, zoneId = 0;
  std::string zoneName;
  int64_t roleCTime = 0, roleLevelMTime = 0;
  int guildId = 0;
  std::string guildName;
  int guildLevel = 0;
  std::string guildLeader, diyChId, orderId;
  int payType = 0;
  std::string productName;
  int productCount = 0, orderPrice = 0;
  int64_t orderCtime = 0, orderStime = 0;
};

}  // namespace emberwick::platform

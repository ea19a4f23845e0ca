/*
 * Ties the members of the records to their JSON keys and renders some of the records as text. Each
 * Fields() pairs keys with the addresses of the record's own members, so a table is usable only
 * while that record lives and stays in place. Each ToString() builds one line from the members and
 * changes nothing.
 */
#include "platform/sdk/sdk_records.h"

#include <fmt/core.h>

namespace emberwick::platform {

JsonFields KPlatformLoginInfo::Fields() {
  return {{"UserName", &UserName},   {"UID", &UID},  {"Token", &Token}, {"Msg", &Msg},
          {"ErrorCode", &ErrorCode}, {"Data", &Data}};
}

// The key is Uid here but UID in the login report and in the reply, so the tables are not
// interchangeable.
JsonFields KPlatformLoginVerify::Fields() {
  return {{"GameId", &GameId}, {"ChannelId", &ChannelId}, {"Token", &Token},
          {"Uid", &Uid},       {"Sign", &Sign},           {"Data", &Data}};
}

JsonFields KPlatformLoginVerifyRes::Fields() {
  return {{"Msg", &Msg}, {"Status", &Status}, {"ResData", &ResData}, {"UID", &UID}, {"Token", &Token}};
}

JsonFields SDKLoginFail::Fields() { return {{"Msg", &Msg}, {"Data", &Data}, {"ErrorCode", &ErrorCode}}; }

JsonFields KPlatformPayResult::Fields() {
  return {{"CPOrderID", &CPOrderID},
          {"ThirdOrderID", &ThirdOrderID},
          {"ExtendsInfo", &ExtendsInfo},
          {"Msg", &Msg},
          {"ErrorCode", &ErrorCode}};
}

JsonFields PlatformExtendsInfo::Fields() {
  return {{"roleId", &roleId},      {"serverid", &serverid},     {"callbackserver", &callbackserver},
          {"gameid", &gameid},      {"rechargeid", &rechargeid}, {"cpOrderId", &cpOrderId},
          {"productId", &productId}};
}

JsonFields GetOrderResult::Fields() { return {{"errorcode", &errorcode}, {"msg", &msg}, {"orderToken", &orderToken}}; }

std::string KPlatformLoginInfo::ToString() const {
  // Data is the one field that goes through MaskTokens; the others are printed as they stand, so a
  // member that holds a secret can't simply be appended.
  return fmt::format("UserName:{} UID:{} Msg:{} ErrorCode:{} Data:{}", UserName, UID, Msg, ErrorCode, MaskTokens(Data));
}

std::string SDKLoginInfo::ToString() const {
  return fmt::format("FinalLoginInfo: userId:{} gameId:{}", userId, gameId);
}

std::string UserPayInfo::ToString() const {
  // The numbers pick arguments by position and every argument is a string, so swapping two still
  // compiles but prints values under the wrong labels. {9}, labelled Extends, takes ExtrasParams.
  return fmt::format(
      "OrderID:{0} GoodsId:{1} CostRMB:{2} ExchangeRealMoney:{3} GoodsName:{4} GoodsDesc:{5} GoodsTotal:{6} "
      "GoodsQuantifiler:{7} GoodsProductID:{8} Extends:{9} CallBackUrl:{10}",
      OrderId, GoodsID, CostRMB, ExchangeRealMoney, GoodsName, GoodsDesc, GoodsTotal, GoodsQuantifiler, GoodsProductID,
      ExtrasParams, CallBackUrl);
}

std::string KGameInfos::ToString() const {
  // The arguments follow the labels, not the struct: ServerID is declared last but is argument 16,
  // while ServerChannelId is 18.
  return fmt::format(
      "RoleName:{0} RoleLevel:{1} RoleID:{2} RoleTotalExp:{3} RoleType:{4} RoleGender:{5} RoleCreateTime:{6} "
      "RoleVip:{7} RoleRealMoney:{8} RoleGameMoney:{9} AccountID:{10} GuildId:{11} GuildName:{12} GuildLevel:{13} "
      "CaptainName:{14} CaptainID:{15} ServerId:{16} ServerName:{17} SChannelID:{18}",
      RoleName, RoleLevel, RoleID, RoleTotalExp, RoleType, RoleGender, RoleCreateTime, RoleVip, RoleRealMoney,
      RoleGameMoney, AccountID, GuildID, GuildName, GuildLevel, GuildCaptainName, GuildCaptainID, ServerID, ServerName,
      ServerChannelId);
}

}  // namespace emberwick::platform

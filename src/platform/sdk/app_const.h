// The settings of the platform layer: the ids that every back-end reports, and where the game's SDK services are.
#pragma once

#include <string>
#include <string_view>

namespace emberwick::platform {

struct AppConst {
  static constexpr std::string_view GameId = "5100";
  static constexpr int ChannelId = 0;
  static constexpr int SubChannelId = 0;
  static constexpr bool Agreement = false;
  static constexpr int SDKTypeId = 0;
  static constexpr int MainChannelID = 3100;

  // The deployment supplies the server and the two secrets through the environment: EMBERWICK_SDK_HOST (loopback when
  // unset), EMBERWICK_ORDER_KEY and EMBERWICK_LOGIN_VERIFY_KEY.
  void Init();

  std::string BundleName;
  std::string OrderCreate;
  std::string OrderCreateKey;
  std::string LoginVerify;
  std::string LoginVerifyKey;
  std::string ChannelOrderCreate;
  std::string ChannelLoginVerify;
};

}  // namespace emberwick::platform

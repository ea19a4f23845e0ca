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

  // The deployment supplies the two base URLs and the two secrets through the environment, all empty when unset:
  // EMBERWICK_SDK_ORDER_URL (the order services), EMBERWICK_SDK_VERIFY_URL (the login verifications),
  // EMBERWICK_ORDER_KEY and EMBERWICK_LOGIN_VERIFY_KEY. Without a base URL its services are out of reach.
  void Init();
  // A setting from the environment; empty when unset.
  static std::string Setting(const char* name);
  // The address of a service under the base URL of a setting; empty without a base.
  static std::string Address(const char* baseSetting, const char* path);

  std::string BundleName;
  std::string OrderCreate;
  std::string OrderCreateKey;
  std::string LoginVerify;
  std::string LoginVerifyKey;
  std::string ChannelOrderCreate;
  std::string ChannelLoginVerify;
};

}  // namespace emberwick::platform

#include "platform/sdk/app_const.h"

#include <cstdlib>

#include "engine/base/application.h"

namespace emberwick::platform {
namespace {

constexpr const char* kOrders = "EMBERWICK_SDK_ORDER_URL";
constexpr const char* kLogins = "EMBERWICK_SDK_VERIFY_URL";

}  // namespace

std::string AppConst::Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string AppConst::Address(const char* baseSetting, const char* path) {
  const std::string base = Setting(baseSetting);
  if (base.empty()) return {};
  return (base.ends_with('/') ? base.substr(0, base.size() - 1) : base) + path;
}

void AppConst::Init() {
  BundleName = application::kIdentifier;
  OrderCreate = Address(kOrders, "/order/createv2");
  OrderCreateKey = Setting("EMBERWICK_ORDER_KEY");
  LoginVerify = Address(kLogins, "/loginVerify");
  LoginVerifyKey = Setting("EMBERWICK_LOGIN_VERIFY_KEY");
  ChannelOrderCreate = Address(kOrders, "/order/channelordercreate");
  ChannelLoginVerify = Address(kLogins, "/channellogin");
}

}  // namespace emberwick::platform

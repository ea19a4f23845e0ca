#include "platform/sdk/app_const.h"

#include <cstdlib>

#include "engine/base/application.h"

namespace emberwick::platform {
namespace {

std::string Setting(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

}  // namespace

void AppConst::Init() {
  const std::string server = "http://" + Setting("EMBERWICK_SDK_HOST", "127.0.0.1");
  const std::string orders = server + ":8085";
  const std::string logins = server + ":8088";

  BundleName = application::kIdentifier;
  OrderCreate = orders + "/order/createv2";
  OrderCreateKey = Setting("EMBERWICK_ORDER_KEY");
  LoginVerify = logins + "/loginVerify";
  LoginVerifyKey = Setting("EMBERWICK_LOGIN_VERIFY_KEY");
  ChannelOrderCreate = orders + "/order/channelordercreate";
  ChannelLoginVerify = logins + "/channellogin";
}

}  // namespace emberwick::platform

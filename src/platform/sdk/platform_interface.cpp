#include "platform/sdk/platform_interface.h"

#include <cstdlib>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "platform/publisher/lumi_sdk_interface.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {

void KPlatformInterface::OnInit() {
  Settings.Init();
  DevelopmentLog("PlatformInterface OnInit");
}

void KPlatformInterface::SetListener(engine::Node* handler) {
  if (!handler) return;
  CallBack = handler->GetOrAddComponent<KPlatformListener>();
  CallBack->Init(this);
}

void KPlatformInterface::Pay(ISDKPayInfo* orderInfo, IGameInfo* gameRoleInfo) {
  if (orderInfo) DevelopmentLog("PayInfo:" + orderInfo->ToString());
  if (gameRoleInfo) DevelopmentLog("RoleInfo:" + gameRoleInfo->ToString());
}

void KPlatformInterface::SendRoleInfo(ESendGameInfo, IGameInfo& gameInfo) {
  DevelopmentLog("RoleInfo:" + gameInfo.ToString());
}

void KWindowInterface::Pay(ISDKPayInfo* orderInfo, IGameInfo* gameRoleInfo) {
  if (!application::kIsDevelopmentBuild) return;
  if (!orderInfo) return console::Error("call pay error, orderInfo is null");
  if (!gameRoleInfo) console::Error("call pay error, gameInfo is null");
}

std::unique_ptr<KPlatformInterface> KPlatformInterfaceFactory::Create() {
  // A development build may be told to run the publisher's back-end, so that its screens can be played here.
  if (const char* forced = std::getenv("EMBERWICK_SDK_BACKEND");
      application::kIsDevelopmentBuild && forced && std::string_view(forced) == "publisher") {
    return std::make_unique<publisher::KLumiSDKInterface>();
  }
  // TODO(channel-sdk): Android and iOS devices get a KChannelSDKInterface.
  return std::make_unique<KWindowInterface>();
}

}  // namespace emberwick::platform

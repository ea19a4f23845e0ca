#include "platform/sdk/platform_interface.h"

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "platform/backends/android_interface.h"
#include "platform/backends/channel_sdk_interface.h"
#include "platform/backends/stand_ins.h"
#include "platform/publisher/lumi_sdk_interface.h"
#include "platform/sdk/platform_listener.h"

namespace emberwick::platform {
namespace {

#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
// Apple's headers define TARGET_OS_IPHONE as 0 on a Mac, so its value is tested as well as its
// presence.
constexpr bool kIsPhone = true;
#else
constexpr bool kIsPhone = false;
#endif

// Shared by Force, which writes it, and Create, which reads it. Empty means that no back-end is
// forced.
std::optional<SdkBackEnd>& ForcedBackEnd() {
  static std::optional<SdkBackEnd> backEnd;
  return backEnd;
}

// Who signs in at the channel's stand-in account service of the local server, with the password of that account,
// which has none built in: without the setting the service refuses the sign-in.
StandInChannelUser StandInUser() {
  std::string user = AppConst::Setting("EMBERWICK_CHANNEL_USER");
  return {AppConst::Address("EMBERWICK_SDK_VERIFY_URL", "/channel/signin"), user.empty() ? "desktop-player" : user,
          AppConst::Setting("EMBERWICK_CHANNEL_PASSWORD")};
}

}  // namespace

void KPlatformInterface::OnInit() {
  // The service addresses and keys are empty until this has run. An override that needs them has
  // to call this one or fill Settings itself.
  Settings.Init();
  DevelopmentLog("PlatformInterface OnInit");
}

// A null handler leaves CallBack as it was, so the caller has to check CallBack afterwards. A
// second call with the same node reuses its listener.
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

// Takes no payment: it reports a missing argument in development builds and does nothing in
// others. A missing order ends the check, so the role is then not examined.
void KWindowInterface::Pay(ISDKPayInfo* orderInfo, IGameInfo* gameRoleInfo) {
  if (!application::kIsDevelopmentBuild) return;
  if (!orderInfo) return console::Error("call pay error, orderInfo is null");
  if (!gameRoleInfo) console::Error("call pay error, gameInfo is null");
}

void ShowConfirmHint(const std::string& text) {
  framework::UIMgr::Instance().ShowPanel<game::UICommonHint>()->SetHint(game::HintType::Text | game::HintType::Center,
                                                                        text, framework::Localize("common_confirm"),
                                                                        game::UICommonHint::CloseAction());
}

std::unique_ptr<KPlatformInterface> KPlatformInterfaceFactory::Create() {
  // A forced kind wins over the environment and the device. Calling the other overload directly
  // bypasses all three.
  if (ForcedBackEnd()) return Create(*ForcedBackEnd());
  if (application::kIsDevelopmentBuild) {
    // An unset or unknown name parses to nothing and falls through to the device's default.
    if (const auto named = Parse(AppConst::Setting("EMBERWICK_SDK_BACKEND"))) return Create(*named);
  }
  return Create(kIsPhone ? SdkBackEnd::Channel : SdkBackEnd::Desktop);
}

std::unique_ptr<KPlatformInterface> KPlatformInterfaceFactory::Create(SdkBackEnd backEnd) {
  switch (backEnd) {
    case SdkBackEnd::Desktop: break;
    case SdkBackEnd::Publisher: return std::make_unique<publisher::KLumiSDKInterface>();
    case SdkBackEnd::Channel:
      // Installed before the back-end is built, and just where no client is set, so a client put
      // there earlier is kept.
      if (!kIsPhone && !ChannelSdk::Client()) ChannelSdk::Install(std::make_shared<StandInChannelSdk>(StandInUser()));
      return std::make_unique<KChannelSDKInterface>();
    case SdkBackEnd::Android:
      // Unlike the channel's client, the current activity is replaced each time a back-end of this
      // kind is created.
      if (!kIsPhone) NativeActivity::SetCurrent(std::make_shared<StandInActivity>(StandInUser()));
      return std::make_unique<KAndroidInterface>();
    case SdkBackEnd::Custom:
      if (!kIsPhone) NativeActivity::SetCurrent(std::make_shared<StandInActivity>(StandInUser()));
      return std::make_unique<KCustomInterface>();
  }
  return std::make_unique<KWindowInterface>();
}

// Affects later calls of Create(), not a back-end that already exists. An empty value lifts the
// forcing.
void KPlatformInterfaceFactory::Force(std::optional<SdkBackEnd> backEnd) { ForcedBackEnd() = backEnd; }

std::optional<SdkBackEnd> KPlatformInterfaceFactory::Parse(std::string_view name) {
  // The match is exact, case included: "channel" is found and "Channel" is not. A new SdkBackEnd
  // value needs a row here and a case in Create.
  constexpr std::pair<std::string_view, SdkBackEnd> kNames[] = {{"desktop", SdkBackEnd::Desktop},
                                                                {"publisher", SdkBackEnd::Publisher},
                                                                {"channel", SdkBackEnd::Channel},
                                                                {"android", SdkBackEnd::Android},
                                                                {"custom", SdkBackEnd::Custom}};
  for (const auto& [text, backEnd] : kNames) {
    if (text == name) return backEnd;
  }
  return std::nullopt;
}

}  // namespace emberwick::platform

/*
 * Builds a scene that tries out the publisher facade against a server it starts itself. The opener
 * puts the keys in the environment, starts the server, publishes its URLs, loads the scene and
 * then has the facade take its settings, each step relying on those before it. From there LumiDemo
 * owns the server, listens to the facade's signals and shows the login dialog and the panel, whose
 * buttons each call the facade directly.
 */
#include "demo/publisher_sdk.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "demo/scenes.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/text/device_localization.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "platform/desktop/server_process.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/ui/lumi_panel.h"

namespace emberwick::demo {
namespace {

using platform::publisher::Lumi;

// The fixed test role and order of the demo.
constexpr std::string_view kTestServerName = "灯塔一区";
constexpr std::string_view kTestRoleName = "试玩者";

platform::publisher::UploadRoleRequest TestRole() {
  return {.ServerId = "125",
          .ServerName = std::string(kTestServerName),
          .RoleId = "123",
          .RoleName = std::string(kTestRoleName),
          .RoleType = 2,
          .Level = "10"};
}

void PayTestOrder() {
  // The pairs are joined by a tilde. Role name, role id and server id also go to Pay as arguments
  // of their own, so a change to one has to be made in both places.
  const std::string attach =
      fmt::format("rolename={}~roleid=1000001~goodid=1~uid=$10001~sid=3040~cporderid=D20260001", kTestRoleName);
  Lumi::Instance().Pay(1, "元宝", "元宝", "3040", std::string(kTestServerName), "1000001", std::string(kTestRoleName),
                       attach, "", "", "");
}

// The app's identity at the publisher is made up afresh for each run; game and server learn it from the environment.
void ShareFreshKeys() {
  std::random_device entropy;
  // Each draw is padded to eight hex digits, so leading zeros are kept and the secret is 32
  // characters long.
  const std::string secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  // The last argument 0 keeps a value that the environment already holds, so an id or key given
  // from outside wins. The remainder runs from 0 to 8,999,999, which makes the id a seven-digit
  // number from 1,000,000 up.
  setenv("EMBERWICK_PUBLISHER_APP_ID", std::to_string(entropy() % 9'000'000 + 1'000'000).c_str(), 0);
  setenv("EMBERWICK_PUBLISHER_APP_SECRET", secret.c_str(), 0);
  setenv("EMBERWICK_SIGNIN_KEY", fmt::format("{:08x}{:08x}", entropy(), entropy()).c_str(), 0);
}

// One block of the SDK's settings: its title, its channel id, and what the ids stand for.
template <class Block>
std::string SettingsLines(const Block& block) {
  return fmt::format("<color=#FFC93C>{}</color>  {}\n{}", framework::Localize(Block::kTitleKey),
                     framework::Localize("lumi_settings_channel", block.pubCid),
                     framework::Localize(Block::kChannelsKey));
}

}  // namespace

void UILumiDemoPanelView::OnInit() {
  using Action = void (*)();
  // Entry i belongs to buttonNames[i] and to the object DemoBtn followed by i, so the order here
  // and there must change together. The lambdas capture nothing, which lets them be stored as
  // plain function pointers beside PayTestOrder.
  static constexpr Action kActions[] = {
      [] { Lumi::Instance().ShowLoginDialog(); },
      [] {
        Lumi::Instance().InitGame([](const platform::publisher::InitResponse& reply) { console::Log(reply.Msg); });
      },
      [] {
        Lumi::Instance().UploadRole(TestRole(),
                                    [](const platform::publisher::BaseResponse& reply) { console::Log(reply.Msg); });
      },
      PayTestOrder,
      [] { Lumi::Instance().ShowVerifyDialog(); },
      [] { Lumi::Instance().ShowFloatingWidget(); },
      [] { Lumi::Instance().SignOut(true); },
  };
  for (size_t i = 0; i < buttonNames.size(); ++i) {
    const std::string name = fmt::format("DemoBtn{}", i);
    SetText(FindComponent<engine::Text>(GetObject(name), "Label"), std::string(buttonNames[i]));
    AddUIButtonOnClick(GetObject(name), {this, kActions[i]});
  }
  const platform::publisher::LumiSettings& settings = Lumi::Instance().Settings;
  SetText(
      GetObject<engine::Text>("SettingsText"),
      SettingsLines(settings.Standalone) + "\n" + SettingsLines(settings.Android) + "\n" + SettingsLines(settings.IOS));
}

// Defined here, where ServerProcess is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete the server.
LumiDemo::~LumiDemo() = default;

void LumiDemo::OnCreated() {
  Lumi& lumi = Lumi::Instance();
  lumi.OnLogout.Add({this, [] { console::Log("登出游戏"); }});
  // The empty callback drops the reply of InitGame, and the floating widget is asked for without
  // waiting for that reply.
  lumi.OnLoginSuccess.Add({this, [](const platform::publisher::AuthResponse&) {
                             Lumi::Instance().InitGame(Lumi::Callback<platform::publisher::InitResponse>{});
                             Lumi::Instance().ShowFloatingWidget();
                           }});
  // Reads the settings, so they have to be in place before this component is created. The channel
  // id is text and is compared as such.
  const std::string& channel = lumi.Settings.Android.pubCid;
  if (channel == "6" || channel == "1") lumi.EnableInAppReview(15, false, true);
}

void LumiDemo::OnEnabled() {
  Lumi::Instance().OnDeepLinkOpen.Add({this, [](const std::string& url) { console::Log("处理 deep link : " + url); }});
}

void LumiDemo::OnStarted() { ShowAsync(); }

GameTask<> LumiDemo::ShowAsync() {
  // The settings listing speaks the game's language; the SDK's own screens read their table themselves.
  co_await framework::ReloadLocalization();
  // Under Steam the demo opens no login dialog of its own; the panel with the buttons is shown
  // either way.
  if (!Lumi::Instance().Settings.isSteam()) Lumi::Instance().ShowLoginDialog();
  framework::UIMgr::Instance().ShowPanel<UILumiDemoPanel>();
}

void OpenPublisherSdk(engine::World& world) {
  // Has to come before the server starts, as the server learns its keys from the environment.
  ShareFreshKeys();
  auto server =
      std::make_unique<platform::ServerProcess>(engine::Device::Current().DataFolder() / "publisher-demo-server");
  // The port is known only once the server is ready, so the URLs can't be built any earlier.
  const platform::ServerAddress address = server->WaitUntilReady();
  const std::string web = fmt::format("http://127.0.0.1:{}", address.httpPort);
  // Here the last argument is 1 and replaces what was set, unlike for the keys: a URL from
  // elsewhere would not lead to the server just started.
  setenv("EMBERWICK_PUBLISHER_URL", (web + "/api/game").c_str(), 1);
  setenv("EMBERWICK_PUBLISHER_TIME_URL", (web + "/time").c_str(), 1);

  // The SDK's screens need the UI root that the game's start scene would have made.
  engine::Node* root = world.LoadScene(*engine::Template::FromText(
      "DemoPublisherSdk\n"
      "  SceneCamera pos=0,15,-12 rot=50,0,0 +Camera layers=-UI;-Display background=#1B1830\n"
      "  UIRoot layer=UI +UIRootInstance\n"
      "    UICamera pos=0,0,-100 +Camera orthographic size=960 layers=UI overlay depth=1\n"
      "    HudCanvas +Canvas camera=UICamera order=-10 +CanvasGroup\n"
      "    HudCacheCanvas +Canvas camera=UICamera order=-20 +CanvasGroup alpha=0 hit=false\n"
      "    PanelCanvas +Canvas camera=UICamera order=0\n"));
  // The start-up step read the settings before this server had an address.
  Lumi::Instance().SetSettings(platform::publisher::LumiSettings::Load());
  engine::Node::Create("LumiView", root)->AddComponent<platform::publisher::LumiKitView>();
  auto* demo = root->AddComponent<LumiDemo>();
  // Hands over ownership, so the server lives as long as the component; left in the local
  // variable, it would be destroyed when this function returns.
  demo->server = std::move(server);
}

}  // namespace emberwick::demo

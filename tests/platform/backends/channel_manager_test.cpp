// The SDK manager with the channel back-end: its channel id, and the real-name check after a verified login.
#include <gmock/gmock.h>

#include <thread>

#include "framework/core/events/event_controller.h"
#include "framework/core/threading/action_list.h"
#include "platform/backends/channel_sdk_interface.h"
#include "platform/sdk/sdk_manager.h"
#include "support/scripted_server.h"
#include "support/world_test.h"

namespace emberwick::platform {
namespace {

// Answers nothing by itself; counts the real-name calls.
class QuietChannelSdk : public ChannelSdk {
 public:
  // The overrides that do nothing keep the channel silent, so whatever the tests hear comes from
  // the message they send themselves.
  void SetHandler(std::string_view) override {}
  void Init() override {}
  void Login() override {}
  void Logout() override {}
  void Pay(const ChannelOrder&, const ChannelRole&) override {}
  void Exit() override {}
  void ExitGame() override {}
  bool IsChannelHasExitDialog() const override { return false; }
  void UpdateRole(const ChannelRole&) override {}
  void EnterGame(const ChannelRole&) override {}
  void CreateRole(const ChannelRole&) override {}
  void CallFunction(int function) override { functions.push_back(function); }
  int ChannelType() const override { return 7; }
  std::string ChannelName() const override { return {}; }
  std::string ChannelVersion() const override { return {}; }

  std::vector<int> functions;
};

class ChannelManagerTest : public WorldTest {
 protected:
  ChannelManagerTest() {
    // The SDK has to be in place before Init: a back-end started without one has no CallBack, and
    // the test sends its message through that.
    ChannelSdk::Install(channel);
    // The manager owns the back-end from here on. The raw pointer is only for access and must not
    // be deleted by the fixture.
    sdk.Init(std::unique_ptr<KPlatformInterface>(backEnd));
    backEnd->Settings.ChannelLoginVerify = "http://" + service.Address() + "/channellogin";
    framework::GameEventController::Instance().AddEvent(
        framework::EGameEventEnum::VerifyLogin,
        {&sdk, [this](const SDKLoginInfo& login, int, int) { heard.push_back(login.userId + ' ' + login.token); }});
  }
  ~ChannelManagerTest() override {
    // Runs before the members are destroyed, so the handler's captured this is still valid up to
    // this point.
    framework::TearDownSingletons();
    ChannelSdk::Install(nullptr);
  }

  std::shared_ptr<QuietChannelSdk> channel = std::make_shared<QuietChannelSdk>();
  KChannelSDKInterface* backEnd = new KChannelSDKInterface;
  KSDKManager& sdk = KSDKManager::Instance();
  ScriptedServer service;
  std::vector<std::string> heard;
};

TEST_F(ChannelManagerTest, AVerifiedChannelLoginComposesTheAccountAndAsksForTheRealName) {
  EXPECT_EQ(backEnd->ChannelId(), 3100) << "the settings' main channel";
  service.AnswerHttp(R"({"status":"success"})");
  {
    // The server answers only while it is polled, and Receive keeps this thread busy with the
    // verification. The jthread asks for the stop and joins at the closing brace.
    const std::jthread serving([this](std::stop_token stop) {
      while (!stop.stop_requested()) service.Poll();
    });
    ASSERT_TRUE(backEnd->CallBack->Receive("onLoginSuccess", R"({"userId":"u1","userToken":"t1"})"));
  }
  EXPECT_TRUE(heard.empty());
  framework::ActionList::Instance().Update();
  // Channel id 3100, channel type 7 and user id u1 are joined by "_@"; the handler adds the token
  // after a space.
  EXPECT_THAT(heard, testing::ElementsAre("3100_@7_@u1 t1"));
  EXPECT_THAT(channel->functions, testing::ElementsAre(ChannelSdk::kRealNameFunction));
  EXPECT_TRUE(sdk.HasPlatformLogin());
}

}  // namespace
}  // namespace emberwick::platform

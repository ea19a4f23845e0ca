/*
 * Drives the SDK manager from both sides, with a test channel in place of the native SDK and a
 * scripted HTTP server in place of the login service. A native message enters through the
 * channel's callback object, the manager has the login verified over HTTP, and the outcome comes
 * out as game events that the fixture collects in one list. Role facts go from the game to the
 * channel and back. The last tests call the helper functions and the token masking directly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/core/events/event_controller.h"
#include "framework/core/threading/action_list.h"
#include "game/role/role_player_manager.h"
#include "platform/sdk/platform_listener.h"
#include "platform/sdk/sdk_manager.h"
#include "support/scripted_server.h"
#include "support/world_test.h"

namespace emberwick::platform {
namespace {

using framework::EGameEventEnum;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A channel that counts login requests and keeps the last role info it was given, so that tests
// can look at both after the call.
class ChannelBackEnd : public KPlatformInterface {
 public:
  int ChannelId() const override { return 3100; }
  int SubChannelId() const override { return 27; }
  void Login() override { ++logins; }
  void SendRoleInfo(ESendGameInfo, IGameInfo& info) override { reported = info; }

  int logins = 0;
  KGameInfos reported;
};

class SdkTest : public WorldTest {
 protected:
  SdkTest() {
    // The manager owns the channel from here on. The fixture's plain pointer stays usable only as
    // long as the manager keeps the object.
    sdk.Init(std::unique_ptr<KPlatformInterface>(backEnd));
    backEnd->Settings.LoginVerify = "http://" + service.Address() + "/loginVerify";
    backEnd->Settings.LoginVerifyKey = "key";
    auto& events = framework::GameEventController::Instance();
    // Each verified login is recorded as user id, space, token, in the same list as the logouts,
    // so their order can be checked too.
    events.AddEvent(EGameEventEnum::VerifyLogin, {&sdk, [this](const SDKLoginInfo& login, int, int) {
                                                    heard.push_back(login.userId + ' ' + login.token);
                                                  }});
    events.AddEvent(EGameEventEnum::Game_Logout, {&sdk, [this] { heard.push_back("logout"); }});
  }
  // Runs before the members are destroyed, so the event handlers that refer to them are gone
  // first.
  ~SdkTest() override { framework::TearDownSingletons(); }

  // The SDK's web calls hold the main thread, so the service answers from another.
  void Native(std::string_view message, const std::string& text = R"({"UID":"abc","Token":"s3cret"})") {
    // The jthread asks its loop to stop and joins when this function returns, also when the
    // assertion below fails, so the server is never polled from two threads.
    const std::jthread serving([this](std::stop_token stop) {
      while (!stop.stop_requested()) service.Poll();
    });
    ASSERT_TRUE(backEnd->CallBack->Receive(message, text));
    // Runs the queued actions before returning, so a test can check the outcome straight after the
    // call.
    framework::ActionList::Instance().Update();
  }

  console::Capture log;
  ScriptedServer service;
  ChannelBackEnd* backEnd = new ChannelBackEnd;
  KSDKManager& sdk = KSDKManager::Instance();
  std::vector<std::string> heard;
};

TEST_F(SdkTest, AVerifiedLoginReachesTheGameOnceAndItsTokenNeverTheLog) {
  // The status arrives here as a string and in the second login as the number 1; both count as
  // verified. The token in this reply is not passed on: the game still hears s3cret.
  service.AnswerHttp(R"({"Status":"1","Token":"s3cret2"})");
  Native("MsgOnLoginSuccess");
  // The signature is the MD5 of user id, token and key joined without separators: abc + s3cret +
  // key.
  EXPECT_THAT(
      service.LastHttpRequest(),
      EndsWith(R"({"UID":"abc","Token":"s3cret","ChannelId":"3100","SubChannelId":"27","GameId":"5100","Sign":")" +
               KSDK::GetMD5("abcs3cretkey") + "\"}"));
  // A repeated success message while logged in raises no second event, as the list below shows.
  Native("MsgOnLoginSuccess");
  sdk.Login();
  EXPECT_EQ(backEnd->logins, 0) << "already logged in";

  Native("MsgOnLogoutSuccess");
  // After a logout all three states are false, IsLogout among them.
  EXPECT_FALSE(sdk.IsLogin() || sdk.IsLogout() || sdk.IsRepetitionLogin());
  service.AnswerHttp(R"({"Status":1,"UID":"xyz"})");
  Native("MsgOnLoginSuccess");
  // The game's user id is channel, sub-channel and SDK id joined by "_@". A UID in the reply
  // replaces the one from the native message, hence xyz.
  EXPECT_THAT(heard, ElementsAre("3100_@27_@abc s3cret", "logout", "3100_@27_@xyz s3cret"));
  for (const auto& line : log.Take()) EXPECT_THAT(line.text, Not(HasSubstr("s3cret")));
}

TEST_F(SdkTest, ALoginThatIsNotVerifiedFails) {
  std::vector<std::string> failures;
  backEnd->CallBack->LoginFailedHandler.Add({&sdk, [&](const std::string& text) { failures.push_back(text); }});
  // A refused status, a body that is no JSON, an HTTP error and a content encoding. The last one
  // slips an extra header in behind the status text.
  const std::pair<const char*, const char*> replies[] = {{R"({"Status":"0"})", "200 OK"},
                                                         {"not json", "200 OK"},
                                                         {R"({"Status":"1"})", "500 Oops"},
                                                         {R"({"Status":"1"})", "200 OK\r\nContent-Encoding: gzip"}};
  for (const auto& [body, status] : replies) {
    service.AnswerHttp(body, status);
    Native("MsgOnLoginSuccess");
  }
  // The four causes give one and the same failure text, so a listener cannot tell them apart.
  EXPECT_EQ(failures, std::vector<std::string>(4, R"({"Msg":"error","Data":"登陆SDK验证失败","ErrorCode":"d"})"));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(sdk.IsLogout());
}

TEST_F(SdkTest, RoleFactsTravelBothWays) {
  game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  // This is 2^53 + 1, the first whole number that a double cannot hold. A detour through floating
  // point would turn the last digit into a 2.
  role.RoleId = 9'007'199'254'740'993;
  role.RealMoney = 40;
  // Entering the game is what makes the manager report the role to the channel.
  framework::GameEventController::Instance().OnEvent(EGameEventEnum::Enter_Game);
  EXPECT_EQ(backEnd->reported.RoleID, "9007199254740993");
  EXPECT_EQ(backEnd->reported.RoleGameMoney, 40);

  // Text that is not JSON is ignored without an exception, and the age reads 18.
  backEnd->CallBack->CustomHandler.Emit("oops");
  EXPECT_EQ(role.Age, 18);
  backEnd->CallBack->CustomHandler.Emit(R"({"age":11,"resumeGame":false})");
  EXPECT_EQ(role.Age, 11);
  EXPECT_FALSE(role.ResumeGame);
}

TEST_F(SdkTest, Helpers) {
  EXPECT_EQ(KSDK::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Pairs keep the order in which they were given, with no sorting and no trailing separator.
  EXPECT_EQ(KSDK::MakePostData({{"b", "1"}, {"a", "2"}}), "b=1&a=2");
  EXPECT_EQ(KSDK::MakePostData({}), "");
  // 86,400,000 milliseconds are 86,400 seconds, and the 28,800 passed as second argument does not
  // shift the result.
  Clock::Main().StartStepping(86'400'000, 8 * 3600);
  EXPECT_EQ(KSDK::Tick2TimeStamp(), 86'400);

  // With the server stopped the request cannot connect, and the error must arrive through the
  // failure callback, not as an exception.
  service.Stop();
  std::string failure;
  KSDK::HttpGet("http://" + service.Address(), nullptr, [&](const std::string& text) { failure = text; });
  EXPECT_THAT(failure, testing::StartsWith("send url:http://" + service.Address() + "  error:"));
}

TEST(MaskTokensTest, HidesTheValueInEveryForm) {
  // An escaped quote does not end a value, quotes may themselves be escaped inside nested JSON, a
  // query value ends at the ampersand, and a value cut off before its closing quote is masked to
  // the end. Keys match in either case and also as the tail of a longer name such as userToken.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Token": "a\"b","UID":"u"})", R"({"Token": "***","UID":"u"})"},
      {R"({"Data":"{\"userToken\":\"ab\"}"})", R"({"Data":"{\"userToken\":\"***\"}"})"},
      {"uid=1&token=ab&x=2", "uid=1&token=***&x=2"},
      {R"({"token":"cut off)", R"({"token":"***)"},
      {"no token here", "no token here"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskTokens(text), masked);
}

}  // namespace
}  // namespace emberwick::platform

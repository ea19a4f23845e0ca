/*
 * Drives the channel back-end from both sides: calls made on it must arrive at a recording SDK,
 * and messages sent to its listener must arrive at the handlers. Logins and orders pass through a
 * scripted HTTP server in between, so a test sets the answer first, then acts, then reads the
 * request, the records or the hint. Some outcomes wait for the next frame and are heard only after
 * Frame(). The SDK has to be installed before the back-end starts, since without it no listener is
 * bound.
 */
#include "platform/backends/channel_sdk_interface.h"

#include "platform/backends/backends_fixture.h"
#include "platform/backends/order_form.h"

namespace emberwick::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Records what the game asks of the channel's SDK.
class RecordingChannelSdk : public ChannelSdk {
 public:
  void SetHandler(std::string_view objectName) override { handler = objectName; }
  void Init() override { calls.push_back("Init"); }
  void Login() override { calls.push_back("Login"); }
  void Logout() override { calls.push_back("Logout"); }
  // Payments are kept apart from calls, so a test can check the order's values and, with an empty
  // list, that nothing was paid.
  void Pay(const ChannelOrder& order, const ChannelRole& role) override {
    paid.push_back(order);
    payRole = role;
  }
  void Exit() override { calls.push_back("Exit"); }
  void ExitGame() override { calls.push_back("ExitGame"); }
  // True, so that the false expected after UnInit can only come from the back-end itself.
  bool IsChannelHasExitDialog() const override { return true; }
  void UpdateRole(const ChannelRole&) override { calls.push_back("UpdateRole"); }
  void EnterGame(const ChannelRole& role) override {
    calls.push_back("EnterGame");
    reported = role;
  }
  void CreateRole(const ChannelRole&) override { calls.push_back("CreateRole"); }
  void CallFunction(int function) override { calls.push_back("CallFunction " + std::to_string(function)); }
  int ChannelType() const override { return 27; }
  std::string ChannelName() const override { return "test"; }
  std::string ChannelVersion() const override { return "2"; }

  std::string handler;
  std::vector<std::string> calls;
  std::vector<ChannelOrder> paid;
  // Pay fills the first and EnterGame the second, because the two name the server differently.
  ChannelRole payRole, reported;
};

class ChannelBackEndTest : public BackEndTest {
 protected:
  void SetUp() override {
    BackEndTest::SetUp();
    ChannelSdk::Install(sdk);
    // Set before the start; it appears as 3100 in the login request and as bigchannelid in the
    // order form.
    backEnd.CustomChannelId = 3100;
    Start(backEnd);
    ASSERT_NE(Listener(), nullptr);
    // Both handlers write to one list with the prefixes "in" and "out", so the order of successes
    // and failures can be checked too.
    Listener()->LoginSuccessHandler.Add(Delegate<void(const KPlatformLoginInfo&)>::Unowned(
        [this](const KPlatformLoginInfo& login) { heard.push_back("in " + login.UID + " " + login.Token); }));
    Listener()->LoginFailedHandler.Add(
        Delegate<void(const std::string&)>::Unowned([this](const std::string& why) { heard.push_back("out " + why); }));
  }
  void TearDown() override { ChannelSdk::Install(nullptr); }

  KPlatformListener* Listener() const { return backEnd.CallBack.Get(); }
  // Delivers a message as the channel's SDK would, with the server being served meanwhile, since a
  // login message sends a verification request before it returns.
  void Message(std::string_view name, const std::string& text) {
    Serving([&] { ASSERT_TRUE(Listener()->Receive(name, text)); });
  }

  // GoodsID and GoodsProductID differ on purpose: "12" goes out as rechargeid, while "gems.60" is
  // what the SDK is asked to sell.
  static UserPayInfo SixYuan() {
    return {.OrderId = "9001",
            .GoodsID = "12",
            .CostRMB = "6",
            .GoodsName = "60 gems",
            .GoodsDesc = "a pouch",
            .GoodsTotal = "1",
            .GoodsQuantifiler = "pouch",
            .GoodsProductID = "gems.60",
            .CallBackUrl = "http://pay.example/back"};
  }
  // The server's name and id differ, so a test can tell which of them a call passed on.
  static KGameInfos Role() {
    return {.RoleName = "Ash",
            .RoleLevel = 7,
            .RoleID = "77",
            .AccountID = "3100_@27_@u1",
            .ServerName = "Emberwick",
            .ServerID = "1"};
  }

  std::shared_ptr<RecordingChannelSdk> sdk = std::make_shared<RecordingChannelSdk>();
  KChannelSDKInterface backEnd;
  std::vector<std::string> heard;
};

TEST_F(ChannelBackEndTest, ALoginIsVerifiedWithItsValuesEscapedAndCountsAtTheNextFrame) {
  EXPECT_EQ(sdk->handler, "ChannelHandler");
  service.AnswerHttp(R"({"status":"success"})");
  Message("onLoginSuccess", R"({"userId":"u1","userToken":"t1","userName":"Ash"})");
  // The query is checked up to the space that ends the path, so an added or reordered parameter
  // fails the test.
  EXPECT_THAT(service.LastHttpRequest(),
              StartsWith("GET /channellogin?gameid=5100&uid=u1&token=t1&channelid=3100&bigchannelid=3100 "));
  EXPECT_TRUE(heard.empty()) << "not inside the message";
  Frame();
  EXPECT_THAT(heard, ElementsAre("in u1 t1"));

  // A "+" or "&" in a token stays part of it.
  Message("onLoginSuccess", R"({"userId":"u 2","userToken":"a+b&c=d"})");
  EXPECT_THAT(service.LastHttpRequest(), HasSubstr("uid=u%202&token=a%2Bb%26c%3Dd&channelid"));

  // The success answer stayed in force for the login above, which is still waiting for its frame
  // when these two failures arrive.
  service.AnswerHttp(R"({"status":"fail","slotErrorMsg":"who are you"})");
  Message("onLoginSuccess", R"({"userId":"u1","userToken":"t1"})");
  service.AnswerHttp("not json");
  Message("onLoginSuccess", R"({"userId":"u1","userToken":"t1"})");
  Frame();
  // No frame follows this stop, so the last failure is heard only because an unreachable server is
  // reported at once.
  service.Stop();
  Message("onLoginSuccess", R"({"userId":"u1","userToken":"t1"})");
  // The "u 2" login comes before the refusals although they arrived before the frame, which shows
  // that a refusal waits its turn as a success does. A reply that is not JSON gives a failure with
  // an empty reason.
  EXPECT_THAT(heard, ElementsAre("in u1 t1", "in u 2 a+b&c=d", "out who are you", "out ",
                                 "out 无法连接登录验证服务器，请重试"));
  ExpectNotLogged("a+b&c=d");
}

TEST_F(ChannelBackEndTest, ASwitchOfAccountsSendsTheChannelType) {
  std::vector<std::string> switched;
  Listener()->SwitchAccountFailHandler.Add(
      Delegate<void(const std::string&)>::Unowned([&](const std::string& why) { switched.push_back(why); }));
  // With the server stopped the verification cannot succeed, and the failure goes to the switch
  // handler with its own text, without a frame.
  service.Stop();
  Message("onSwitchAccountSuccess", R"({"userId":"u1","userToken":"t1"})");
  EXPECT_THAT(switched, ElementsAre("切换账号失败"));
}

TEST_F(ChannelBackEndTest, TheOrderFormIsSignedOverItsRawValuesAndCarriesThemEscaped) {
  const UserPayInfo pay = SixYuan();
  const KGameInfos role = Role();
  service.AnswerHttp(R"({"errorcode":"1"})");
  Serving([&] { backEnd.Pay(&pay, &role); });

  // The text is compared and hashed as a whole, so the order of the keys and the spelling of each
  // one matter.
  const std::string extendsJson =
      R"({"roleId":"77","serverid":"1","callbackserver":"http://pay.example/back","gameid":"5100","rechargeid":"12",)"
      R"("cpOrderId":"9001","productId":"gems.60"})";
  // Read after the payment, yet it has to equal the time Pay used, because it is part of both the
  // form and the signature.
  const std::string createtime = std::to_string(KSDK::Tick2TimeStamp());
  // The signature covers thirteen raw values and ends with the key, which is not posted. An "@"
  // stays "@" here but is "%40" in the form; signing the escaped text would give another hash.
  const std::string signingText =
      "cporderid=9001&serverid=1&uid=3100_@27_@u1&roleid=77&price=6&pname=60 gems"
      "&rechargeid=12&createtime=" +
      createtime + "&channelid=27&extendsinfo=" + extendsJson +
      "&gameid=5100&bid=game.emberwick.client"
      "&callbackurl=http://pay.example/back&key=k3y-for-orders";
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // A list of pairs rather than a map, so the order of the fields is checked as well. The fields
  // cplatfrom, bigchannelid and productid are posted but not signed.
  EXPECT_EQ(PostedFields(), (Fields{{"cporderid", "9001"},
                                    {"serverid", "1"},
                                    {"uid", "3100_%4027_%40u1"},
                                    {"roleid", "77"},
                                    {"price", "6"},
                                    {"pname", "60%20gems"},
                                    {"rechargeid", "12"},
                                    {"createtime", createtime},
                                    {"channelid", "27"},
                                    {"extendsinfo", KSDK::Escape(extendsJson)},
                                    {"gameid", "5100"},
                                    {"bid", "game.emberwick.client"},
                                    {"callbackurl", "http%3A%2F%2Fpay.example%2Fback"},
                                    {"cplatfrom", std::string(RunningPlatformName())},
                                    {"bigchannelid", "3100"},
                                    {"productid", "gems.60"},
                                    {"sign", KSDK::GetMD5(signingText)}}));
  EXPECT_THAT(service.LastHttpRequest(), StartsWith("POST /order/channelordercreate "));

  ASSERT_EQ(sdk->paid.size(), 1u);
  const ChannelOrder& order = sdk->paid[0];
  EXPECT_EQ(order.count, 1);
  EXPECT_EQ(order.price, 1.0);
  // The cost of "6" reaches the SDK as the amount, while count and price are both 1, so the amount
  // is not their product.
  EXPECT_EQ(order.amount, 6.0);
  EXPECT_EQ(order.goodsID, "gems.60");
  // The SDK gets no callback address of its own; it travels inside the extras and in the form.
  EXPECT_EQ(order.callbackUrl, "");
  EXPECT_EQ(order.extrasParams, extendsJson);
  EXPECT_EQ(sdk->payRole.serverName, "1") << "a payment names the server by its id";
  EXPECT_EQ(pay.ExtrasParams, "") << "the caller's record stays as it was";
  ExpectNotLogged("k3y-for-orders");
}

TEST_F(ChannelBackEndTest, ARefusedOrderIsShownAndNeverPaid) {
  const UserPayInfo pay = SixYuan();
  const KGameInfos role = Role();
  // Each reply is paired with the hint it must show; nullopt means no hint at all. An empty body
  // and "null" hold no answer, while "not json" counts as a failed exchange and has a different
  // text.
  const std::pair<const char*, std::optional<std::string>> replies[] = {
      {R"({"errorcode":"101"})", "签名验证失败"},
      {R"({"errorcode":"102"})", "订单重复啦"},
      {R"({"errorcode":7})", std::nullopt},
      {"", "订单创建失败"},
      {"null", "订单创建失败"},
      {"not json", "订单创建失败，通信失败"},
  };
  for (const auto& [reply, hint] : replies) {
    service.AnswerHttp(reply);
    Serving([&] { backEnd.Pay(&pay, &role); });
    EXPECT_EQ(TakeHint(), hint) << reply;
  }
  service.Stop();
  // Called without Serving, as a stopped server has nothing left to serve.
  backEnd.Pay(&pay, &role);
  EXPECT_EQ(TakeHint(), "订单创建失败，通信失败");
  // Checked once at the end, for the six replies and the stopped server together.
  EXPECT_TRUE(sdk->paid.empty());
}

TEST_F(ChannelBackEndTest, RoleReportsAndTheSdksOtherCalls) {
  KGameInfos role = Role();
  role.RoleRealMoney = 40;
  // SelectRole leaves no trace in the calls below: CreateRole and LevelUp account for the first
  // two entries.
  for (const ESendGameInfo type : {ESendGameInfo::SelectRole, ESendGameInfo::CreateRole, ESendGameInfo::LevelUp}) {
    backEnd.SendRoleInfo(type, role);
  }
  backEnd.OnEnterGame(role);
  EXPECT_EQ(sdk->reported.serverName, "Emberwick");
  // Numbers reach the channel as text, so 40 becomes "40" and level 7 becomes "7".
  EXPECT_EQ(sdk->reported.gameRoleBalance, "40");
  EXPECT_EQ(sdk->reported.gameRoleLevel, "7");

  backEnd.Login();
  backEnd.CallRealNameFunction();
  backEnd.Exit();
  backEnd.RequestExitRelease();
  EXPECT_THAT(sdk->calls,
              ElementsAre("CreateRole", "UpdateRole", "EnterGame", "Login", "CallFunction 105", "Exit", "ExitGame"));
  EXPECT_TRUE(backEnd.IsChannelHasExitDialog());
  EXPECT_EQ(backEnd.SubChannelId(), 27);

  // After UnInit the back-end no longer reaches the SDK: Login only logs a warning, and the exit
  // dialog reads false although the SDK still says true.
  backEnd.UnInit();
  backEnd.Login();
  EXPECT_FALSE(backEnd.IsChannelHasExitDialog());
  EXPECT_THAT(log.Lines(console::Channel::Warning), testing::Contains(StartsWith("imp not found")));
}

TEST_F(ChannelBackEndTest, PaymentAnswersAndTheFirstInitialisation) {
  std::vector<std::string> heardPay;
  // Shared by both handlers; the message text in front tells which of the two was raised.
  const auto record = [&](const KPlatformPayResult& result) {
    heardPay.push_back(result.Msg + " " + result.CPOrderID + " " + result.ThirdOrderID);
  };
  Listener()->PaySuccessHandler.Add(Delegate<void(const KPlatformPayResult&)>::Unowned(record));
  Listener()->PayCancelHandler.Add(Delegate<void(const KPlatformPayResult&)>::Unowned(record));
  // A success waits for the frame and a cancel does not, so the cancel is heard first although it
  // was sent second.
  Listener()->Receive("onPaySuccess", R"({"cpOrderId":"9001","orderId":"x1"})");
  // The missing orderId reads as empty, which leaves the trailing space in the expected text.
  Listener()->Receive("onPayCancel", R"({"cpOrderId":"9002"})");
  EXPECT_THAT(heardPay, ElementsAre("PayCancel 9002 "));
  Frame();
  EXPECT_THAT(heardPay, ElementsAre("PayCancel 9002 ", "PaySuccess 9001 x1"));

  // Without a success handler, a first success leaves the listener uninitialised, so that ReInit asks again.
  Listener()->Receive("onInitSuccess", "");
  backEnd.ReInit();
  // One Init in all, which also shows that starting the back-end did not ask the SDK to
  // initialise.
  EXPECT_THAT(sdk->calls, ElementsAre("Init"));
  // A message name the listener does not know is turned down with false.
  EXPECT_FALSE(Listener()->Receive("MsgOnLoginSuccess", "{}"));
}

TEST_F(ChannelBackEndTest, WithoutTheSdkNoListenerIsBound) {
  ChannelSdk::Install(nullptr);
  // A new back-end is needed, because the fixture's own was started while the SDK was installed.
  KChannelSDKInterface bare;
  bare.Init();
  bare.SetListener(engine::Node::Create("Other"));
  EXPECT_FALSE(bare.CallBack);
  EXPECT_EQ(bare.ChannelId(), KChannelSDKInterface::kDefaultChannelId);
  const UserPayInfo pay = SixYuan();
  const KGameInfos role = Role();
  // Nothing serves the scripted server here, and the payment still returns without a hint.
  bare.Pay(&pay, &role);
  EXPECT_EQ(TakeHint(), std::nullopt);
  bare.ReInit();
  EXPECT_THAT(log.Errors(), testing::Contains(StartsWith("ChannelSDKInterface Init error, not found SDKImp")));
}

}  // namespace
}  // namespace emberwick::platform

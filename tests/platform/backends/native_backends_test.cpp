/*
 * Checks the back-ends that hand their work to native code, each against a recorder: Android calls
 * go to an activity, iOS calls to the list kept by IOSDevInfo. A payment goes first to the
 * scripted order server, and only an accepted order goes on to the native side, so the tests read
 * both the posted form and the native arguments. Arguments are checked by position, which makes
 * their order part of what is tested. The custom back-end, the parsing of back-end names and the
 * HTTP helpers are covered here as well.
 */
#include "engine/base/application.h"
#include "platform/backends/android_interface.h"
#include "platform/backends/backends_fixture.h"
#include "platform/backends/ios_interface.h"
#include "platform/backends/stand_ins.h"
#include "platform/sdk/sdk_manager.h"

namespace emberwick::platform {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Records the activity's calls; a method named in `failing` throws.
class RecordingActivity : public NativeActivity {
 public:
  void Call(std::string_view method, const NativeArgs& args) override {
    // Thrown before the call is recorded, so a failed call never shows up in calls.
    if (method == failing) throw std::runtime_error("no such method");
    calls.push_back({std::string(method), args});
  }
  // Drops the arguments, for tests that check only which calls were made and in what order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.function);
    return names;
  }

  std::vector<IOSDevInfo::NativeCall> calls;
  std::string failing;
};

class NativeBackEndTest : public BackEndTest {
 protected:
  void SetUp() override {
    BackEndTest::SetUp();
    // Set before any back-end starts, because starting one already calls the activity.
    NativeActivity::SetCurrent(activity);
  }
  void TearDown() override { NativeActivity::SetCurrent(nullptr); }

  // The order id, goods id, cost and exchanged amount all differ, so a swapped field shows up in
  // the form or in the arguments.
  static UserPayInfo Pack() {
    return {.OrderId = "42",
            .GoodsID = "3",
            .CostRMB = "30",
            .ExchangeRealMoney = "300",
            .GoodsName = "300 gems",
            .GoodsDesc = "a chest",
            .GoodsTotal = "1",
            .GoodsProductID = "gems.300",
            .CallBackUrl = "cb"};
  }
  // The real money of 5,000,000,000 is beyond the 32-bit limit of 2,147,483,647, so a narrowed
  // value would fail the comparison.
  static KGameInfos Role() {
    return {.RoleName = "Ash",
            .RoleLevel = 12,
            .RoleID = "77",
            .RoleVip = "2",
            .RoleRealMoney = 5'000'000'000,
            .RoleGameMoney = 9,
            .AccountID = "0_@0_@u1",
            .GuildLevel = 3,
            .ServerName = "Emberwick",
            .ServerID = "1"};
  }

  std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
};

TEST_F(NativeBackEndTest, TheAndroidActivityGetsTypedRoleValuesAndTheMessageTarget) {
  KAndroidInterface android;
  Start(android);
  const KGameInfos role = Role();
  android.SendRoleInfo(ESendGameInfo::LevelUp, role);
  android.OnEnterGame(role);
  android.Login();
  EXPECT_THAT(activity->Methods(),
              ElementsAre("requestInit", "setMessageTarget", "requestUpdateRole", "requestEnterGame", "requestLogin"));
  // Index 2, because the start has already made two calls, requestInit and setMessageTarget.
  const NativeArgs& update = activity->calls[2].args;
  ASSERT_EQ(update.size(), 19u);
  // The kind of report goes first, with LevelUp as 3, and moves the role's values up by one place.
  EXPECT_EQ(update[0], NativeValue(int32_t{3}));
  EXPECT_EQ(update[1], NativeValue(std::string("0_@0_@u1")));
  EXPECT_EQ(update[4], NativeValue(int32_t{12}));
  // Expected as a 64-bit value, while the levels at 4 and 14 are 32-bit.
  EXPECT_EQ(update[9], NativeValue(int64_t{5'000'000'000}));
  EXPECT_EQ(update[14], NativeValue(int32_t{3}));
  EXPECT_EQ(update[18], NativeValue(std::string("Emberwick")));
  EXPECT_EQ(activity->calls[1].args, NativeArgs{std::string("ChannelHandler")});
  // One argument fewer than the update, which has 19.
  EXPECT_EQ(activity->calls[3].args.size(), 18u);
}

TEST_F(NativeBackEndTest, TheAndroidOrderIsSignedOverTwentyFieldsAndPaidWithItsToken) {
  KAndroidInterface android;
  Start(android);
  const UserPayInfo pay = Pack();
  const KGameInfos role = Role();
  service.AnswerHttp(R"({"errorcode":"1"})");
  Serving([&] { android.Pay(&pay, &role); });

  const std::string extendsJson =
      R"({"roleId":"77","serverid":"1","callbackserver":"cb","gameid":"5100","rechargeid":"3","cpOrderId":"42",)"
      R"("productId":"gems.300"})";
  // Read after the payment, so it has to give the same second as the one Pay put into the form.
  const std::string createtime = std::to_string(KSDK::Tick2TimeStamp());
  // Thirteen of the twenty posted fields are signed, raw, with the key at the end. The role's name
  // and level, the product id, the exchanged amount, the platform and the version are outside the
  // signature, so changing those leaves the hash alone.
  const std::string signingText =
      "cporderid=42&serverid=1&uid=0_@0_@u1&roleid=77&costrmb=30&goodsname=300 gems"
      "&goodsid=3&createtime=" +
      createtime + "&channelid=0&extendsinfo=" + extendsJson +
      "&gameid=5100&bid=game.emberwick.client&callbackurl=cb&key=k3y-for-orders";
  using Fields = std::vector<std::pair<std::string, std::string>>;
  // Compared as an ordered list with the values still escaped: "300 gems" is signed with its space
  // and posted as "300%20gems".
  EXPECT_EQ(PostedFields(), (Fields{{"cporderid", "42"},
                                    {"serverid", "1"},
                                    {"uid", "0_%400_%40u1"},
                                    {"roleid", "77"},
                                    {"rolename", "Ash"},
                                    {"rolelevel", "12"},
                                    {"costrmb", "30"},
                                    {"goodsname", "300%20gems"},
                                    {"goodsid", "3"},
                                    {"goodsproductid", "gems.300"},
                                    {"exchangerealmoney", "300"},
                                    {"createtime", createtime},
                                    {"channelid", "0"},
                                    {"extendsinfo", KSDK::Escape(extendsJson)},
                                    {"gameid", "5100"},
                                    {"bid", "game.emberwick.client"},
                                    {"callbackurl", "cb"},
                                    {"runplatform", "Android"},
                                    {"ver", "1.0"},
                                    {"sign", KSDK::GetMD5(signingText)}}));
  EXPECT_THAT(service.LastHttpRequest(), StartsWith("POST /order/createv2 "));
  EXPECT_EQ(createtime.size(), 10u) << "whole seconds";

  // The native payment is the last call, made only after the server accepted the order.
  const NativeArgs& paid = activity->calls.back().args;
  ASSERT_EQ(activity->calls.back().function, "requestPay");
  ASSERT_EQ(paid.size(), 29u);
  EXPECT_EQ(paid[8], NativeValue(extendsJson));
  EXPECT_EQ(paid[10], NativeValue(std::string())) << "no order token";
  // The reply had no orderToken, and the place is filled with an empty string so that the
  // arguments after it keep their positions.
  EXPECT_EQ(paid[11], NativeValue(std::string("0_@0_@u1")));
  EXPECT_EQ(pay.ExtrasParams, "") << "the caller's record stays as it was";
  ExpectNotLogged("k3y-for-orders");
}

TEST_F(NativeBackEndTest, NativeOrderRefusalsShowTheirText) {
  KAndroidInterface android;
  Start(android);
  KIOSInterface ios;
  Start(ios);
  const UserPayInfo pay = Pack();
  const KGameInfos role = Role();
  // Codes 101 and 102 have fixed texts, and another code shows the reply's own msg. Without a msg
  // the hint is shown but empty, which is not the same as no hint.
  const std::pair<const char*, std::string> replies[] = {
      {R"({"errorcode":"101"})", "签名验证失败"},
      {R"({"errorcode":"102"})", "订单重复啦"},
      {R"({"errorcode":"9","msg":"sold out"})", "sold out"},
      {R"({"errorcode":"9"})", ""},
      {"", "订单创建失败"},
      {"not json", "订单创建失败，无法连接验证服务器"},
  };
  for (const auto& [reply, hint] : replies) {
    service.AnswerHttp(reply);
    Serving([&] { android.Pay(&pay, &role); });
    EXPECT_EQ(TakeHint(), hint) << reply;
  }
  // The order itself is accepted here; the throwing activity has to end as a hint and not as an
  // exception out of Pay.
  activity->failing = "requestPay";
  service.AnswerHttp(R"({"errorcode":"1","orderToken":"ot"})");
  Serving([&] { android.Pay(&pay, &role); });
  EXPECT_EQ(TakeHint(), "请求SDK支付出错");

  service.Stop();
  // The iOS back-end has its own wording for a server that cannot be reached.
  ios.Pay(&pay, &role);
  EXPECT_EQ(TakeHint(), "订单创建失败，通信失败");
}

TEST_F(NativeBackEndTest, TheIosBackEndRecordsItsNativeCalls) {
  KIOSInterface ios;
  Start(ios);
  EXPECT_EQ(IOSDevInfo::Instance().IDFA(), "");
  const KGameInfos role = Role();
  ios.SendRoleInfo(ESendGameInfo::LevelUp, role);
  ios.OnEnterGame(role);
  const UserPayInfo pay = Pack();
  service.AnswerHttp(R"({"errorcode":"1","orderToken":"ot-1"})");
  Serving([&] { ios.Pay(&pay, &role); });
  // The platform's field stands at index 17 of the form, after the callback address.
  EXPECT_EQ(PostedFields().at(17), (std::pair<std::string, std::string>("runplatform", "IPhonePlayer")));

  std::vector<std::string> functions;
  for (const auto& call : IOSDevInfo::Instance().Calls()) functions.push_back(call.function);
  // The first two calls come from the start, so the update is at index 2 and the payment at index
  // 4.
  EXPECT_THAT(functions, ElementsAre("NativeInit", "NativeSetListener", "NativeUpdateRole", "NativeEnterGame",
                                     "NativeRequestPay"));
  const auto& calls = IOSDevInfo::Instance().Calls();
  EXPECT_EQ(calls[2].args.at(0), NativeValue(int32_t{3}));
  EXPECT_EQ(calls[4].args.size(), 29u);
  // The token from the reply takes the place that stays empty in the Android test, whose reply has
  // none.
  EXPECT_EQ(calls[4].args.at(10), NativeValue(std::string("ot-1")));
}

TEST_F(NativeBackEndTest, WithoutAnActivityOnlyTheOrderIsPosted) {
  // Cleared before the start, so the back-end never sees the activity that SetUp installed.
  NativeActivity::SetCurrent(nullptr);
  KAndroidInterface android;
  Start(android);
  EXPECT_THAT(log.Errors(), testing::Contains(StartsWith("no player activity is running")));
  // Has to return normally although there is nothing to call.
  android.Login();
  const UserPayInfo pay = Pack();
  const KGameInfos role = Role();
  service.AnswerHttp(R"({"errorcode":"1"})");
  Serving([&] { android.Pay(&pay, &role); });
  EXPECT_THAT(service.LastHttpRequest(), StartsWith("POST /order/createv2 "));
  // The accepted order finds no activity to pay with, and the player is shown nothing about it.
  EXPECT_EQ(TakeHint(), std::nullopt);
  EXPECT_TRUE(activity->calls.empty());
}

TEST_F(NativeBackEndTest, TheCustomBackEndHasFixedValuesAndAnswersEveryPaymentWithANotice) {
  KCustomInterface custom;
  Start(custom);
  // Initialised by the start alone, with no message from a native side.
  EXPECT_TRUE(custom.CallBack->isInit);
  EXPECT_EQ(custom.AppGameId(), "99999");
  EXPECT_EQ(custom.SDKTypeId(), 19999);
  EXPECT_EQ(custom.ChannelId(), 0);
  const UserPayInfo pay = Pack();
  const KGameInfos role = Role();
  custom.Pay(&pay, &role);
  EXPECT_EQ(TakeHint(), "叫服务器开DEBUG模式");
  // Only a development build checks the records; a release answers a missing one with the same notice.
  custom.Pay(nullptr, &role);
  EXPECT_EQ(TakeHint(),
            application::kIsDevelopmentBuild ? std::nullopt : std::optional<std::string>("叫服务器开DEBUG模式"));
  // Only the start reached the activity; neither payment did.
  EXPECT_THAT(activity->Methods(), ElementsAre("requestInit"));
}

TEST(SdkBackEndNames, ParseEachAndNothingElse) {
  EXPECT_EQ(KPlatformInterfaceFactory::Parse("channel"), SdkBackEnd::Channel);
  EXPECT_EQ(KPlatformInterfaceFactory::Parse("android"), SdkBackEnd::Android);
  EXPECT_EQ(KPlatformInterfaceFactory::Parse("desktop"), SdkBackEnd::Desktop);
  // Names are matched exactly, so another case or an empty name gives no back-end instead of a
  // default one.
  EXPECT_EQ(KPlatformInterfaceFactory::Parse("Channel"), std::nullopt);
  EXPECT_EQ(KPlatformInterfaceFactory::Parse(""), std::nullopt);
}

}  // namespace
}  // namespace emberwick::platform

namespace emberwick::platform {
namespace {

TEST(SdkHttp, ValuesAreEscapedOnceAndPlainHttpGoesOnlyToThisMachine) {
  // Escaping works on the UTF-8 bytes, so "é" becomes two escapes, and a lone "%" becomes "%25".
  // Letters, digits and "~._-" stay as they are.
  const std::pair<const char*, const char*> values[] = {
      {"a b&c=d+e", "a%20b%26c%3Dd%2Be"}, {"~._-Az09", "~._-Az09"}, {"é%", "%C3%A9%25"}, {"", ""}};
  for (const auto& [value, escaped] : values) EXPECT_EQ(KSDK::Escape(value), escaped);

  // The first is an address outside this machine; the other two merely begin like a local host, so
  // a check on the prefix would let them through.
  for (const char* url : {"http://192.0.2.1/x", "http://127.0.0.1.example/x", "http://localhost.example:80/"}) {
    std::string failure;
    // The failure is reported before HttpGet returns, which is why the local string can be read
    // straight afterwards.
    KSDK::HttpGet(url, nullptr, [&](const std::string& why) { failure = why; });
    EXPECT_THAT(failure, testing::HasSubstr("plain HTTP is taken only to this machine")) << url;
  }
}

}  // namespace
}  // namespace emberwick::platform

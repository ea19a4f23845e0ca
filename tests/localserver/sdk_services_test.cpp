// The SDK back-end's services of the local server, reached over HTTP as the back-ends reach them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "localserver/local_server.h"
#include "localserver/password_desk.h"
#include "localserver/rules/sandbox_store.h"
#include "localserver/sdk_services.h"
#include "localserver/test_client.h"
#include "protocol/live/error_code.h"
#include "protocol/live/gifts.h"
#include "protocol/live/login.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "protocol/live/shops.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/role_player.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {
namespace {

using Json = nlohmann::json;
using live::ErrorCode;
using simserver::small::kGemPack;
using simserver::small::kGems;

// Start gives both keys to the server and the tests sign with them, so the two sides agree. The
// first signs order forms, the second the body of /loginVerify.
constexpr std::string_view kOrderKey = "test-order-key";
constexpr std::string_view kVerifyKey = "test-verify-key";

// Gives 32 lower-case hex digits. The format applies to each byte and pads it, so 10 becomes "0a";
// without the padding some digests would come out short.
std::string Md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Escape(std::string_view value) {
  std::string escaped;
  // The bytes are read as unsigned because isalnum is undefined for negative values. "&" becomes
  // "%26" and a space "%20".
  for (const unsigned char c : value) {
    escaped += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

using Form = std::vector<std::pair<std::string, std::string>>;

// Runs one server in the test's own process and talks to it over HTTP and over the game's port. A
// test calls Start before anything else, and Buy before ChannelForm, which reads the role id of
// the player that Buy leaves connected.
class SdkServicesTest : public testing::Test {
 protected:
  void Start(PayOrders orders) {
    // The same instant as the "1704067200" seconds in the order forms. Time is moved by
    // clock.Step, so waits and expiries happen when a test asks for them.
    clock.StartStepping(1'704'067'200'000);
    server.emplace(simserver::small::Content(), clock,
                   ServerSettings{.dataFolder = folder.Path(),
                                  .seed = 1,
                                  .passwordStrength = simserver::PasswordStrength::ForTests,
                                  .payOrders = orders,
                                  .sdkKeys = {std::string(kOrderKey), std::string(kVerifyKey)}});
  }

  // The reply's body.
  // `withHeaders`: `body` holds the headers after Host, the blank line and the body.
  std::string Http(std::string_view method, std::string_view target, std::string_view body = {},
                   bool withHeaders = false) {
    // Each request has a client of its own, whose callback polls the server living in the same
    // process.
    TestClient http(server->Ports().http, [this] { server->Poll(); });
    // With `withHeaders` nothing is added to `body`, so the caller has to give the Content-Length
    // and the blank line itself.
    http.SendBytes(withHeaders ? fmt::format("{} {} HTTP/1.1\r\nHost: x\r\n{}", method, target, body)
                               : fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", method,
                                             target, body.size(), body));
    const std::string reply = http.ReadToEnd();
    return reply.substr(reply.find("\r\n\r\n") + 4);
  }
  // A Form is a list and not a map, so it keeps the order of the fields and can repeat a name,
  // which the signature and the tests of bad forms need. Only the values are escaped; names must
  // be plain.
  Json Post(std::string_view path, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + '=' + Escape(value);
    return Json::parse(Http("POST", path, body));
  }

  // The token, or empty when the sign-in is refused.
  std::string SignIn(const std::string& user, const std::string& password = "lantern") {
    // User and password go in unescaped, so a name with special characters has to be escaped by
    // the caller.
    return Json::parse(Http("POST", "/channel/signin", "user=" + user + "&password=" + password))
        .value("userToken", "");
  }
  // The publisher's first user, p1: its game token.
  std::string RegisterPublisherUser() {
    const std::string body = "username=lantern7&password=wick-and-oil";
    const std::string registered =
        Http("POST", "/api/game/login/register",
             fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                         body),
             true);
    return Json::parse(registered)["result"]["game_token"];
  }
  std::string Status(const std::string& user, const std::string& token) {
    return Json::parse(Http("GET", "/channellogin?uid=" + user + "&token=" + token)).value("status", "");
  }

  // Logs in as the account, with its password or, for an SDK's account, its token, and buys a gem pack; the id of
  // its order.
  int64_t Buy(const std::string& account, const std::string& password = "secret") {
    // The default password marks a plain account, which is made here. An SDK's account comes with
    // a token instead and must not be created this way.
    if (password == "secret") server->CreateAccount(account, password);
    // The new client replaces the one before and stays connected after the return, so the test can
    // read its role id and its later pushes.
    player = std::make_unique<TestClient>(server->Ports().game, [this] { server->Poll(); });
    player->Enter(account, password);
    live::C2S_DiamondShopBuy buy;
    buy.set_itemid(kGemPack);
    player->Call(buy);
    // The order's id comes in a push, not in the reply to the purchase; the latest such push is
    // the one for this order.
    return player->Last<live::S2C_PayOrderData>().orderid();
  }

  // The channel's 17 fields for the order, signed, with the changes given after signing.
  Form ChannelForm(const std::string& account, int64_t orderId, const Form& signedChanges = {}) {
    // These 13 fields are signed; three unsigned ones and the signature make the 17.
    Form form = {{"cporderid", std::to_string(orderId)},
                 {"serverid", "1"},
                 {"uid", account},
                 {"roleid", std::to_string(player->roleId)},
                 {"price", "6"},
                 {"pname", "60 gems & more"},
                 {"rechargeid", "1"},
                 {"createtime", "1704067200"},
                 {"channelid", "7"},
                 {"extendsinfo", R"({"roleId":"1","cpOrderId":"x"})"},
                 {"gameid", "5100"},
                 {"bid", "game.emberwick.client"},
                 {"callbackurl", "http://198.51.100.1/never"}};
    // The changes go in before the signing, so the signature fits them: a price of "0.01" given
    // here is refused for the price, with 103, and not for the signature, with 101. A name must be
    // one of the fields above, since the search result is used unchecked.
    for (const auto& [name, value] : signedChanges) {
      std::ranges::find(form, name, &Form::value_type::first)->second = value;
    }
    return Signed(std::move(form), {{"cplatfrom", "Desktop"}, {"bigchannelid", "3100"}, {"productid", ""}});
  }

  // The signed fields, the unsigned ones, and the signature over the signed ones as they stand.
  static Form Signed(Form form, const Form& others) {
    std::string text;
    // Fields {a, 1} and {b, 2} give "a=1&b=2&" and then "key=" with the key. The order counts, and
    // the values are raw: Post escapes them only afterwards.
    for (const auto& [name, value] : form) text += name + '=' + value + '&';
    // Added after the text is built, so these fields can change without breaking the signature.
    form.insert(form.end(), others.begin(), others.end());
    form.emplace_back("sign", Md5(text + "key=" + std::string(kOrderKey)));
    return form;
  }

  int64_t Gems(const std::string& account) {
    int64_t gems = 0;
    // Read from the role on the server and not from the pushes, so it shows what was really
    // granted.
    server->WithRole(account, [&](simserver::SRolePlayer& role) { gems = role.GetItemNumber(kGems); });
    return gems;
  }

  // Declared before the server, so it is destroyed after it. It also stays when a test replaces
  // the server, which is how accounts and roles outlive a restart.
  files::TemporaryFolder folder;
  Clock clock;
  std::optional<LocalServer> server;
  // Declared after the server and so destroyed first: its callback polls the server.
  std::unique_ptr<TestClient> player;
};

TEST_F(SdkServicesTest, AChannelLoginIsVerifiedByItsTokenAlone) {
  Start(PayOrders::Settle);
  const std::string token = SignIn("u1");
  EXPECT_EQ(token.size(), 64u);
  EXPECT_NE(SignIn("u1"), token) << "new at each sign-in";
  // The third sign-in of u1. From here on only this token is good, and the first one, still in
  // `token`, has been replaced twice.
  const std::string fresh = SignIn("u1");

  const auto status = [&](const std::string& query) { return Json::parse(Http("GET", "/channellogin?" + query)); };
  EXPECT_EQ(status("gameid=5100&uid=u1&token=" + fresh + "&channelid=3100&bigchannelid=3100")["status"], "success");
  EXPECT_EQ(status("gameid=5100&uid=u1&token=" + token + "&channelid=3100")["status"], "fail");
  // The token is good but belongs to u1, so it does not vouch for another name.
  EXPECT_EQ(status("uid=u2&token=" + fresh)["status"], "fail");
  // A broken escape still gets a proper JSON answer, a plain "fail".
  EXPECT_EQ(status("uid=u1&token=%zz")["status"], "fail");

  const auto verify = [&](const std::string& sign) {
    return Json::parse(Http("POST", "/loginVerify", Json{{"UID", "u1"}, {"Token", fresh}, {"Sign", sign}}.dump()));
  };
  // The signature covers user, token and verify key, joined in that order without separators. The
  // next check leaves out the key and must fail, though user and token are right.
  EXPECT_EQ(verify(Md5("u1" + fresh + std::string(kVerifyKey)))["Status"], "1");
  EXPECT_EQ(verify(Md5("u1" + fresh))["Status"], "0");

  // One second past the session's length, with no new sign-in between, so only the time can have
  // ended it.
  clock.Step(SdkServices::kSessionSeconds + 1);
  EXPECT_EQ(status("uid=u1&token=" + fresh)["status"], "fail") << "a session lasts seven days";
}

// A token for any name without a password once entered that name's role and voided its owner's token.
TEST_F(SdkServicesTest, AChannelNameSignsInOnlyWithItsOwnPassword) {
  Start(PayOrders::Settle);
  const std::string token = SignIn("u1", "lantern");
  ASSERT_FALSE(token.empty()) << "the first sign-in of a name makes its account";
  EXPECT_EQ(SignIn("u1", "tallow"), "") << "another password";
  // A missing password gets the same answer as one that is too short.
  EXPECT_EQ(Json::parse(Http("POST", "/channel/signin", "user=u1"))["msg"], "a password has at least 6 characters");
  // "short" has five characters, one below the limit.
  EXPECT_EQ(SignIn("u2", "short"), "");
  // The refused sign-ins above must not have replaced the token.
  EXPECT_EQ(Status("u1", token), "success") << "the owner's token still holds";

  // The old server is gone before the new one opens the same folder. What it knows of u1 after
  // that can only come from the files.
  server.reset();
  Start(PayOrders::Settle);
  EXPECT_EQ(SignIn("u1", "tallow"), "") << "the account outlives a restart";
  EXPECT_NE(SignIn("u1", "lantern"), "");
}

// They go through the rounds of their name as the game's logins do: after a few failures the next guess waits.
TEST_F(SdkServicesTest, ChannelSignInsAreCheckedInTheRoundsOfTheirName) {
  Start(PayOrders::Settle);
  // The first sign-in makes the account, so the guesses below meet a password that exists.
  ASSERT_NE(SignIn("u1"), "");
  // Each of these is answered at once. SignIn reads to the end of the reply, and the clock does
  // not move here.
  for (int guess = 0; guess < PasswordDesk::kFreeFailures; ++guess) EXPECT_EQ(SignIn("u1", "tallow"), "");
  TestClient guess(server->Ports().http, [this] { server->Poll(); });
  constexpr std::string_view kGuess = "user=u1&password=tallow";
  // Sent by hand and not by SignIn, which would wait for a reply that comes only after the clock
  // has moved.
  guess.SendBytes(fmt::format("POST /channel/signin HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kGuess.size(), kGuess));
  EXPECT_FALSE(guess.HasArrived()) << "the guess waits a second";
  clock.Step(1);
  // The guess is delayed and not dropped: after one second it gets the usual refusal.
  EXPECT_NE(guess.ReadToEnd().find("wrong name or password"), std::string::npos);
}

// A form that is right but whose settling cannot be written is refused with a code of its own and leaves everything
// as it was: the order pending, its id free, the grant undone and the player in the game.
TEST_F(SdkServicesTest, AnOrderFormWhoseSettlingCannotBeWrittenTakesNothing) {
  Start(PayOrders::Settle);
  const std::string account = "3100_@7_@u1";
  const int64_t order = Buy(account, SignIn("u1"));
  // A folder with an entry in it stands where the role's temporary file would go, so the role
  // cannot be written.
  const auto inTheWay = folder.Path() / "RoleData" / fmt::format("{}.json.tmp", player->roleId) / "x";
  std::filesystem::create_directories(inTheWay);
  {
    const console::Capture log;
    EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, order))["errorcode"], "104");
  }
  // The player is still connected and gets answers after the failed settling.
  EXPECT_EQ(player->Call(live::Ping()).error(), 0);
  // The parent is the folder that takes the temporary file's place; once it is gone the role can
  // be written again.
  std::filesystem::remove_all(inTheWay.parent_path());
  EXPECT_EQ(Gems(account), 0);
  // The very same form is taken now. Had the failed try used up the order's id, this would give
  // 102, as a repeated form does.
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, order))["errorcode"], "1");
  EXPECT_EQ(Gems(account), 120);
}

// A channel sign-in as "p1" once entered the publisher's player p1, and one token opened any number of accounts.
TEST_F(SdkServicesTest, AChannelTokenOpensOneSubChannelsNameOfItsOwnUser) {
  Start(PayOrders::Settle);
  // Two different users share the name p1, one at the publisher and one at the channel, each with
  // a token of its own.
  const std::string publisherToken = RegisterPublisherUser();
  const std::string channelToken = SignIn("p1");
  ASSERT_FALSE(channelToken.empty());
  TestClient client(server->Ports().game, [this] { server->Poll(); });
  const auto login = [&](const std::string& account, const std::string& token) {
    live::C2A_Login request;
    request.set_account(account);
    request.set_password(token);
    return client.Call(request).error();
  };
  EXPECT_EQ(login("0_@0_@p1", channelToken), ErrorCode::ERR_AccountPasswordError) << "a publisher's player";
  EXPECT_EQ(login("3100_@7_@p1", publisherToken), ErrorCode::ERR_AccountPasswordError) << "and the reverse";
  EXPECT_EQ(login("0_@0_@p1", publisherToken), 0);

  const std::string farmer = SignIn("farmer");
  // Names that are nearly right: a slash, another channel, leading zeros, an empty or negative
  // sub-channel, something after the user, no user at all.
  const std::string refused[] = {"x/y_@1_@farmer", "9_@7_@farmer",     "03100_@7_@farmer", "3100_@07_@farmer",
                                 "3100_@_@farmer", "3100_@-7_@farmer", "3100_@7_@farmer/", "3100_@7_@"};
  for (const std::string& account : refused) EXPECT_NE(login(account, farmer), 0) << account;
  // The same token as in the refused logins. A token opens one account, so this also shows that
  // none of them has bound it.
  EXPECT_EQ(login("3100_@7_@farmer", farmer), 0);
  EXPECT_EQ(login("3100_@7_@farmer", farmer), 0) << "its own sub-channel again";
  EXPECT_EQ(login("3100_@8_@farmer", farmer), ErrorCode::ERR_AccountPasswordError) << "one sub-channel a token";
  EXPECT_EQ(login("3100_@8_@farmer", SignIn("farmer")), 0) << "a new sign-in";

  // The app's own activity signs in at the same stand-in, and names its accounts as channel 0, sub-channel 0: there
  // the publisher's names stay the publisher's, its users to come included.
  const std::string activity = SignIn("farmer");
  // Channel 0 with another sub-channel is refused and leaves the token free for the next login.
  EXPECT_NE(login("0_@1_@farmer", activity), 0);
  // Taken because farmer is not a publisher's name, unlike p1 above and p2 below.
  EXPECT_EQ(login("0_@0_@farmer", activity), 0);
  EXPECT_EQ(login("3100_@7_@farmer", activity), ErrorCode::ERR_AccountPasswordError) << "one account a token";
  // Nobody has registered as p2 yet, but the name has the form of a publisher's user and is
  // refused already.
  EXPECT_EQ(login("0_@0_@p2", SignIn("p2")), ErrorCode::ERR_AccountPasswordError);

  // "%2F" is decoded to "/" before the name is checked. No token is given, and the message names
  // the character.
  const Json slashed = Json::parse(Http("POST", "/channel/signin", "user=x%2Fy&password=lantern"));
  EXPECT_EQ(slashed.value("userToken", ""), "");
  EXPECT_THAT(slashed.value("msg", ""), testing::HasSubstr("\"/\""));
}

TEST_F(SdkServicesTest, AnOrderFormIsTakenOnceAndOnlyAsSignedAndPriced) {
  // With orders on hold a form that is taken grants nothing, so the answers alone are tested here.
  Start(PayOrders::Hold);
  const int64_t order = Buy("ash");
  Form forged = ChannelForm("ash", order);
  // Changed after signing, so the signature no longer fits: 101.
  std::ranges::find(forged, "price", &Form::value_type::first)->second = "0.01";
  Form added = ChannelForm("ash", order);
  // The signature is right, but the form names the price twice. It is refused with 103 even though
  // both values are the same.
  added.emplace_back("price", "6");

  // 101 is for a signature that does not fit, 103 for a signed form that does not match a pending
  // order, and 102, further down, for an order whose form was taken before.
  const std::pair<Form, std::string> refusals[] = {
      {forged, "101"},
      {added, "103"},
      {ChannelForm("ash", order, {{"price", "0.01"}}), "103"},
      {ChannelForm("ash", order, {{"rechargeid", "2"}}), "103"},
      {ChannelForm("ash", order + 1), "103"},
      {ChannelForm("ash", order, {{"roleid", "1"}}), "103"},
  };
  // All the refusals come before the good form, which then shows that none of them used up the
  // order.
  for (const auto& [form, code] : refusals) EXPECT_EQ(Post("/order/channelordercreate", form)["errorcode"], code);

  // A value with "&" and "=" stays one value, and the signature holds over it as it was before escaping.
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm("ash", order))["errorcode"], "1");
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm("ash", order))["errorcode"], "102");
  EXPECT_EQ(Gems("ash"), 0) << "a held order stays pending";
}

TEST_F(SdkServicesTest, AnSdkAccountsOrderWaitsForItsFormAndIsSettledByTheStore) {
  Start(PayOrders::Settle);
  const std::string account = "3100_@7_@u1";
  const int64_t order = Buy(account, SignIn("u1"));
  // Even with orders set to settle, an SDK account's order grants nothing until its form arrives.
  EXPECT_EQ(Gems(account), 0);
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, order))["errorcode"], "1");
  EXPECT_EQ(Gems(account), 120);
  player->Settle();
  // The connected player learns of the grant by a push, and its value is the new total.
  EXPECT_EQ(player->Last<live::S2C_CurrencyChange>().currency_value(), 120);

  // An order whose form has not come when the role enters again belonged to the session before: it is closed.
  const int64_t abandoned = Buy(account, SignIn("u1"));
  const std::string token = SignIn("u1");
  // A second login of the same account; entering the game again is what closes the open order.
  player = std::make_unique<TestClient>(server->Ports().game, [this] { server->Poll(); });
  player->Enter(account, token);
  // The form is signed and priced correctly. It gets 103 because its order is no longer open.
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, abandoned))["errorcode"], "103");
  EXPECT_EQ(Gems(account), 120);
}

// A channel player tapping a gift three times made three signed orders, each taken and charged, one granted.
TEST_F(SdkServicesTest, AGiftSoldOnceTakesTheFormOfItsLatestOrderAlone) {
  Start(PayOrders::Settle);
  const std::string account = "3100_@7_@u1";
  // A gem pack first, so the count below starts from a settled purchase. Its order id is read from
  // the push again in the next statement.
  Buy(account, SignIn("u1"));
  ASSERT_EQ(Post("/order/channelordercreate",
                 ChannelForm(account, player->Last<live::S2C_PayOrderData>().orderid()))["errorcode"],
            "1");
  const int64_t gems = Gems(account);
  std::vector<int64_t> orders;
  for (int tap = 0; tap < 3; ++tap) {
    live::C2S_FirstGift_Buy buy;
    buy.set_giftid(simserver::small::kFirstGift);
    // Each tap is a new order with an id of its own, and none is paid before the next is made.
    player->Send(buy);
    player->Settle();
    orders.push_back(player->Last<live::S2C_PayOrderData>().orderid());
  }
  // The first order was replaced by the later taps, so its form is refused before anything is
  // granted.
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, orders[0]))["errorcode"], "103");
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, orders[2]))["errorcode"], "1");
  // The second order is refused as well after the last one has settled, so no order of the gift
  // outlives the sale.
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, orders[1]))["errorcode"], "103");
  // The gift's 100 gems have come once for three orders.
  EXPECT_EQ(Gems(account), gems + 100);

  // An order that an earlier run left open for the gift that is bought now is declined, not taken.
  server->WithRole(account, [&](simserver::SRolePlayer& role) {
    simserver::PayOrders(role).push_back({.OrderId = 5,
                                          .PayId = 1,
                                          .Kind = static_cast<int32_t>(PayKind::FirstGift),
                                          .ProductId = simserver::small::kFirstGift});
  });
  EXPECT_EQ(Post("/order/channelordercreate", ChannelForm(account, 5))["errorcode"], "103");
  int64_t total = 0;
  server->WithRole(account, [&](simserver::SRolePlayer& role) {
    // The declined order is removed from the list too, not left to be tried again.
    EXPECT_TRUE(simserver::PayOrders(role).empty());
    total = MonthRechargeCount(role);
  });
  // One 6 for the gem pack and one for the gift. The refused forms must not count as money spent.
  EXPECT_EQ(total, 6 + 6);
}

// The publisher's player pays on the publisher's page: the order service takes the signed order, and the payment made
// for it settles it, once. The publisher's order numbers never repeat, even after a restart.
TEST_F(SdkServicesTest, APublisherAccountsOrderIsSettledByItsPaymentOnce) {
  Start(PayOrders::Settle);
  std::string token = RegisterPublisherUser();
  const std::string account = "0_@0_@p1";
  int64_t order = Buy(account, token);
  // The game token goes in a header, so the headers are written out here. `token` is captured by
  // reference, so the same lambda works with the new token after the restart. The order's id
  // travels inside the escaped JSON of `attach`.
  const auto pay = [&](int64_t gameOrder, const std::string& price) {
    const std::string form = fmt::format("productId={}&payType=2&price={}&roleId={}&attach={}", kGemPack, price,
                                         player->roleId, Escape(Json{{"cpOrderId", std::to_string(gameOrder)}}.dump()));
    return Json::parse(Http("POST", "/api/game/order/createOrder",
                            fmt::format("game_token: {}\r\nContent-Length: {}\r\n\r\n{}", token, form.size(), form),
                            true));
  };
  // Reads `order` and `player` at the time of the call, so it serves the second order as well. The
  // fields differ from ChannelForm's, with "costrmb" in place of "price", but they are signed in
  // the same way.
  const auto offer = [&] {
    const std::string extends = Json{{"cpOrderId", std::to_string(order)}}.dump();
    const Form form = Signed({{"cporderid", std::to_string(order)},
                              {"serverid", "1"},
                              {"uid", account},
                              {"roleid", std::to_string(player->roleId)},
                              {"costrmb", "6"},
                              {"goodsname", "60 gems"},
                              {"goodsid", "1"},
                              {"createtime", "1704067200"},
                              {"channelid", "9"},
                              {"extendsinfo", extends},
                              {"gameid", "5100"},
                              {"bid", "game.emberwick.client"},
                              {"callbackurl", ""}},
                             {{"rolename", "Ash"},
                              {"rolelevel", "1"},
                              {"goodsproductid", ""},
                              {"exchangerealmoney", "6"},
                              {"runplatform", "LinuxPlayer"},
                              {"ver", "1.0"}});
    return Post("/order/createv2", form)["errorcode"];
  };
  // The order is real and the price right, yet it cannot be paid before the order service has its
  // form.
  EXPECT_EQ(pay(order, "6")["code"], 0) << "no order form taken yet";
  EXPECT_EQ(offer(), "1");
  EXPECT_EQ(Gems(account), 0) << "the form alone pays nothing";

  // Neither a wrong price nor an unknown order may use up the open order: the right payment after
  // them still goes through.
  EXPECT_EQ(pay(order, "0.01")["code"], 0);
  EXPECT_EQ(pay(order + 1, "6")["code"], 0);
  const Json paid = pay(order, "6");
  EXPECT_EQ(paid["code"], 1);
  EXPECT_EQ(Gems(account), 120);
  EXPECT_EQ(pay(order, "6")["code"], 0) << "paid already";
  EXPECT_EQ(Gems(account), 120);

  // The player goes first, since its callback polls the server.
  player.reset();
  server.reset();
  Start(PayOrders::Settle);
  const std::string body = "username=lantern7&password=wick-and-oil";
  // A login and not a registration: the publisher's user has to be found in the files of the
  // server before.
  token =
      Json::parse(Http("POST", "/api/game/login/login", fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body),
                       true))["result"]["game_token"];
  order = Buy(account, token);
  EXPECT_EQ(offer(), "1");
  const Json paidLater = pay(order, "6");
  EXPECT_EQ(paidLater["code"], 1);
  // `result` is the publisher's number for the payment. A count that began anew after the restart
  // would give the first one again.
  EXPECT_NE(paidLater["result"], paid["result"]);
}

// The parts are separated by "_@". A name with two parts fails, and so does one whose channel and
// sub-channel are empty.
TEST(SdkAccountNames, HaveThreeParts) {
  EXPECT_TRUE(IsSdkAccountName("3100_@7_@u1"));
  EXPECT_FALSE(IsSdkAccountName("ash"));
  EXPECT_FALSE(IsSdkAccountName("_@_@u1"));
  EXPECT_FALSE(IsSdkAccountName("a_@b"));
}

TEST(SdkForms, DecodeOnceAndRefuseRepeatsAndBrokenEscapes) {
  // The form is split at "&" and "=" before the values are decoded, so "%26%3D" puts both signs
  // into the value of b. "+" is a space, and an empty value is kept.
  EXPECT_EQ(DecodeForm("a=1&b=%26%3D+x&c="),
            (std::map<std::string, std::string>{{"a", "1"}, {"b", "&= x"}, {"c", ""}}));
  // "%25" becomes "%" and the "41" after it stays text. Decoding twice would give "A".
  EXPECT_EQ(DecodeForm("a=%2541"), (std::map<std::string, std::string>{{"a", "%41"}}));
  // The whole form is refused, rather than one of the two values being picked.
  EXPECT_EQ(DecodeForm("a=1&a=2"), std::nullopt);
  // An escape needs two hex digits, and this one ends after the first.
  EXPECT_EQ(DecodeForm("a=%4"), std::nullopt);
}

}  // namespace
}  // namespace emberwick::localserver

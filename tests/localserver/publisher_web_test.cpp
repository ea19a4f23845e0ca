/*
 * Tests the publisher's web interface of the loopback server, from its form and identity number
 * parsing to whole HTTP requests. The PublisherOrders fixture posts a form and returns the parsed
 * reply, where code 1 is a success and 0 a refusal. A token from a registration or a login is
 * carried into later requests, and each new login replaces it. Several tests then look behind the
 * replies, at a role's gems, at the files in the data folder or at what is left after a restart.
 * One test runs a server of its own to see that slow hashing does not block the loop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "localserver/publisher_web.h"
#include "localserver/server_fixture.h"
#include "protocol/live/login.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using PublisherWebTest = ServerTest;

TEST(PublisherWeb, FormValuesAreDecodedOnce) {
  // A bare plus is a space while %2B is a real plus, and an encoded & or = stays inside its value
  // instead of splitting the form. A name without an equals sign is left out, but one with an
  // empty value is kept.
  const auto form = ReadForm("token=ab%2Bc+d&attach=x%26y%3D1&empty=&bare");
  EXPECT_EQ(form.at("token"), "ab+c d");
  EXPECT_EQ(form.at("attach"), "x&y=1");
  EXPECT_EQ(form.at("empty"), "");
  EXPECT_FALSE(form.contains("bare"));
  // "%2526" is a percent sign followed by "26", not an ampersand.
  EXPECT_EQ(ReadForm("a=%2526").at("a"), "%26");
}

TEST(PublisherWeb, IdentityNumbersNeedTheirCheckDigit) {
  // The birth date is in characters 7 to 14, and the last character checks the 17 before it. Their
  // weighted sum is 167 here, 167 mod 11 is 2, and that remainder is written as X. The others fail
  // by a wrong check digit, a missing one and a letter among the digits.
  EXPECT_EQ(BirthDateOfIdNumber("11010519491231002X"), "19491231");
  EXPECT_EQ(BirthDateOfIdNumber("110105194912310021"), std::nullopt);
  EXPECT_EQ(BirthDateOfIdNumber("11010519491231002"), std::nullopt);
  EXPECT_EQ(BirthDateOfIdNumber("1101051949123100AX"), std::nullopt);
}

class PublisherOrders : public ServerTest {
 protected:
  // Sends one form over a connection of its own and reads until the server closes it. The path is
  // relative to /api/game, and an empty token leaves its header out altogether.
  nlohmann::json Post(std::string_view path, std::string_view body, const std::string& token = {}) {
    const auto client = Connect(server->Ports().http);
    const std::string header = token.empty() ? "" : "game_token: " + token + "\r\n";
    client->SendBytes(fmt::format("POST /api/game{} HTTP/1.1\r\nHost: x\r\n{}Content-Length: {}\r\n\r\n{}", path,
                                  header, body.size(), body));
    const std::string reply = client->ReadToEnd();
    // The body starts after the blank line that ends the headers, hence the 4 characters skipped.
    return nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4));
  }
  int64_t Gems(const std::string& account) {
    int64_t gems = 0;
    server->WithRole(account, [&](SRolePlayer& player) { gems = player.GetItemNumber(kGems); });
    return gems;
  }
};

// An order that passes these checks is settled by its payment, as the SDK services test shows.
TEST_F(PublisherOrders, TokensOpenTheGameAndOrdersNeedTheTablesPriceAndTheGamesOrder) {
  const nlohmann::json registered = Post("/login/register", "username=lantern7&password=wick-and-oil&pubcid=6");
  ASSERT_EQ(registered["code"], 1);
  const std::string first = registered["result"]["game_token"];
  EXPECT_EQ(first.size(), 64u);
  const nlohmann::json again = Post("/login/login", "username=lantern7&password=wick-and-oil");
  const std::string token = again["result"]["game_token"];
  // Each login makes a new token, and the one before stops working.
  EXPECT_NE(token, first);
  EXPECT_EQ(Post("/login/tokenLogin", "", first)["code"], 0);
  EXPECT_EQ(Post("/login/login", "username=lantern7&password=wrong")["code"], 0);

  // The game account of a publisher user is the prefix and the user's id; the first user
  // registered in a fresh folder is p1.
  const std::string account = std::string(kPublisherAccountPrefix) + "p1";
  const auto player = Connect();
  live::C2A_Login byPassword;
  // The game login takes neither the web password nor the token that the second login replaced.
  // The current token alone opens the account.
  byPassword.set_account(account);
  byPassword.set_password("wick-and-oil");
  EXPECT_NE(player->Call(byPassword).error(), 0);
  byPassword.set_password(first);
  EXPECT_NE(player->Call(byPassword).error(), 0);
  player->Enter(account, token);
  const int64_t before = Gems(account);

  // The doubled braces survive this first formatting as a single pair, which is filled with the
  // price in each request below.
  const std::string order =
      fmt::format("productId={}&payType=3&price={{}}&serverId=1&roleId={}", kGemPack, player->roleId);
  // The price must be the table's, which is 6 for this pack. At the right price the order is still
  // refused without a token, and with one because the role has no such order open in the game.
  EXPECT_EQ(Post("/order/createOrder", fmt::format(fmt::runtime(order), 1), token)["msg"], "商品价格不符");
  EXPECT_EQ(Post("/order/createOrder", fmt::format(fmt::runtime(order), 6))["code"], 0);
  EXPECT_EQ(Gems(account), before);
  // Right in price, but no game order of the role backs it.
  EXPECT_EQ(Post("/order/createOrder", fmt::format(fmt::runtime(order), 6), token)["msg"], "订单不存在");
  // Anything on its way to the player has arrived after this, so the unchanged gems are not merely
  // early.
  player->Settle();
  EXPECT_EQ(Gems(account), before);
  // The next role id belongs to no role of this user, so the token does not cover it.
  const std::string someoneElses =
      fmt::format("productId={}&payType=3&price=6&roleId={}", kGemPack, player->roleId + 1);
  EXPECT_EQ(Post("/order/createOrder", someoneElses, token)["code"], 0);
}

TEST_F(PublisherOrders, OneNameRegisteredTwiceAtOnceMakesOneAccount) {
  constexpr std::string_view kBody = "username=lantern7&password=wick-and-oil&pubcid=6";
  const std::string request =
      fmt::format("POST /api/game/login/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBody.size(), kBody);
  const auto first = Connect(server->Ports().http);
  const auto second = Connect(server->Ports().http);
  // Both requests are sent before either reply is read, so the second can arrive while the first
  // is still being handled.
  first->SendBytes(request);
  second->SendBytes(request);
  const std::string replies = first->ReadToEnd() + second->ReadToEnd();
  // A success has three opening braces, for the reply, its result and the user in it, and a
  // refusal has one. Together that is 4; two successes would make 6 and two refusals 2.
  EXPECT_EQ(std::ranges::count(std::string_view(replies), '{'), 4) << "two replies, one with a user" << replies;
  EXPECT_NE(replies.find("账号已存在"), std::string::npos);
  EXPECT_EQ(Post("/login/login", "username=lantern7&password=wick-and-oil")["code"], 1);
  EXPECT_EQ(Post("/login/login", "username=lantern7&password=wick-and-oi")["msg"], "账号或密码错误");
}

// On a clock that runs, as outside tests, a registration's password is hashed while the loop serves the others.
TEST(PublisherWebHashing, ASlowHashHoldsUpNoOtherConnection) {
  files::TemporaryFolder folder;
  Clock clock;
  // The slower Interactive strength is chosen so that the hash takes long enough for another
  // request to be served meanwhile.
  LocalServer server(
      simserver::small::Content(), clock,
      ServerSettings{
          .dataFolder = folder.Path(), .seed = 1, .passwordStrength = simserver::PasswordStrength::Interactive});
  constexpr std::string_view kBody = "username=lantern7&password=wick-and-oil&pubcid=6";
  // It only looks at its socket until it is let serve.
  bool mayServe = false;
  // While it waits, this client lets the server run only once mayServe is set. Until then the
  // server moves on just through the polling of the other client, which shows who was served
  // first.
  TestClient registering(server.Ports().http, [&] {
    if (mayServe) server.Poll();
  });
  registering.SendBytes(
      fmt::format("POST /api/game/login/register HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBody.size(), kBody));
  TestClient other(server.Ports().http, [&] { server.Poll(); });
  other.SendBytes("GET /routers HTTP/1.1\r\n\r\n");
  EXPECT_NE(other.ReadToEnd().find("Realms"), std::string::npos);
  EXPECT_FALSE(registering.HasArrived()) << "the hash is still under way";

  mayServe = true;
  // Waiting for this reply now drives the server, which finishes the registration with a token as
  // usual.
  const std::string reply = registering.ReadToEnd();
  EXPECT_NE(reply.find("\"game_token\""), std::string::npos) << reply;
}

TEST_F(PublisherOrders, TheOutsideSignInNeedsAnIdTokenOfTheKey) {
  // A made-up idToken is refused in the same way as a missing one.
  EXPECT_EQ(Post("/login/thirdLogin", "loginId=g-1&loginType=5&pubcid=6&idToken=g-1.99999999999.00")["code"], 0);
  EXPECT_EQ(Post("/login/thirdLogin", "loginId=g-1&loginType=5&pubcid=6")["code"], 0);
}

// The publisher's feedback is kept with its user, so it keeps the game's bounds.
TEST_F(PublisherOrders, FeedbackKeepsTheGamesBoundsOfSizeAndNumber) {
  const std::string token = Post("/login/register", "username=lantern7&password=wick-and-oil")["result"]["game_token"];
  // The two oversized entries are refused and not counted, since fifty more still fit after them.
  // The fifty-first is refused, and the list stays at fifty.
  EXPECT_EQ(Post("/game/addFeedback", "content=" + std::string(1001, 'x'), token)["code"], 0);
  EXPECT_EQ(Post("/game/addFeedback", "content=x&contact=" + std::string(101, 'c'), token)["code"], 0);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Post("/game/addFeedback", "content=Lantern", token)["code"], 1) << i;
  EXPECT_EQ(Post("/game/addFeedback", "content=Lantern", token)["msg"], "反馈已达50条上限");
  EXPECT_EQ(Post("/game/feedbackList", "", token)["result"].size(), 50u);
}

// A change that cannot be written is undone and answered as a refusal; the server serves on, and each user's records
// are written apart from the others'.
TEST_F(PublisherOrders, AChangeThatCannotBeWrittenIsUndone) {
  const std::string token = Post("/login/register", "username=lantern7&password=wick-and-oil")["result"]["game_token"];
  const std::string other = Post("/login/register", "username=ember9&password=wick-and-oil")["result"]["game_token"];
  const auto records = folder.Path() / "publisher";
  // Directories stand where the drafts of the first user's record and first feedback would be
  // written, so those writes fail. The directory inside each keeps it from being empty, and so
  // from being simply removed.
  for (const char* draft : {"p1.json.tmp", "p1/1.json.tmp"}) std::filesystem::create_directories(records / draft / "x");
  {
    const console::Capture log;
    // A token login would replace the token, but the new one cannot be saved. The old token has to
    // stay valid: the deletion below still succeeds with it, which shows that the change was
    // undone.
    EXPECT_EQ(Post("/login/tokenLogin", "", token)["code"], 0);
    EXPECT_EQ(Post("/game/realVerify", "realName=Li&idNo=11010519491231002X", token)["code"], 0);
    EXPECT_EQ(Post("/game/addFeedback", "content=Lantern", token)["code"], 0);
    EXPECT_EQ(Post("/game/deleteAccount", "", token)["code"], 1) << "forgetting writes nothing in the way";
  }
  // The second user's records are not blocked, so a login and a feedback entry go through as
  // usual.
  const std::string again = Post("/login/tokenLogin", "", other)["result"]["game_token"];
  EXPECT_EQ(Post("/game/addFeedback", "content=Ember", again)["code"], 1);
  std::filesystem::remove_all(records / "p1.json.tmp");
  std::filesystem::remove_all(records / "p1");
  // The paths are free again, so this refusal comes from the deletion and not from a failed write.
  EXPECT_EQ(Post("/login/login", "username=lantern7&password=wick-and-oil")["code"], 0) << "deleted";
  const std::string registered =
      Post("/login/register", "username=cinder3&password=wick-and-oil")["result"]["game_token"];
  // A user registered after the deletion starts with no feedback and inherits none of the deleted
  // user's.
  EXPECT_EQ(Post("/game/feedbackList", "", registered)["result"].size(), 0u);
  Restart();
  // The second user's entry was really written: it is there again after a restart.
  EXPECT_EQ(Post("/game/feedbackList", "", again)["result"].size(), 1u);
}

TEST_F(PublisherOrders, TheUsersOfAnEarlierBuildsOneFileStillLoad) {
  // The SHA-256 of the token "abc".
  const nlohmann::json earlier{{"nextUser", 4},
                               {"nextOrder", 1},
                               {"users",
                                {{{"id", "p3"},
                                  {"name", "lantern7"},
                                  {"passwordHash", ""},
                                  {"tokenHash", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                                  {"tokenExpiry", 4102444800},
                                  {"birthDate", ""},
                                  {"verified", false},
                                  {"feedback", {{{"content", "Old"}, {"contact", ""}, {"time", 1}}}}}}}};
  // The old layout kept the users inside publisher.json. The stored hash lets the test use "abc"
  // as the token, and the expiry lies in the year 2100.
  files::WriteAtomically(folder.Path() / "publisher.json", earlier.dump());
  Restart();
  // Loading moves the users out of the shared file, so its users entry is gone after the first
  // start.
  EXPECT_FALSE(nlohmann::json::parse(*files::Read(folder.Path() / "publisher.json")).contains("users"));
  EXPECT_EQ(Post("/game/addFeedback", "content=New", "abc")["code"], 1);
  // The second restart reads the users from their new place, so the old and the new feedback must
  // both be there, in order.
  Restart();
  const nlohmann::json list = Post("/game/feedbackList", "", "abc")["result"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["content"], "Old");
  EXPECT_EQ(list[1]["content"], "New");
  const std::string token = Post("/login/register", "username=ember9&password=wick-and-oil")["result"]["game_token"];
  // The counter of the old file is kept. It stood at 4, so the next user is p4 and no earlier id
  // is given twice.
  EXPECT_EQ(Post("/login/tokenLogin", "", token)["result"]["game_user"]["id"], "p4");
}

}  // namespace
}  // namespace emberwick::localserver

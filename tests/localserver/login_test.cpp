/*
 * Follows a player through real connections, from the account login through the realm and the gate
 * into the game, and checks what happens when a step goes wrong. The login hands out a key for the
 * realm, the realm answers with the game's address and a second key for the gate, and the role can
 * be entered after that. Later tests damage the saved files or make them impossible to write, then
 * check both the answer and what is left on disk. They restart the server before editing a saved
 * file, so that the next login has to read it.
 */
#include "protocol/live/login.h"
#include "engine/base/console.h"
#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "protocol/live/social.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using LoginTest = ServerTest;

live::C2A_Login Login(const std::string& account, const std::string& password) {
  live::C2A_Login login;
  login.set_account(account);
  login.set_password(password);
  return login;
}

// Returns the error code of the naming, 0 when the name was taken on.
int32_t Name(TestClient& client, const std::string& name) {
  live::C2S_ChangePlayerName request;
  request.set_rolename(name);
  return client.Call(request).error();
}

TEST_F(LoginTest, ANewPlayerIsToldEverythingUnasked) {
  const auto client = Connect();
  client->Enter("new");
  EXPECT_EQ(client->Last<live::S2C_EnterGame>().roledata().roleid(), client->roleId);
  EXPECT_EQ(client->Last<live::S2C_HeroData>().herolist_size(), 2);
  // ElementsAre fixes both order and number, so adding, dropping or moving a push of the entry
  // fails here.
  EXPECT_THAT(
      client->TakePushNames(),
      ElementsAre("S2C_EnterGame",
                  // The login day begins the first day and week of the goals, and counts.
                  "S2C_DailyGoalAllData", "S2C_DailyGoalProgressUpdate", "S2C_DailyGoalProgressUpdate",
                  "S2C_DailyGoalAllData", "S2C_DailyGoalProgressUpdate", "S2C_DailyGoalProgressUpdate", "S2C_HeroData",
                  "S2C_HeroGroupData", "S2C_Package_ItemInfo", "S2C_MainLevel", "S2C_CurrencyChange", "S2C_GuideData",
                  "S2C_RoleProperty", "S2C_QuestInit", "S2C_QuestAchievementInit", "S2C_GetSevenDayData", "S2C_MailAdd",
                  "S2C_MailAdd", "S2C_MailAdd", "S2C_CherishGiftData", "S2C_GetPassportData",
                  // The first tickets of the two dungeons that refill any.
                  "S2C_DailyCopyMapTicket", "S2C_DailyCopyMapTicket"));
  // The client sent a single entry request, so everything in the list above came without being
  // asked for.
  EXPECT_EQ(server->ReceivedCount("C2G_EnterGame"), 1);
  EXPECT_EQ(client->Call(Login("new", "wrong")).error(), ErrorCode::ERR_AccountPasswordError);
  // Account names become file names, and one that leads out of the folder is refused with a
  // different code from a wrong password.
  EXPECT_EQ(client->Call(Login("../new", "secret")).error(), ErrorCode::ERR_AccountOrPasswordError);
}

TEST_F(LoginTest, AKeyOpensOnlyItsOwnStepOnceAndNotForLong) {
  const auto client = Connect();
  live::C2R_Login realm;
  live::C2G_LoginGate gate;
  realm.set_logintoken(client->Call(Login("ash", "secret")).key());
  const auto route = client->Call(realm);
  EXPECT_EQ(route.address(), fmt::format("127.0.0.1:{}", server->Ports().game));
  // The realm used up the key on the first call, so the same key fails the second time.
  EXPECT_NE(client->Call(realm).error(), 0);

  gate.set_gateid(route.gateid());
  gate.set_key(route.key());
  EXPECT_EQ(client->Call(gate).error(), 0);
  // The gate's key is spent as well, and a new connection does not revive it.
  EXPECT_NE(Connect()->Call(gate).error(), 0);

  realm.set_logintoken(client->Call(Login("ash", "secret")).key());
  // This login key is fresh, but it belongs to the realm's step, so the gate must refuse it.
  gate.set_key(realm.logintoken());
  EXPECT_NE(client->Call(gate).error(), 0);
  // After 61 seconds the key has lapsed and no longer opens its own step either.
  clock.Step(61);
  EXPECT_NE(client->Call(realm).error(), 0);
}

TEST_F(LoginTest, NobodyReachesAnotherAccountsRole) {
  Enter();
  live::C2G_LoginRoleInfo list;
  list.set_accountid(ash->accountId);
  live::C2G_CreateRole create;
  create.set_accountid(ash->accountId);
  live::C2G_EnterGame enter;
  enter.set_roleid(ash->roleId);

  const auto other = Connect();
  // The first round comes from a connection that has not logged in, the second from one that
  // passed the gate for another account.
  for (const bool loggedIn : {false, true}) {
    if (loggedIn) other->PassGate("birch");
    EXPECT_GT(other->Call(list).error(), 200000);
    EXPECT_GT(other->Call(create).error(), 200000);
    EXPECT_GT(other->Call(enter).error(), 200000);
    // This request names no account or role; it fails because no role has been entered on the
    // connection.
    EXPECT_GT(other->Call(live::C2S_HeroEquipOneKeyCompose()).error(), 200000);
  }
  EXPECT_TRUE(other->pushes.empty());
  // The owner gets past the check that stopped the others and is refused for another reason: the
  // account already has its role.
  EXPECT_EQ(ash->Call(create).error(), ErrorCode::ERR_AccountRoleExist);
}

TEST_F(LoginTest, ASecondLoginClosesTheFirstAndKeepsItsProgress) {
  Enter();
  // Granted while the first connection is open. The second login has to show these 5, though the
  // test makes no save in between.
  server->Grant("ash", kEnergy, 5);
  const auto second = Connect();
  second->Enter("ash");
  ash->AwaitClose();
  // The notice must be the last push before the close, so the client can tell being replaced from
  // a lost connection.
  EXPECT_EQ(ash->TakePushNames().back(), "S2C_PlayerKickOffline");
  EXPECT_EQ(second->Last<live::S2C_CurrencyChange>().currency_value(), 5);
  EXPECT_EQ(Name(*second, "Ashen"), 0);
}

TEST_F(LoginTest, ABadFrameClosesThatConnectionAlone) {
  Enter();
  // The first two give their length because they contain zero bytes, at which a plain literal
  // would end. The others are whole frames that are wrong here: an unknown opcode, a broken body,
  // a server's message sent by a client, and a battle report before any login.
  const std::string frames[] = {
      std::string("\xff\xff\xff\x7f\0\0", 6),
      std::string("\x01\0\0\0\0\0", 6),
      protocol::EncodeFrame(9, ""),
      protocol::EncodeFrame(protocol::kOpcodeOf<live::C2A_Login>, "\x12\x7f"),
      protocol::EncodeFrame(live::S2C_EnterGame()),
      protocol::EncodeFrame(ask::Win(102)),
  };
  for (const std::string& frame : frames) {
    const auto client = Connect();
    // A valid Ping follows in the same write. Reading nothing up to the close shows that the
    // server stopped at the bad frame and did not answer the Ping.
    client->SendBytes(frame + protocol::EncodeFrame(live::Ping()));
    EXPECT_EQ(client->ReadToEnd(), "");
  }
  // The client goes away after 9 bytes of a longer frame, leaving the server with half a message.
  // The player already in the game must not notice.
  Connect()->SendBytes(protocol::EncodeFrame(Login("half", "secret")).substr(0, 9));
  EXPECT_NO_THROW(ash->Settle());
}

TEST_F(LoginTest, EveryRequestIsAnsweredOnceWithACodeThatReachesTheCaller) {
  Enter();
  // Walks the protocol's own table, so a request type added there is tested here without any
  // change. The messages are sent empty, which means that the rules must cope with unset fields.
  for (const protocol::MessageType& type : protocol::LiveTypes()) {
    if (!protocol::IsRequest(type.kind)) continue;
    ash->pushes.clear();
    ash->Send(*type.create());
    ash->Settle();
    // The reply is counted among the pushes because Send does not wait for it. A second message,
    // or none, fails the test.
    ASSERT_EQ(ash->pushes.size(), 1u) << type.name;
    const protocol::MessageType& reply = protocol::TypeOf(*ash->pushes[0]);
    EXPECT_EQ(reply.opcode, type.reply);
    // The treasure box's own codes go out as they are; its client reads them from the failed call.
    using testing::AnyOf, testing::Gt, testing::Matcher;
    // Codes between 0 and 200,000 are held not to reach the caller, apart from the box's three.
    const Matcher<int32_t> reaching = std::string_view(type.name).starts_with("C2S_ActiveTreasureBox")
                                          ? Matcher<int32_t>(AnyOf(0, 1001, 1002, 1003, Gt(200000)))
                                          : Matcher<int32_t>(AnyOf(0, Gt(200000)));
    EXPECT_THAT(reply.error(*ash->pushes[0]), reaching) << type.name;
  }
  EXPECT_EQ(ash->Call(live::C2A_RegisterAccount()).error(), kNoRuleYet);
}

TEST_F(LoginTest, ChatCommandsAreOffUnlessAskedFor) {
  Enter();
  live::C2S_Chat chat;
  chat.set_msg("#addcoin 5");
  ash->Send(chat);
  ash->Settle();
  // The command is taken as ordinary chat, so no gold is added.
  EXPECT_EQ(Held(kGold), 0);
}

TEST_F(LoginTest, Naming) {
  Enter({.name = "Taken"});
  // The name has to be known as taken after a restart, when it can come only from what was saved.
  Restart();
  const auto client = Connect();
  client->Enter("birch");
  // The rows run in order against one unnamed role, so the success must come just before the last
  // row, which then finds the role already named. Length is not a plain count of characters: three
  // Latin ones are too short, while two Chinese ones pass.
  const std::pair<const char*, int32_t> tries[] = {
      {"", ErrorCode::ERR_RoleNameInValid},
      {"two words", ErrorCode::ERR_RoleNameInValid},
      {"VeryRude", ErrorCode::ERR_RoleNameInValid},
      {"ab1", ErrorCode::ERR_RoleNameLength},
      {"一二三四五六七八九", ErrorCode::ERR_RoleNameLength},
      {"Taken", ErrorCode::ERR_RoleNameExist},
      {"灯火", 0},
      {"Again", SErrorCode::CreatePlayerAlreadyHave},
  };
  for (const auto& [name, error] : tries) EXPECT_EQ(Name(*client, name), error) << name;

  // This time the name was given since the restart, so names taken while the server runs are
  // checked too.
  const auto third = Connect();
  third->Enter("cedar");
  EXPECT_EQ(Name(*third, "灯火"), ErrorCode::ERR_RoleNameExist);
}

TEST_F(LoginTest, ADamagedEmptyOrMissingRoleFailsTheEntryWithALogLineAndIsNotOverwritten) {
  Enter();
  // The three cases are a file cut off in the middle, an empty one and, with no text, a missing
  // one.
  for (const std::optional<std::string>& text :
       {std::optional<std::string>("{\"RoleId\":"), std::optional<std::string>(""), std::optional<std::string>()}) {
    Restart();
    if (text) {
      files::Write(RoleFile(), *text);
    } else {
      std::filesystem::remove(RoleFile());
    }
    // A new capture in each round, so the error line found below belongs to this case.
    const console::Capture log;
    ash = Connect();
    ash->Enter("ash");
    EXPECT_EQ(ash->Last<live::S2C_EnterGame>().error(), SErrorCode::EnterGameFailed);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr(std::to_string(ash->roleId))));
    // Reading a missing file gives an empty optional, so the last round also checks that no new
    // file was made in its place.
    EXPECT_EQ(files::Read(RoleFile()), text);
  }
}

TEST_F(LoginTest, AnEmptyAccountFileIsReportedAndNeverReplaced) {
  Enter();
  Restart();
  const std::filesystem::path account = folder.Path() / "Account" / "ash.json";
  files::Write(account, "");
  const console::Capture log;
  const auto client = Connect();
  // The empty file must not be taken for a new account, which would accept any password. The login
  // fails with a general error instead.
  EXPECT_EQ(client->Call(Login("ash", "anything")).error(), ErrorCode::ERR_NetWorkError);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr(account.string())));
  EXPECT_EQ(files::Read(account), "");
  // There is still one role file, so the failed login did not create a second role.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(RoleFile().parent_path()), {}), 1);
}

TEST_F(LoginTest, AChangeThatCannotBeSavedIsNotReportedAsDone) {
  Enter();
  const std::filesystem::path roles = RoleFile().parent_path();
  // Moves the role folder away and puts a plain file under its name, so that saving a role fails
  // while the server runs.
  std::filesystem::rename(roles, folder.Path() / "away");
  files::Write(roles, "a file where the folder was");
  const console::Capture log;
  EXPECT_EQ(Name(*ash, "Ashen"), ErrorCode::ERR_NetWorkError);
  // The connection is closed as well, so the client cannot play on with a change that was not
  // saved.
  ash->AwaitClose();

  std::filesystem::remove(roles);
  std::filesystem::rename(folder.Path() / "away", roles);
  Enter();
  // A role that already had a name would be refused here, so success shows that the failed change
  // was dropped.
  EXPECT_EQ(Name(*ash, "Ashen"), 0);
}

TEST_F(LoginTest, AChangeThatCannotBeSavedIsNotReportedAsDoneWhenTheSameWritePassesTheGateAgain) {
  Enter();
  const auto other = Connect();
  live::C2R_Login realm;
  // The gate key is fetched on another connection while saving still works, ready to be sent along
  // with the naming.
  realm.set_logintoken(other->Call(Login("ash", "secret")).key());
  const auto route = other->Call(realm);
  const std::filesystem::path roles = RoleFile().parent_path();
  std::filesystem::rename(roles, folder.Path() / "away");
  files::Write(roles, "a file where the folder was");
  const console::Capture log;
  live::C2S_ChangePlayerName name;
  name.set_rpcid(77);
  name.set_rolename("Ashen");
  live::C2G_LoginGate gate;
  gate.set_rpcid(78);
  gate.set_key(route.key());
  gate.set_gateid(route.gateid());
  // Both frames go out in one write, so the gate request follows directly on the naming whose save
  // fails. Passing the gate again must not turn that failure into a success.
  ash->SendBytes(protocol::EncodeFrame(name) + protocol::EncodeFrame(gate));
  ash->AwaitClose();
  EXPECT_EQ(ash->Last<protocol::ReplyOf<live::C2S_ChangePlayerName>>().error(), ErrorCode::ERR_NetWorkError);
}

TEST_F(LoginTest, WebPages) {
  // Sends the request as raw text and reads until the server closes, so an answer that left the
  // connection open would not return.
  const auto get = [&](uint16_t port, std::string_view path) {
    const auto client = Connect(port);
    client->SendBytes(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", path));
    return client->ReadToEnd();
  };
  const ServerPorts ports = server->Ports();
  // The body is matched at the end of the answer, after the headers. The doubled braces are single
  // ones once formatted.
  EXPECT_THAT(get(ports.router, "/routers"),
              testing::EndsWith(fmt::format(R"({{"Realms":["127.0.0.1:{}"]}})", ports.game)));
  // The query after the question mark must not be taken as part of the file's name.
  EXPECT_THAT(get(ports.http, "/emberwick/version.json?638"), HasSubstr("\"VersionCode\":0"));
  for (const auto path : {"/game/user.html", "/game/privacy.html"}) {
    EXPECT_THAT(get(ports.http, path), HasSubstr("200 OK"));
  }
  EXPECT_THAT(get(ports.http, "/../Account/ash.json"), HasSubstr("404"));
}

}  // namespace
}  // namespace emberwick::localserver

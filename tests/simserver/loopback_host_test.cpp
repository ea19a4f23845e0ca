// The in-process server answering a client made of the game's own legacy half, over the real bridge.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "config/generated/constants.h"
#include "config/generated/items.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "protocol/legacy/card_pulls.h"
#include "protocol/legacy/guide.h"
#include "protocol/legacy/heroes.h"
#include "protocol/legacy/login.h"
#include "protocol/legacy/main_levels.h"
#include "protocol/legacy/quests.h"
#include "protocol/legacy/shops.h"
#include "protocol/legacy/social.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_bridge.h"
#include "protocol/loopback/message_creater.h"
#include "protocol/loopback/message_processer.h"
#include "simserver/loopback/server_app.h"
#include "simserver/player/role_player.h"
#include "simserver/quests/quest_manager.h"
#include "simserver/request_errors.h"
#include "simserver/small_content.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using protocol::kOpcodeOf;
using protocol::Message;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int32_t kBox = 1;  // Two ore an opening and 5 points; every third opening rolls the must drop.

// The small game with a treasure box and card pulls: a pull brings 2 shards and 10 points, and costs 10 gems, ten 90.
const ServerContent& HostContent() {
  // Filled on the first call and then shared by the servers of all tests, which is why it is
  // static. Chapter layouts being there is taken as the sign that the filling is done.
  static ServerContent content;
  if (!content.ChapterLayouts.empty()) return content;
  Fill(content);
  config::Tables& tables = content.Tables;

  // A table is set as a whole, so the constants already known are copied first; the two new rows
  // alone would push them out.
  const auto known = tables.TbConstDefine().DataList();
  std::vector<config::CfgConstDefine> constants(known.begin(), known.end());
  constants.emplace_back().Id = 1009;
  constants.back().ValueList = {10, 90};
  constants.emplace_back().Id = 1013;
  constants.back().ValueInt = 100;
  tables.Set(config::TbConstDefine(constants));
  config::CfgPullCardBase base;
  base.Id = base.Type = base.Num = base.DropId = 1;
  base.Point = 10;
  tables.Set(config::TbPullCardBase({base}));
  config::CfgPullCardDropGroup group;
  group.Id = 1;
  auto& picks = group.DropNumMust.emplace_back();
  picks.Time = picks.Weight = 1;
  group.DropItemMust = {config::CfgDropGroupWeight(kShard, 1, 2)};
  tables.Set(config::TbPullCardDropGroup({group}));
  config::CfgPullCardTarget target;
  target.Id = 1;
  // Far above what the tests reach: eleven pulls at 10 points make 110.
  target.NeedNum = 1000;
  tables.Set(config::TbPullCardTarget({target}));

  config::CfgActiveTreasureBox box;
  box.Id = kBox;
  box.OpenAddPoint = 5;
  box.OpenNeedItem = {kOre, 2};
  box.NormalDrop = 1;
  box.MustDrop = 2;
  box.OpenCountMustDrop = 3;
  tables.Set(config::TbActiveTreasureBox({box}));
  std::vector<config::CfgActiveTreasureBoxDrop> drops;
  // The two drops give different items, so the item in a reply tells which was rolled: gold for
  // the normal drop, hero experience for the must drop.
  for (const auto& [id, itemId] : {std::pair{1, kGold}, {2, kHeroExp}}) {
    config::CfgActiveTreasureBoxDrop& drop = drops.emplace_back();
    drop.Id = id;
    drop.DropNumMust = {{1, 1}};
    drop.DropItemMust = {{itemId, 1, 1}};
  }
  tables.Set(config::TbActiveTreasureBoxDrop(drops));
  config::CfgActiveTreasureBoxReward reward;  // 10 points for 3 wood, and the chain ends.
  reward.Id = 1;
  reward.NeedPoint = 10;
  reward.RewardItem = {kWood, 3};
  tables.Set(config::TbActiveTreasureBoxReward({reward}));
  return content;
}

// A client of the game's own legacy half: the bridge, its frame parser and its queue of received messages, with a
// builder table of the test's own for every reply and push of the set.
class LoopbackClient {
 public:
  // Hooks this client into the process-wide bridge and message handlers. A frame goes from the
  // bridge to the parser, waits as a message in the processer's queue, and reaches heard when that
  // queue is updated. The handlers are unowned and point at this object, so no update may run once
  // it is gone.
  LoopbackClient() : m_creater(HeardTable()) {
    for (const auto& [opcode, builder] : HeardTable()) {
      protocol::MessageProcessHandler::Instance().RegisterHandler(
          opcode, protocol::MessageHandler::Unowned([this](const Message& message) {
            // The message is lent for the length of the call, so a copy is kept: an empty one of
            // the same class, then filled from it.
            std::unique_ptr<Message> copy = protocol::TypeOf(message).create();
            copy->CheckTypeAndMergeFrom(message);
            heard.push_back(std::move(copy));
          }));
    }
    protocol::MessageBridge::Instance().SetClientHandler(
        protocol::MessageBridge::FrameHandler::Unowned([this](std::string_view frame) {
          const auto read = protocol::ReadLegacyFrame(frame);
          m_creater.ParseMessage(read->opcode, read->body);
        }));
  }

  // The prefixes S2C_ and R2C_ mark what a server sends to a client, so requests get no builder
  // here. It is static because the constructor needs it before the object is complete.
  static protocol::BuilderTable HeardTable() {
    protocol::BuilderTable table;
    for (const protocol::MessageType& type : protocol::LegacyTypes()) {
      if (type.name.starts_with("S2C_") || type.name.starts_with("R2C_")) {
        table[type.opcode] = std::make_shared<protocol::MessageBuilder>(type);
      }
    }
    return table;
  }

  void Send(const Message& message) {
    SendFrame(protocol::EncodeLegacyFrame(protocol::TypeOf(message).opcode, message));
  }
  // Takes the bytes as they are, so that a test can also send a frame that no encoder would make.
  void SendFrame(std::string frame) { protocol::MessageBridge::Instance().SendToServer(std::move(frame)); }

  // In order of arrival. Clearing it frees the messages, and with them whatever a reference from
  // Last or Ask points at.
  std::vector<std::unique_ptr<Message>> heard;

 private:
  protocol::MessageCreater m_creater;
};

class LoopbackHostTest : public testing::Test {
 protected:
  // The members are made before this body runs, so the first server is already set up when the
  // clock is put to 1 January 2024, 00:00 UTC.
  LoopbackHostTest() { clock.StartStepping(1'704'067'200'000, 8 * 3600); }
  // Runs before the members are destroyed, so the bridge and the handlers let go of the client
  // while it still exists.
  ~LoopbackHostTest() override { framework::TearDownSingletons(); }

  // Each server made here uses the same folder, so a later one finds the accounts and roles of
  // those before it. The seed is fixed to make the draws repeat. In an assignment to server the
  // new host is set up first and the old one freed after that.
  std::unique_ptr<ServerApp> NewServer(bool chatCommands = false) {
    auto made = std::make_unique<ServerApp>(HostContent(), clock,
                                            LoopbackSettings{.dataFolder = folder.Path(),
                                                             .seed = 1,
                                                             .passwordStrength = PasswordStrength::ForTests,
                                                             .chatCommands = chatCommands});
    made->Init();
    return made;
  }

  // Fixed steps of the bridge, each followed by the server's and the client's updates.
  void Run(int steps = 40) {
    for (int step = 0; step < steps; ++step) {
      // The order makes one round trip possible in a step: the bridge hands over the frames, the
      // server works on them, then the client reads its queue. The clock moves last, by 0.02
      // seconds, so the usual 40 steps are 0.8 seconds.
      protocol::MessageBridge::Instance().FixedUpdate();
      server->Update();
      protocol::MessageProcesser::Instance().Update();
      clock.Step(0.02);
      clock.BeginFrame();
    }
  }

  // The class names of what the client received since the last call.
  std::vector<std::string_view> Heard() {
    // Reading leaves the list as it is. Ask empties it before it sends, and a test that sends by
    // itself calls client.heard.clear() where a new count should begin.
    std::vector<std::string_view> names;
    for (const auto& message : client.heard) names.push_back(protocol::TypeOf(*message).name);
    return names;
  }
  template <class T>
  const T& Last() {
    // Searches from the newest message back, so of several pushes of one class the last one
    // counts. The type is compared first, which makes the cast valid.
    for (auto message = client.heard.rbegin(); message != client.heard.rend(); ++message) {
      if (protocol::TypeOf(**message).id == &typeid(T)) return static_cast<const T&>(**message);
    }
    throw std::logic_error("nothing of that class was heard");
  }
  template <class T>
  const T& Ask(const Message& request) {
    // Without this an earlier reply of the same class could pass for the answer. It also ends the
    // life of earlier replies, so a test that needs one after the next Ask keeps a copy.
    client.heard.clear();
    client.Send(request);
    Run();
    return Last<T>();
  }

  const legacy::R2C_Login& Login(const std::string& account, const std::string& password = "secret") {
    legacy::C2R_Login login;
    login.set_account(account);
    login.set_password(password);
    return Ask<legacy::R2C_Login>(login);
  }
  // Logs in and enters the account's first role; the role's id.
  int64_t Enter(const std::string& account) {
    // The id is copied out as a number here, because the Ask below frees the login reply.
    const int64_t roleId = Login(account).accountinfo().infos(0).roleid();
    legacy::C2S_EnterGame enter;
    enter.set_roleid(roleId);
    EXPECT_EQ(Ask<legacy::S2C_EnterGame>(enter).error(), 0);
    return roleId;
  }
  // The player of the login that finished last, looked up at each call. There must be one, so a
  // test logs in before it calls this.
  SRolePlayer& Me() { return *server->GetMyPlayer(); }

  files::TemporaryFolder folder;
  Clock clock;
  console::Capture log;
  LoopbackClient client;
  // Declared last because making it needs the folder and the clock; for the same reason it is
  // destroyed first.
  std::unique_ptr<ServerApp> server = NewServer();
};

TEST_F(LoopbackHostTest, TheFirstLoginMakesTheRoleAndThenTheAccountAndLaterOnesCheckThePassword) {
  // A copy and not a reference, as the logins below clear the list that holds the reply.
  const legacy::R2C_Login first = Login("ash");
  ASSERT_EQ(first.error(), 0);
  ASSERT_EQ(first.accountinfo().infos_size(), 1);
  const int64_t roleId = first.accountinfo().infos(0).roleid();
  const auto saves = folder.Path() / ServerApp::kSaveFolder;
  EXPECT_TRUE(std::filesystem::exists(saves / "Account" / "ash.json"));
  EXPECT_THAT(files::Read(saves / "Account" / "ash.json").value_or(""), HasSubstr(std::to_string(roleId)));
  EXPECT_EQ(server->GetMyPlayer()->Id(), roleId);

  EXPECT_EQ(Login("ash", "wrong").error(), SErrorCode::PasswordInValid);
  EXPECT_EQ(Login("ash", "").error(), SErrorCode::PasswordInValid);
  // The account's name becomes a file name, so an empty one and those with a path in them are
  // refused.
  for (const char* name : {"", "../ash", "a/b"}) EXPECT_EQ(Login(name).error(), SErrorCode::AccountNameInValid) << name;
  const legacy::R2C_Login again = Login("ash");
  EXPECT_EQ(again.error(), 0);
  EXPECT_EQ(again.accountinfo().accountid(), first.accountinfo().accountid());
  EXPECT_EQ(again.accountinfo().infos(0).roleid(), roleId);
  // A refused login is an ordinary answer and leaves nothing in the error log.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoopbackHostTest, EnteringItsOwnRoleTellsTheRoleInOrderAndAnotherAccountsRoleIsRefused) {
  const int64_t ashRole = Login("ash").accountinfo().infos(0).roleid();
  // The host now serves bea's account, so ash's role is somebody else's, although its id is valid.
  Login("bea");
  legacy::C2S_EnterGame enter;
  enter.set_roleid(ashRole);
  EXPECT_EQ(Ask<legacy::S2C_EnterGame>(enter).error(), SErrorCode::EnterGameFailed);
  EXPECT_THAT(Heard(), ElementsAre("S2C_EnterGame"));

  Login("ash");
  // The reference stays good for the checks below, since no further Ask comes before them.
  const legacy::S2C_EnterGame& entered = Ask<legacy::S2C_EnterGame>(enter);
  EXPECT_EQ(entered.error(), 0);
  EXPECT_EQ(entered.roledata().roleid(), ashRole);
  EXPECT_THAT(Heard(),
              ElementsAre("S2C_EnterGame", "S2C_HeroData", "S2C_HeroGroupData", "S2C_Package_ItemInfo", "S2C_QuestInit",
                          "S2C_QuestAchievementInit", "S2C_OfflineRewardData", "S2C_GuideData"));
  // The starting heroes are made on the first entry.
  EXPECT_EQ(Last<legacy::S2C_HeroData>().herolist_size(), 2);
  EXPECT_EQ(Last<legacy::S2C_QuestInit>().questlist_size(), 3);
}

TEST_F(LoopbackHostTest, ARequestWithoutAPlayerOrForAnUnknownHeroIsRefused) {
  legacy::C2S_HeroLevelUpgrade level;
  level.set_id(5);
  // Nobody has logged in, and that is answered before the hero is looked for: the same id 5 gets
  // another error once a role has entered.
  EXPECT_EQ(Ask<legacy::S2C_HeroLevelUpgrade>(level).error(), SErrorCode::EnterGameFailed);
  legacy::C2S_DailyLimitShopRefresh refresh;
  // The refresh has no reply class of its own; it is answered, even when refused, with the shop's
  // data.
  EXPECT_EQ(Ask<legacy::S2C_DailyLimitShopData>(refresh).error(), SErrorCode::EnterGameFailed);

  Enter("ash");
  EXPECT_EQ(Ask<legacy::S2C_HeroLevelUpgrade>(level).error(), kInvalidRequest);
  legacy::C2S_HeroStarLevelUpgrade star;
  star.set_id(5);
  EXPECT_EQ(Ask<legacy::S2C_HeroStarLevelUpgrade>(star).error(), kInvalidRequest);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoopbackHostTest, ABurstIsAnsweredInOrderAndABadFrameDropsOnlyItself) {
  Enter("ash");
  client.heard.clear();
  client.Send(legacy::C2S_DailyLimitShopData());
  client.Send(legacy::C2S_GetRechargeList());
  // The length is given to each string because the literals contain a zero byte, at which they
  // would otherwise end.
  client.SendFrame(std::string("\x06\0\x40\x75\xFF\xFF", 6));  // A chapter request whose body does not decode.
  client.SendFrame(std::string("\x63\0\x86\x75", 4));          // The pull data, whatever its length field says.
  client.SendFrame(std::string("\x04\0\x39\x30", 4));          // 12345, an opcode of no message.
  client.SendFrame(std::string("\x04\0\x92\x75", 4));          // 30098, which the server does not read.
  client.Send(legacy::C2S_GuideData());                        // Read, and never answered.
  client.Send(legacy::C2R_Registe());                          // The same.
  client.Send(legacy::C2S_OfflineRewardData());
  Run();
  // Nine frames went out and four are answered, in the order sent; the bad ones between them hold
  // up nothing.
  EXPECT_THAT(Heard(), ElementsAre("S2C_DailyLimitShopData", "S2C_GetRechargeList", "S2C_PullCardData",
                                   "S2C_OfflineRewardData"));
  // Two of the frames leave an error: the unknown opcode and the one that the server does not
  // read. The body that does not decode is dropped without one.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("not found type: 12345"), HasSubstr("未定义的类型30098")));
}

TEST_F(LoopbackHostTest, ALoginAnswersAnUpdateLaterAndTheRequestsBehindItMayBeAnsweredFirst) {
  const int64_t ashRole = Enter("ash");
  client.heard.clear();
  legacy::C2R_Login login;
  login.set_account("ash");
  login.set_password("secret");
  client.Send(login);
  Run(2);  // The request reached the server on the first step; a same-update answer would be here now.
  EXPECT_THAT(Heard(), IsEmpty());
  // The third step brings the answer: the login's file work is finished apart from the update that
  // read the request.
  Run(1);
  EXPECT_THAT(Heard(), ElementsAre("R2C_Login"));

  // A request right behind the login is answered first; a second login runs beside the first, each answered once.
  client.heard.clear();
  client.Send(login);
  client.Send(legacy::C2S_DailyLimitShopData());
  login.set_account("bea");
  client.Send(login);
  legacy::C2S_EnterGame enter;
  client.Send(enter);  // Reads after both logins: bea's account, which has no role 0.
  Run();
  // The shop's data overtakes both logins, while the entry waits for them. The assertion on the
  // names also makes the casts by position below valid.
  ASSERT_THAT(Heard(), ElementsAre("S2C_DailyLimitShopData", "R2C_Login", "R2C_Login", "S2C_EnterGame"));
  EXPECT_EQ(static_cast<const legacy::R2C_Login&>(*client.heard[1]).accountinfo().infos(0).roleid(), ashRole);
  const auto& bea = static_cast<const legacy::R2C_Login&>(*client.heard[2]);
  EXPECT_EQ(bea.error(), 0);
  EXPECT_EQ(bea.accountinfo().infos(0).roleid(), Me().Id());  // A new account's role plays at once.
  EXPECT_EQ(Last<legacy::S2C_EnterGame>().error(), SErrorCode::EnterGameFailed);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoopbackHostTest, AClientThatLeavesOrAHostThatStopsWhileALoginReadsLosesOnlyThatAnswer) {
  legacy::C2R_Login login;
  login.set_account("ash");
  login.set_password("secret");
  client.Send(login);
  Run(1);
  // The login is under way at this point. The account is still made and saved; the answer alone
  // has nowhere to go.
  protocol::MessageBridge::Instance().SetClientHandler(nullptr);  // The client is gone before the answer.
  Run();
  EXPECT_THAT(Heard(), IsEmpty());
  const auto accounts = folder.Path() / ServerApp::kSaveFolder / "Account";
  EXPECT_TRUE(std::filesystem::exists(accounts / "ash.json"));

  // Its constructor takes over the bridge's client side, which was empty since the handler was
  // removed.
  LoopbackClient again;  // A new one logs in to the account that the first made, and hears one answer.
  again.Send(login);
  Run();
  ASSERT_EQ(again.heard.size(), 1u);
  EXPECT_EQ(static_cast<const legacy::R2C_Login&>(*again.heard[0]).error(), 0);

  login.set_account("bea");
  again.Send(login);
  Run(1);
  server->Destroy();  // The host stops while bea's login reads: nobody is answered and nothing of it is kept.
  Run();
  // Still the one answer from before: stopping the host drops the read, and bea's account file is
  // not made either.
  EXPECT_EQ(again.heard.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(accounts / "bea.json"));

  again.Send(login);
  Run(1);
  server = NewServer();  // A host freed while a login reads, and a new one in its place.
  again.Send(login);
  Run();
  // Of bea's three logins one is answered, the last, which the new host read from start to end.
  ASSERT_EQ(again.heard.size(), 2u);
  EXPECT_EQ(static_cast<const legacy::R2C_Login&>(*again.heard[1]).error(), 0);
  EXPECT_TRUE(std::filesystem::exists(accounts / "bea.json"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoopbackHostTest, ALoginToADamagedAccountFileIsLoggedUnansweredAndTheFileKept) {
  const auto file = folder.Path() / ServerApp::kSaveFolder / "Account" / "ash.json";
  std::filesystem::create_directories(file.parent_path());
  // Written before any login, so the host meets the file as an existing account that it cannot
  // read.
  files::Write(file, "{not an account");
  legacy::C2R_Login login;
  login.set_account("ash");
  login.set_password("secret");
  client.Send(login);
  // Sent behind the failing login to show that the host goes on working after it.
  client.Send(legacy::C2S_GetRechargeList());
  Run();
  EXPECT_THAT(Heard(), ElementsAre("S2C_GetRechargeList"));  // Refused for want of a player, and still answered.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("ash")));
  // The damaged text is still there: the host did not take the name for a new account and write
  // over it.
  EXPECT_EQ(files::Read(file), "{not an account");
}

TEST_F(LoopbackHostTest, AFailingHandlerIsLoggedAndTheRequestsBehindItStillRun) {
  // A queue of the test's own, apart from the server's, so that it holds these three requests and
  // no others.
  ServerMessageProcess queue;
  std::vector<std::string> ran;
  int failures = 0;
  queue.NetErrorHandler = decltype(queue.NetErrorHandler)::Unowned([&](const std::exception&) { ++failures; });
  const auto builder = ServerMessageBuilder::ProcessergC2S_Chat::GetBuilder();
  for (const char* text : {"first", "boom", "last"}) {
    std::unique_ptr<ServerProcesser> processer = builder->Create();
    // Each processer gets the same handler, which fails for one of the texts. The exception must
    // stay inside the queue's update, or the third request would not run.
    processer->RegisterHandler(protocol::MessageHandler::Unowned([&](const Message& message) {
      const std::string& said = static_cast<const legacy::C2S_Chat&>(message).msg();
      if (said == "boom") throw std::runtime_error("no chat today");
      ran.push_back(said);
    }));
    legacy::C2S_Chat chat;
    chat.set_msg(text);
    // Creating also decodes the body, here from the bare message without a frame around it.
    ASSERT_TRUE(processer->Create(chat.SerializeAsString()));
    queue.AddMessage(std::move(processer));
  }
  // A single update works through the whole queue, the failed request included, as the count of 0
  // shows below.
  queue.Update();
  EXPECT_THAT(ran, ElementsAre("first", "last"));
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(
      log.Errors(),
      ElementsAre(HasSubstr("msgtype = ServerMessageBuilder::ProcessergC2S_Chat    错误内容  ：  no chat today")));
  EXPECT_EQ(queue.Count(), 0u);
  // The two that ran went back to the pool, their handlers cleared; the failed one did not.
  ASSERT_EQ(builder->Pooled(), 2u);
  const std::unique_ptr<ServerProcesser> reused = builder->Create();
  EXPECT_EQ(builder->Pooled(), 1u);
  ASSERT_TRUE(reused->Create(""));
  // With the old handler still in place this would add an empty text to the list.
  reused->Process();
  EXPECT_THAT(ran, ElementsAre("first", "last"));
}

TEST_F(LoopbackHostTest, ARoleIsNamedOnceWithTwoToEightIdeographsOrCapitalAs) {
  // The refusals are, in turn, letters other than A, one ideograph, nine of them, a space between
  // two, and no text at all.
  const struct {
    const char* name;
    int32_t error;
  } cases[] = {
      {"AB", SErrorCode::CreatePlayerNameInValid},
      {"火", SErrorCode::CreatePlayerNameInValid},
      {"火山口火山口火山口", SErrorCode::CreatePlayerNameInValid},
      {"火 山", SErrorCode::CreatePlayerNameInValid},
      {"", SErrorCode::CreatePlayerNameInValid},
      {"AA", 0},
  };
  for (const auto& [name, error] : cases) {
    server = NewServer();
    // The account is named after the expected error, so the refused names share one whose role
    // stays without a name, and AA gets one of its own.
    Enter(fmt::format("named{}", error));
    legacy::C2S_CreatePlayer create;
    create.set_rolename(name);
    const legacy::S2C_CreatePlayer& reply = Ask<legacy::S2C_CreatePlayer>(create);
    EXPECT_EQ(reply.error(), error) << name;
    EXPECT_EQ(Me().Name(), error ? "" : name) << name;
  }
  // The server still plays the role that was just named AA, so even a valid name comes too late.
  // On the fresh account the same request goes through.
  legacy::C2S_CreatePlayer create;
  create.set_rolename("火山口");
  EXPECT_EQ(Ask<legacy::S2C_CreatePlayer>(create).error(), SErrorCode::CreatePlayerAlreadyHave);
  server = NewServer();
  Enter("fresh");
  EXPECT_EQ(Ask<legacy::S2C_CreatePlayer>(create).error(), 0);
  EXPECT_EQ(Last<legacy::S2C_CreatePlayer>().rolename(), "火山口");
}

TEST_F(LoopbackHostTest, AnAnswerTooLongForAFrameIsLoggedAndTheRestOfItDropped) {
  Enter("ash");
  client.heard.clear();
  MessageHandler handler(server->Queue());
  legacy::S2C_GuideData tooLong;
  // The text alone is as long as the longest frame, so with its header the message cannot fit.
  tooLong.set_data(std::string(protocol::kMaxSentLegacyFrame, 'x'));
  Sends sends;
  // The short message in front is sent, the long one is logged, and the short one behind it is
  // given up: one chat arrives and not two.
  sends.push_back(std::make_unique<legacy::S2C_Chat>());
  sends.push_back(std::make_unique<legacy::S2C_GuideData>(tooLong));
  sends.push_back(std::make_unique<legacy::S2C_Chat>());
  handler.Send(sends);
  Run();
  EXPECT_THAT(Heard(), ElementsAre("S2C_Chat"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("too long")));
}

TEST_F(LoopbackHostTest, AFrameCarriesABodyOf4092BytesAndNoMore) {
  MessageHandler handler(server->Queue());
  legacy::S2C_GuideData body;
  body.set_data(std::string(4092 - 3, 'x'));  // A tag and a two-byte length before the text.
  // With the four bytes of length and opcode this makes a frame of 4096 bytes.
  ASSERT_EQ(body.ByteSizeLong(), 4092u);
  handler.Send(body);
  body.mutable_data()->push_back('x');
  // Sent by itself, a message that is too long throws to the caller; in a list of sends the same
  // case is logged instead.
  EXPECT_THROW(handler.Send(body), std::length_error);
  Run(3);
  ASSERT_THAT(Heard(), ElementsAre("S2C_GuideData"));
  EXPECT_EQ(Last<legacy::S2C_GuideData>().data().size(), 4092u - 3);
}

TEST_F(LoopbackHostTest, AHandlerGivenARequestOfAnotherClassDoesNothing) {
  // State, queue and handlers are made by hand here, so a handler can be called directly with a
  // message that no frame would bring to it.
  LoopbackState state(HostContent(), clock,
                      {.dataFolder = folder.Path(), .passwordStrength = PasswordStrength::ForTests});
  ServerMessageProcess queue;
  MessageHandler handler(queue);
  MessageProcess process(state, handler);
  process.Init();
  handler.GetHandler(kOpcodeOf<legacy::C2R_Login>)(legacy::C2S_Chat());
  handler.GetHandler(kOpcodeOf<legacy::C2S_HeroLevelUpgrade>)(legacy::C2S_Chat());
  handler.GetHandler(kOpcodeOf<legacy::C2S_EnterGame>)(legacy::C2S_Chat());
  // An answer sent by mistake would travel over the shared bridge and show up at the client.
  Run();
  EXPECT_THAT(Heard(), IsEmpty());
  // The login handler gave up before it began to read an account.
  EXPECT_EQ(state.reads.Waiting(), 0u);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("OnC2SLogin msg is null")));
}

TEST_F(LoopbackHostTest, ALevelUpPushesTheHeroBeforeItsReply) {
  Enter("ash");
  const int64_t heroId = Last<legacy::S2C_HeroData>().herolist(0).id();
  // Exactly the price of the first level: 100 gold, 50 experience and 2 ore, so the gold must end
  // at 0.
  Me().AddItem(kGold, 100, false);
  Me().AddItem(kHeroExp, 50, false);
  Me().AddItem(kOre, 2, false);
  legacy::C2S_HeroLevelUpgrade level;
  level.set_id(heroId);
  EXPECT_EQ(Ask<legacy::S2C_HeroLevelUpgrade>(level).error(), 0);
  // The items added above send pushes of their own, so the hero's push is looked for among them
  // and not the whole list compared.
  ASSERT_THAT(Heard(), testing::Contains("S2C_HeroInfo"));
  EXPECT_EQ(Heard().back(), "S2C_HeroLevelUpgrade");
  EXPECT_EQ(Last<legacy::S2C_HeroInfo>().level(), 2);
  EXPECT_EQ(Me().GetItemNumber(kGold), 0);
}

TEST_F(LoopbackHostTest, PullsOfOneAndTenArePaidInGems) {
  Enter("ash");
  // Enough for one pull at 10 and ten at 90, with nothing left for the refusal at the end.
  Me().AddRealMoney(100);
  legacy::C2S_PullCardGetPull pull;
  pull.set_count(1);
  EXPECT_EQ(Ask<legacy::S2C_PullCardGetPull>(pull).error(), 0);
  EXPECT_EQ(Last<legacy::S2C_PullCardGetPull>().rewarditemlist_size(), 1);
  pull.set_count(10);
  EXPECT_EQ(Ask<legacy::S2C_PullCardGetPull>(pull).error(), 0);
  EXPECT_EQ(Last<legacy::S2C_PullCardGetPull>().todaypullcount(), 11);
  EXPECT_EQ(Me().GetItemNumber(kGems), 0);
  // Eleven pulls of 2 shards each.
  EXPECT_EQ(Me().GetItemNumber(kShard), 22);
  EXPECT_EQ(Ask<legacy::S2C_PullCardGetPull>(pull).error(), SErrorCode::PullCardPriceNotEnough);
}

TEST_F(LoopbackHostTest, TheDailyShopSellsWhatItOffersAndTheSameRechargeIsCreditedEachTime) {
  Enter("ash");
  Me().AddRealMoney(10);
  legacy::C2S_DailyLimitShopBuyItem buy;
  buy.set_id(kOreForGems);
  EXPECT_EQ(Ask<legacy::S2C_DailyLimitShopBuyItem>(buy).error(), 0);
  EXPECT_EQ(Me().GetItemNumber(kOre), 1);
  // The first purchase leaves too few of the 10 gems for a second.
  EXPECT_EQ(Ask<legacy::S2C_DailyLimitShopBuyItem>(buy).error(), SErrorCode::DailyShopRealMoneyNotEnough);
  buy.set_id(kNotDaily);
  EXPECT_EQ(Ask<legacy::S2C_DailyLimitShopBuyItem>(buy).error(), SDailyLimitShop::kNotOnSale);

  legacy::C2S_RechargePayBuy recharge;
  recharge.set_rechargeid(kGemPack);
  Ask<legacy::S2C_RechargePayBuy>(recharge);
  // A recharge is answered twice, with the purchase and then with the list anew.
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"S2C_RechargePayBuy", "S2C_GetRechargeList"}));
  EXPECT_EQ(Heard().back(), "S2C_GetRechargeList");
  EXPECT_EQ(Me().GetItemNumber(kGems), 120);
  Ask<legacy::S2C_RechargePayBuy>(recharge);
  // The same pack is paid again, and adds 60 to the 120.
  EXPECT_EQ(Me().GetItemNumber(kGems), 180);
}

TEST_F(LoopbackHostTest, AThirdOpeningRollsTheMustDropAndItsPointsPayAReward) {
  Enter("ash");
  // Three openings at 2 ore each.
  Me().AddItem(kOre, 6, false);
  legacy::C2S_ActiveTreasureBoxOpenBox open;
  open.set_openid(kBox);
  open.set_opencount(3);
  const legacy::S2C_ActiveTreasureBoxOpenBox& opened = Ask<legacy::S2C_ActiveTreasureBoxOpenBox>(open);
  ASSERT_EQ(opened.error(), 0);
  ASSERT_EQ(opened.itemlist_size(), 3);
  // The first two openings roll the normal drop; the third reaches the count of 3 and gives hero
  // experience.
  EXPECT_EQ(opened.itemlist(2).itemid(), kHeroExp);
  // Three openings at 5 points make 15, enough for the reward that needs 10.
  EXPECT_EQ(TreasureBoxMgr(Me()).Point, 15);
  EXPECT_EQ(Last<legacy::S2C_ActiveTreasureBoxPointUpdate>().point(), 15);

  legacy::C2S_ActiveTreasureBoxPointReward reward;
  reward.set_rewardid(1);
  EXPECT_EQ(Ask<legacy::S2C_ActiveTreasureBoxPointReward>(reward).error(), 0);
  EXPECT_EQ(Me().GetItemNumber(kWood), 3);
}

TEST_F(LoopbackHostTest, KillsMoveOnlyTheCurrentRolesQuestsAndACompletedQuestOpensItsFollowUps) {
  const int64_t ashRole = Enter("ash");
  // From here bea's role is the current one, and the kills below must leave ash's quests alone.
  Enter("bea");
  client.heard.clear();
  server->OnKillMonster(kRat);
  server->OnKillMonster(kRat);
  server->OnKillMonster(999);  // No such monster.
  Run();
  // Both rats count, and the unknown monster adds nothing.
  EXPECT_EQ(Last<legacy::S2C_QuestProgressUpdate>().currentcount(), 2);
  server->OnFightComplete(1, 2, 0);  // A won level, told at once.
  Run();
  EXPECT_EQ(Last<legacy::S2C_MainLevelUpdate>().currentlevelid(), 2);

  // Accepting by config id; one without a row, or whose quest before it is not done, is refused without an answer.
  for (const int32_t refused : {777, kQuestBoss}) {
    legacy::C2S_QuestAccept accept;
    accept.set_questid(refused);
    client.heard.clear();
    client.Send(accept);
    Run();
    EXPECT_THAT(Heard(), IsEmpty()) << refused;
  }

  legacy::C2S_QuestComplete complete;
  complete.set_cfgid(kQuestKills);
  // The request names a quest by its config id and by the id of the role's own copy, which has to
  // be asked for.
  complete.set_id(QuestMgr(Me()).GetQuestData(kQuestKills)->Id);
  EXPECT_EQ(Ask<legacy::S2C_QuestComplete>(complete).error(), 0);
  // The quest's reward, the reply, then the achievement's progress and the follow-ups.
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"S2C_QuestComplete", "S2C_QuestAchievementProgressUpdate"}));
  // Kept in a variable because Heard returns a new list each time, and two positions can be
  // compared only within one list.
  const std::vector<std::string_view> names = Heard();
  EXPECT_LT(std::ranges::find(names, "S2C_QuestComplete"),
            std::ranges::find(names, "S2C_QuestAchievementProgressUpdate"));
  // Finishing the quest accepts the next ones without a request; their pushes are picked out by
  // class, in the order they came.
  std::vector<int32_t> accepted;
  for (const auto& message : client.heard) {
    if (const auto* accept = dynamic_cast<const legacy::S2C_QuestAccept*>(message.get())) {
      accepted.push_back(accept->cfgid());
    }
  }
  EXPECT_THAT(accepted, ElementsAre(kQuestBoss, kQuestAnyLevel));
  EXPECT_EQ(Me().GetItemNumber(kGold), 20 + kQuestKills);  // The level pays 20.

  // Back to the first role: none of the kills made as bea may appear in its quests.
  Login("ash");
  legacy::C2S_EnterGame enter;
  enter.set_roleid(ashRole);
  Ask<legacy::S2C_EnterGame>(enter);
  for (const auto& quest : Last<legacy::S2C_QuestInit>().questlist()) EXPECT_EQ(quest.count(), 0) << quest.cfgid();
}

TEST_F(LoopbackHostTest, GameMasterCommandsActOnlyWithTheChatCommandsSetting) {
  for (const bool allowed : {false, true}) {
    server = NewServer(allowed);
    // Both hosts use one folder, so each gets its own account and starts from 0 gold. The chat is
    // answered without an error either way.
    Enter(allowed ? "gm" : "plain");
    legacy::C2S_Chat chat;
    chat.set_msg("#addcoin 5");
    const legacy::S2C_Chat& reply = Ask<legacy::S2C_Chat>(chat);
    EXPECT_EQ(reply.error(), 0);
    EXPECT_EQ(Me().GetRoleData().GoldMoney, allowed ? 5 : 0) << allowed;
  }
}

TEST_F(LoopbackHostTest, PauseFocusAndDestroySaveAndANewHostOnTheSameFolderRestores) {
  const int64_t roleId = Enter("ash");
  const auto roleFile = folder.Path() / ServerApp::kSaveFolder / "RoleData" / fmt::format("{}.json", roleId);
  // Reads the gold from the role's file as text, so the check does not go through the code that
  // loads it. Without a file or the field it gives -1, which no expected value equals.
  const auto goldOnDisk = [&] {
    std::smatch gold;
    const std::string text = files::Read(roleFile).value_or("");
    return std::regex_search(text, gold, std::regex("\"GoldMoney\":(\\d+)")) ? std::stoi(gold[1]) : -1;
  };
  Run(1);  // The first update's save of every role.

  Me().AddGoldMoney(11);
  server->OnFocus(false);
  // Losing the focus writes nothing; the 11 gold reach the file when the focus comes back.
  EXPECT_EQ(goldOnDisk(), 0);
  server->OnFocus(true);
  EXPECT_EQ(goldOnDisk(), 11);
  Me().AddGoldMoney(11);
  server->Pause();
  EXPECT_EQ(goldOnDisk(), 22);
  Me().AddGoldMoney(11);
  // 5000 steps of 0.02 seconds, still short of the two minutes between saves; the 1500 below add
  // 30 and pass them.
  Run(5000);  // 100 seconds.
  EXPECT_EQ(goldOnDisk(), 22);
  Run(1500);  // Past two minutes.
  EXPECT_EQ(goldOnDisk(), 33);
  Me().AddGoldMoney(11);
  server->Destroy();
  // Stopping saves at once, without waiting for the interval. Each addition is 11, so the number
  // on disk tells which of them were saved.
  EXPECT_EQ(goldOnDisk(), 44);

  server = NewServer();
  EXPECT_EQ(Enter("ash"), roleId);
  EXPECT_EQ(Last<legacy::S2C_EnterGame>().roledata().goldmoney(), 44);
  EXPECT_EQ(Login("ash", "wrong").error(), SErrorCode::PasswordInValid);
}

}  // namespace
}  // namespace emberwick::simserver

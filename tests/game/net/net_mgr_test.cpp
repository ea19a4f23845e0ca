/*
 * Runs the client's network manager against a scripted server and checks what callers, push
 * handlers and the log get to see. Calls are coroutines that wait for a reply with their RpcId;
 * pushes go to the handler registered for their class. Both append to one list, so a test can
 * compare the order in which things happened. Nothing arrives until Run polls the server and steps
 * the world, which lets a test queue several events first. Legacy messages take another way,
 * through the message bridge.
 */
#include "game/net/net_mgr.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/core/events/event_controller.h"
#include "game/net/client_scene.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/legacy/login.h"
#include "protocol/live/heroes.h"
#include "protocol/live/login.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "protocol/loopback/message_bridge.h"
#include "support/scripted_server.h"
#include "support/world_test.h"

namespace emberwick::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LevelUp = live::C2S_HeroLevelUpgrade;

// Shared by free functions and coroutines that have no fixture at hand, and emptied by the
// fixture's constructor.
std::vector<std::string> heard;

void OnCurrency(const live::S2C_CurrencyChange& push) {
  // A negative amount stands for a handler that fails, to see whether the frames after it are
  // still handled.
  if (push.currency_value() < 0) throw std::runtime_error("bad push");
  heard.push_back("push " + std::to_string(push.currency_value()));
}

// Takes the id by value, since the coroutine goes on after its caller has moved on. A failed call
// arrives as an exception, a game error as an ordinary reply.
GameTask<> CallAndListen(int64_t id) {
  LevelUp request;
  request.set_id(id);
  try {
    const auto reply = co_await NetMgr::Instance().Call(request);
    heard.push_back(fmt::format("reply {} to {}", reply.error(), id));
  } catch (const RpcException& failure) {
    heard.push_back(fmt::format("failure {} of {}", failure.Error(), id));
  }
}

// One code fails a call and the other is a game error, so the tip of 200001 must not appear.
constexpr ErrorTip kFailureTips[] = {{1, "tip of 1"}, {200001, "tip of 200001"}};

GameTask<> CallOrReply(int64_t id) {
  LevelUp request;
  request.set_id(id);
  // With OnFailure the call does not throw: a failure gives an empty reply, which has to be tested
  // before use.
  const auto reply = co_await NetMgr::Instance().Call(request, OnFailure{kFailureTips});
  heard.push_back(reply ? fmt::format("reply {} to {}", reply->error(), id) : fmt::format("no reply to {}", id));
}

class NetMgrTest : public WorldTest {
 protected:
  NetMgrTest() { heard.clear(); }
  // This runs before the members are destroyed, so scene and server still exist while the
  // singletons go.
  ~NetMgrTest() override { framework::TearDownSingletons(); }

  static PushHandlers Handlers() {
    PushHandlers handlers;
    handlers.Add(OnCurrency);
    return handlers;
  }

  void Connect() {
    scene.SetGate(scene.Connect(server.Address()));
    scene.Gate()->SetErrorCallback(
        Delegate<void(int32_t)>::Unowned([](int32_t error) { heard.push_back("lost " + std::to_string(error)); }));
    Run();
  }

  // The server is polled before each frame of a sixtieth of a second, so Run(60) takes about 3600
  // rounds.
  void Run(double seconds = 0.1) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
      server.Poll();
      world.StepFrames();
    }
  }

  // The caller picks the RpcId, so replies can come out of order, twice or for a call that nobody
  // made.
  void Reply(int rpcId, int error = 0) {
    live::S2C_HeroLevelUpgrade reply;
    reply.set_rpcid(rpcId);
    reply.set_error(error);
    server.Push(reply);
  }

  void PushGold(int64_t value) {
    live::S2C_CurrencyChange push;
    push.set_currency_value(value);
    server.Push(push);
  }

  // Declared before the scene and so destroyed after it, which keeps the server there while the
  // client's side closes.
  ScriptedServer server;
  ClientScene scene{1, "Game", Handlers()};
  console::Capture log;
};

TEST_F(NetMgrTest, OnlyTransportCodesFailACall) {
  Connect();
  // The server returns the request's id as the error, so each id below tests one code. The line
  // lies between 200000, which fails the call, and 200001, which reaches the caller; -1 passes as
  // a reply too, while -2 fails.
  server.Answer<LevelUp>([](auto& request, auto& reply) { reply.set_error(static_cast<int>(request.id())); });
  for (const int error : {0, -1, 200001, 1, 200000, -2}) CallAndListen(error);
  Run();
  EXPECT_THAT(heard, ElementsAre("reply 0 to 0", "reply -1 to -1", "reply 200001 to 200001", "failure 1 of 1",
                                 "failure 200000 of 200000", "failure -2 of -2"));
}

// The failure's reply tells the player only what the table gives a failing code; a game error reaches the caller.
TEST_F(NetMgrTest, AFailedCallIsLoggedShowsItsCodesToastAndGivesNoReply) {
  const Object listener;
  framework::GameEventController::Instance().AddEvent(
      framework::EGameEventEnum::MessageSystemTip,
      {&listener, [](const std::string& tip, float) { heard.push_back(tip); }});
  Connect();
  server.Answer<LevelUp>([](auto& request, auto& reply) { reply.set_error(static_cast<int>(request.id())); });
  for (const int error : {0, 200001, 1, 2}) CallOrReply(error);
  Run();
  scene.CloseGate();
  // The gate is closed by now, so this call fails with 100210 without reaching the server.
  CallOrReply(3);
  // Toasts appear through the tips manager's Update, after the calls have ended, which puts the
  // tip last in the list. Code 2 has no entry in the table and shows none.
  for (int frame = 0; frame < 120; ++frame) {
    world.StepFrames();
    TipsSystemManager::Instance().Update();
  }
  EXPECT_THAT(heard, ElementsAre("reply 0 to 0", "reply 200001 to 200001", "no reply to 1", "no reply to 2",
                                 "no reply to 3", "tip of 1"));
  // A failure that the caller has declared to handle is logged on the normal channel and leaves
  // the error channel empty.
  EXPECT_THAT(log.Lines(console::Channel::Normal),
              ElementsAre(HasSubstr("Rpc error, request: C2S_HeroLevelUpgrade {Id: 1, RpcId: 3}"),
                          HasSubstr("Rpc error, request: C2S_HeroLevelUpgrade {Id: 2, RpcId: 4}"),
                          HasSubstr("No connection for C2S_HeroLevelUpgrade, error 100210")));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(NetMgrTest, AnRpcErrorShowsBothMessagesButNoPassword) {
  Connect();
  server.Answer<live::C2A_Login>([](auto&, auto& reply) { reply.set_error(110311); });
  live::C2A_Login request;
  request.set_password("hunter");
  // Without OnFailure the failure goes to the error channel, with request and response in full
  // except for the password.
  NetMgr::Instance().Call(request);
  Run();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Rpc error, request: C2A_Login {RpcId: 1, Password: ***} "
                                                  "response: A2C_Login {RpcId: 1, Error: 110311}")));
}

TEST_F(NetMgrTest, RepliesAndPushesKeepWireOrderThroughJunk) {
  Connect();
  CallAndListen(10);
  CallAndListen(20);
  // The calls got RpcIds 1 and 2 in order of sending, so this answers the call for 20 first.
  Reply(2);
  PushGold(-1);                                        // its handler throws
  Reply(99);                                           // nobody waits
  server.SendBytes(protocol::EncodeFrame(19999, ""));  // unknown
  server.Push(live::S2C_PlayerKickOffline());          // no handler
  PushGold(5);
  Reply(1);
  Run();
  EXPECT_THAT(heard, ElementsAre("reply 0 to 20", "push 5", "reply 0 to 10"));
  // The stray reply, the unknown opcode and the push without a handler log no error; only the
  // throwing handler does.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("bad push")));
}

TEST_F(NetMgrTest, AReplyOfAnotherClassFailsTheCall) {
  Connect();
  auto call = NetMgr::Instance().Call(live::C2S_HeroOpen());
  // The id fits the waiting call but the class does not, as this is a level-up reply to a
  // HeroOpen. The error stays in the task until Result rethrows it.
  Reply(1);
  Run();
  EXPECT_THROW(call.Result(), std::runtime_error);
}

TEST_F(NetMgrTest, WithoutAConnectionCallsFailNextFrameAndSendsThrowOnlyBeforeTheFirst) {
  CallAndListen(1);
  // The failure never comes from inside the call itself, so a caller is not resumed before it has
  // finished sending.
  EXPECT_TRUE(heard.empty());
  EXPECT_THROW(NetMgr::Instance().Send(LevelUp()), RpcException);
  Connect();
  CallAndListen(2);
  CallAndListen(3);
  // Closing the gate also fails the two calls still waiting, with the same code as a call made
  // afterwards.
  scene.CloseGate();
  CallAndListen(4);
  // Once there has been a connection, a send without one passes quietly instead of throwing.
  EXPECT_NO_THROW(NetMgr::Instance().Send(LevelUp()));
  Run();
  EXPECT_THAT(heard,
              ElementsAre("failure 100210 of 1", "failure 100210 of 2", "failure 100210 of 3", "failure 100210 of 4"));
}

TEST_F(NetMgrTest, APeerThatHangsUpOrTalksNonsenseIsReportedAfterItsLastWords) {
  const std::function<void()> endings[] = {
      [&] { server.HangUp(); },
      [&] { server.SendBytes("\xFF\xFF\xFF\xFF"); },
      [&] { server.SendBytes(protocol::EncodeFrame(protocol::kOpcodeOf<live::S2C_HeroOpen>, "\x08")); },
  };
  for (const auto& end : endings) {
    heard.clear();
    Connect();
    CallAndListen(1);
    Run();
    // Sent before the ending and read in the same Run: the push must still be delivered, then the
    // loss reported, then the waiting call failed.
    PushGold(7);
    end();
    Run();
    EXPECT_THAT(heard, ElementsAre("push 7", "lost 1111", "failure 1111 of 1"));
  }
}

TEST_F(NetMgrTest, PingsKeepAQuietConnectionOpenUntilTheServerFallsSilent) {
  server.Answer<live::Ping>();
  Connect();
  Run(60);
  server.Ignore<live::Ping>();
  // Silence is tolerated for 27 seconds and has ended the connection by 31, so the limit lies
  // between the two.
  Run(27);
  EXPECT_TRUE(heard.empty());
  Run(4);
  EXPECT_THAT(heard, ElementsAre("lost 110311"));
}

TEST_F(NetMgrTest, LegacyMessagesGoToTheBridge) {
  auto& bridge = protocol::MessageBridge::Instance();
  bridge.SetServerHandler(
      protocol::MessageBridge::FrameHandler::Unowned([](auto frame) { heard.emplace_back(frame); }));
  legacy::C2S_EnterGame request;
  request.set_roleid(7);
  // No connection is open here, yet Send does not throw, because the bridge takes the message.
  NetMgr::Instance().Send(request);
  bridge.FixedUpdate();
  // The length 6 counts the whole frame, then come the opcode 0x7535 with its low byte first and
  // field 1 with the value 7. The explicit size is needed because the string contains a zero byte.
  EXPECT_THAT(heard, ElementsAre(std::string("\x06\0\x35\x75\x08\x07", 6)));
}

// Who registers last must not decide which handler a push gets.
TEST(PushHandlers, RefuseASecondHandlerForOnePush) {
  PushHandlers handlers;
  handlers.Add(OnCurrency);
  // The clash shows up at registration, before any push has arrived.
  EXPECT_THROW(handlers.Add(OnCurrency), std::logic_error);
}

}  // namespace
}  // namespace emberwick::game

// What one slow, idle or hostile client can take from the others.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>

#include "engine/base/console.h"
#include "localserver/password_desk.h"
#include "localserver/server_fixture.h"
#include "protocol/live/login.h"
#include "protocol/live/session.h"
#include "protocol/live/shops.h"
#include "protocol/live/social.h"

namespace emberwick::localserver {
namespace {

class DefencesTest : public ServerTest {
 protected:
  // A second player in the game.
  std::unique_ptr<TestClient> EnterAs(const std::string& account) {
    server->CreateAccount(account, "secret");
    auto client = Connect();
    client->Enter(account);
    return client;
  }
};

live::C2A_Login Login(const std::string& account, const std::string& password) {
  live::C2A_Login login;
  login.set_account(account);
  login.set_password(password);
  return login;
}

live::C2A_Login Login(const std::string& account, const std::string& password, int32_t rpcId) {
  live::C2A_Login login = Login(account, password);
  login.set_rpcid(rpcId);
  return login;
}

// Many frames in one write, as a client that never waits for its answers sends them.
template <class Message>
std::string Burst(const Message& message, int count) {
  std::string frames;
  for (int number = 0; number < count; ++number) frames += protocol::EncodeFrame(message);
  return frames;
}

live::C2S_Chat ChatLine() {
  live::C2S_Chat chat;
  chat.set_channel_id(32);
  chat.set_msg("la");
  return chat;
}

// The first four bytes of a frame that claims the longest body.
const std::string kLongFrameStart("\x00\x00\x10\x00", 4);

TEST_F(DefencesTest, QuietOrHalfSentConnectionsCloseWhileAPlayerWhoPingsStays) {
  Enter();
  const auto mute = Connect();
  const auto slow = Connect();
  slow->SendBytes(kLongFrameStart.substr(0, 3));
  ash->Settle();
  for (int second = 0; second < 6; ++second) {
    clock.Step(1);
    slow->SendBytes(std::string(1, '\0'));
    ash->Settle();
  }
  EXPECT_EQ(mute->ReadToEnd(), "");
  EXPECT_EQ(slow->ReadToEnd(), "");
  ash->Settle();
}

TEST_F(DefencesTest, ConnectionsAndWhatTheyHoldAreCappedButANewLoginGetsIn) {
  Restart({.maxConnections = 4, .maxHeldBytes = 64 << 10});
  Enter();
  std::vector<std::unique_ptr<TestClient>> strangers;
  for (int number = 0; number < 3; ++number) {
    strangers.push_back(Connect());
    ash->Settle();
  }
  // The oldest stranger makes room, never the player.
  Connect()->PassGate("birch");
  EXPECT_EQ(strangers[0]->ReadToEnd(), "");

  // Together they hold more than allowed, so the one that holds more goes.
  strangers[1]->SendBytes(kLongFrameStart + std::string(40 << 10, 'x'));
  ash->Settle();
  strangers[2]->SendBytes(kLongFrameStart + std::string(30 << 10, 'x'));
  EXPECT_EQ(strangers[1]->ReadToEnd(), "");
  EXPECT_FALSE(strangers[2]->HasArrived());
  ash->Settle();

  const auto talkative = Connect();
  talkative->SendBytes(kLongFrameStart + std::string(65 << 10, 'x'));
  EXPECT_EQ(talkative->ReadToEnd(), "") << "a long frame before the gate";
}

TEST_F(DefencesTest, WithNoDescriptorLeftTheServerPausesAcceptingAndServesThoseInside) {
  Enter();
  const auto late = Connect();  // It waits in the queue until the server can take it.
  rlimit original{};
  getrlimit(RLIMIT_NOFILE, &original);
  rlimit lowered = original;
  lowered.rlim_cur = std::min<rlim_t>(original.rlim_cur, 1024);
  setrlimit(RLIMIT_NOFILE, &lowered);
  std::vector<int> fillers;
  for (int file; (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(file);
  {
    const console::Capture log;
    for (int turn = 0; turn < 10; ++turn) ash->Settle();
    EXPECT_EQ(log.Lines(console::Channel::Warning).size(), 1u) << "one failed accept, then a pause";
  }
  for (const int file : fillers) close(file);
  setrlimit(RLIMIT_NOFILE, &original);
  clock.Step(1);
  late->PassGate("birch");
}

TEST_F(DefencesTest, RepeatedFailuresForOneNameWaitWhileOthersAreServed) {
  server->CreateAccount("ash", "secret");
  const auto guesser = Connect();
  for (int guess = 0; guess < PasswordDesk::kFreeFailures; ++guess) {
    EXPECT_EQ(guesser->Call(Login("ash", "guess")).error(), ErrorCode::ERR_AccountPasswordError);
  }
  live::C2A_Login held = Login("ash", "guess");
  held.set_rpcid(1000);
  guesser->Send(held);
  Connect()->PassGate("birch");
  EXPECT_FALSE(guesser->HasArrived()) << "the guess waits a second";

  clock.Step(1);
  guesser->Settle();
  EXPECT_EQ(guesser->Last<live::A2C_Login>().error(), ErrorCode::ERR_AccountPasswordError);
  clock.Step(2);
  EXPECT_EQ(guesser->Call(Login("ash", "secret")).error(), 0);
  EXPECT_EQ(guesser->Call(Login("ash", "guess")).error(), ErrorCode::ERR_AccountPasswordError) << "answered at once";
}

TEST_F(DefencesTest, ALoginIsAnsweredWhilePlayersFloodTheChat) {
  Enter();
  const auto birch = EnterAs("birch");
  constexpr int kLines = 4000;
  ash->SendBytes(Burst(ChatLine(), kLines));
  birch->SendBytes(Burst(ChatLine(), kLines));
  EXPECT_EQ(Connect()->Call(Login("cedar", "secret")).error(), 0);
  EXPECT_LT(server->ReceivedCount("C2S_Chat"), kLines) << "the newcomer waited for the flood";
  ash->Settle();
  birch->Settle();
  EXPECT_EQ(server->ReceivedCount("C2S_Chat"), 2 * kLines);
}

TEST_F(DefencesTest, RequestsSentAllAtOnceAreServedInTurnsWithTheOthers) {
  Enter();
  const auto birch = EnterAs("birch");
  constexpr int kRefreshes = 600;
  birch->SendBytes(Burst(live::C2S_DailyLimitShopRefresh(), kRefreshes));
  EXPECT_EQ(ash->Call(live::Ping()).error(), 0);
  EXPECT_LT(server->ReceivedCount("C2S_DailyLimitShopRefresh"), kRefreshes / 2) << "the bystander waited for them all";
  birch->Settle();
  EXPECT_EQ(server->ReceivedCount("C2S_DailyLimitShopRefresh"), kRefreshes);
  int answered = 0;
  for (const auto& push : birch->pushes) answered += protocol::TypeOf(*push).name == "S2C_DailyLimitShopData";
  EXPECT_EQ(answered, kRefreshes) << "each is answered once, after its turn is saved";
}

TEST_F(DefencesTest, AConnectionThatTheServerOwesAnAnswerIsNeverIdle) {
  server->CreateAccount("ash", "secret");
  const auto guesser = Connect();
  for (int guess = 0; guess < PasswordDesk::kFreeFailures; ++guess) guesser->Call(Login("ash", "guess"));
  guesser->Send(Login("ash", "guess", 1000));
  guesser->Send(live::Ping());
  EXPECT_FALSE(guesser->HasArrived());
  // The wait is the server's own, however long it takes to come round: the server takes a turn in which the client
  // sends nothing.
  clock.Step(5);
  guesser->HasArrived();
  guesser->Settle();
  EXPECT_EQ(guesser->Last<live::A2C_Login>().error(), ErrorCode::ERR_AccountPasswordError);
  clock.Step(3);
  EXPECT_EQ(guesser->Call(live::Ping()).error(), 0) << "and the quiet counts from its answer";
  clock.Step(5);
  EXPECT_EQ(guesser->ReadToEnd(), "");
}

TEST_F(DefencesTest, TheOwnerGetsInWithinSecondsWhileSomebodyGuessesAtTheName) {
  server->CreateAccount("ash", "secret");
  std::vector<std::unique_ptr<TestClient>> guesses;
  int answeredAtOnce = 0;
  const auto guess = [&] {
    guesses.push_back(Connect());
    guesses.back()->Send(Login("ash", fmt::format("guess{}", guesses.size()), 1));
    answeredAtOnce += guesses.back()->HasArrived();
    clock.Step(0.5);
  };
  for (int second = 0; second < 10; ++second) guess(), guess();
  const auto owner = Connect();
  owner->Send(Login("ash", "secret", 1000));
  double waited = 0;
  while (!owner->HasArrived() && waited < 10) {
    guess();
    waited += 0.5;
  }
  EXPECT_LE(waited, PasswordDesk::kLongestWait + 0.5);
  owner->Settle();
  EXPECT_EQ(owner->Last<live::A2C_Login>().error(), 0);
  // Only a guess that comes just as its name's round opens may join it at once; the others wait for the next round.
  const double seconds = 0.5 * static_cast<double>(guesses.size());
  const int rounds = static_cast<int>(std::ceil(seconds / PasswordDesk::kLongestWait)) + 1;
  EXPECT_GE(answeredAtOnce, PasswordDesk::kFreeFailures);
  EXPECT_LE(answeredAtOnce, PasswordDesk::kFreeFailures + rounds) << "of " << guesses.size() << " guesses";
}

TEST_F(DefencesTest, ANewcomerOnItsWayThroughTheLoginOutranksSilentConnections) {
  Restart({.maxConnections = 4});
  Enter();
  server->CreateAccount("birch", "secret");
  const auto newcomer = Connect();
  live::C2R_Login realm;
  realm.set_logintoken(newcomer->Call(Login("birch", "secret")).key());
  std::vector<std::unique_ptr<TestClient>> silent;
  for (int number = 0; number < 2; ++number) silent.push_back(Connect());
  ash->Settle();
  clock.Step(3);
  ash->Settle();
  const auto route = newcomer->Call(realm);
  for (int number = 0; number < 2; ++number) {
    silent.push_back(Connect());
    ash->Settle();
  }
  EXPECT_EQ(silent[0]->ReadToEnd(), "");
  EXPECT_EQ(silent[1]->ReadToEnd(), "");
  live::C2G_LoginGate gate;
  gate.set_key(route.key());
  gate.set_gateid(route.gateid());
  EXPECT_EQ(newcomer->Call(gate).error(), 0);
}

// On a clock that runs, as outside tests: while one new account's password is hashed, others are asked for on
// connections that close at once. By the time the thread comes to them they have gone, and nothing is made for them.
using LoginsOfConnectionsThatHaveGone = RunningServerTest;

TEST_F(LoginsOfConnectionsThatHaveGone, AreNotWorkedOut) {
  const auto serve = [this] { server.Poll(); };
  const auto first = Connect(serve);
  first->Send(Login("first", "secret", 1000));
  constexpr int kGone = 6;
  for (int number = 0; number < kGone; ++number)
    Connect([] {})->Send(Login(fmt::format("made{}", number), "secret", 1));
  EXPECT_EQ(Connect(serve)->Call(Login("last", "secret")).error(), 0);
  first->Settle();
  EXPECT_EQ(first->Last<live::A2C_Login>().error(), 0);
  for (int number = 0; number < kGone; ++number) {
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Account" / fmt::format("made{}.json", number))) << number;
  }
}

// The same, while one place asks for many new accounts at once: the thread takes each place's work in turn, so the
// newcomer from elsewhere waits for one of them at most.
TEST_F(LoginsOfConnectionsThatHaveGone, NorDoesOnePlaceKeepAnotherWaiting) {
  std::vector<std::unique_ptr<TestClient>> crowd;
  constexpr int kCrowd = 6;
  for (int number = 0; number < kCrowd; ++number) {
    crowd.push_back(Connect([] {}, 2));
    crowd.back()->Send(Login(fmt::format("crowd{}", number), "secret", 1000));
  }
  EXPECT_EQ(Connect([this] { server.Poll(); })->Call(Login("newcomer", "secret")).error(), 0);
  int answered = 0;
  for (const auto& one : crowd) answered += one->HasArrived();
  EXPECT_LE(answered, 2);
}

TEST_F(DefencesTest, GuessesFromOnePlaceKeepNobodyFromAnotherWaiting) {
  server->CreateAccount("ash", "secret");
  const auto guesser = Connect();
  for (int guess = 0; guess < PasswordDesk::kFreeFailures; ++guess) guesser->Call(Login("ash", "guess"));
  guesser->Send(Login("ash", "guess", 1000));
  EXPECT_FALSE(guesser->HasArrived());
  EXPECT_EQ(Connect(0, 2)->Call(Login("ash", "secret")).error(), 0) << "the owner, elsewhere, is let in at once";
  EXPECT_FALSE(guesser->HasArrived()) << "and the guesser still waits";
  clock.Step(1);
  guesser->Settle();
  EXPECT_EQ(guesser->Last<live::A2C_Login>().error(), ErrorCode::ERR_AccountPasswordError);
}

TEST_F(DefencesTest, AFullGateTurnsNewcomersAwayButAnOwnerTakesItsOwnPlace) {
  Restart({.maxConnections = 3, .maxPlayers = 2});
  Enter();
  const auto birch = EnterAs("birch");
  server->CreateAccount("cedar", "secret");
  const auto cedar = Connect();
  EXPECT_THROW(cedar->PassGate("cedar"), std::runtime_error) << "no room is left past the gate";

  // Room before the gate is kept: the one that has not passed it makes room for the owner, whose other connection
  // goes.
  const auto again = Connect();
  again->Enter("ash");
  ash->AwaitClose();
  EXPECT_TRUE(std::ranges::any_of(
      ash->pushes, [](const auto& push) { return protocol::TypeOf(*push).name == "S2C_PlayerKickOffline"; }));
  const auto router = Connect(server->Ports().router);
  router->SendBytes("GET /routers HTTP/1.1\r\n\r\n");
  EXPECT_NE(router->ReadToEnd().find("Realms"), std::string::npos);
  EXPECT_EQ(birch->Call(live::Ping()).error(), 0);
}

// Answers 256 KiB for each byte it is sent, in its turns, and closes once all are answered.
class Answering final : public Peer {
 public:
  static constexpr size_t kAnswer = 256 << 10;
  explicit Answering(Link& link) : m_link(link) {}
  void OnBytes(std::string_view bytes) override { m_asked += bytes.size(); }
  bool TakeTurn(int budget) override {
    for (; m_asked > 0 && budget > 0; --m_asked, --budget) m_link.Send(std::string(kAnswer, 'a'));
    if (m_asked == 0) m_link.Close();
    return m_asked > 0;
  }
  bool HasBacklog() const override { return m_asked > 0; }
  size_t HeldBytes() const override { return m_asked; }

 private:
  Link& m_link;
  size_t m_asked = 0;
};

TEST(HeldBytes, AnswersWaitingToBeSentCountAgainstTheBound) {
  Clock clock;
  Sockets sockets(clock, {.maxHeldBytes = 1 << 20});
  const uint16_t port = sockets.Listen("127.0.0.1", 0, [](Link& link) { return std::make_unique<Answering>(link); });
  TestClient modest(port, [&] { sockets.Poll({}); });
  modest.SendBytes("?");
  EXPECT_EQ(modest.ReadToEnd().size(), Answering::kAnswer);
  TestClient greedy(port, [&] { sockets.Poll({}); });
  greedy.SendBytes(std::string(8, '?'));
  EXPECT_LT(greedy.ReadToEnd().size(), 8 * Answering::kAnswer) << "it held more than all may";
}

}  // namespace
}  // namespace emberwick::localserver

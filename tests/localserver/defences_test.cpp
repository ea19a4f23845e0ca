// What one slow, idle or hostile client can take from the others.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/console.h"
#include "localserver/password_desk.h"
#include "localserver/server_fixture.h"
#include "protocol/live/login.h"

namespace emberwick::localserver {
namespace {

using DefencesTest = ServerTest;

live::C2A_Login Login(const std::string& account, const std::string& password) {
  live::C2A_Login login;
  login.set_account(account);
  login.set_password(password);
  return login;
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

}  // namespace
}  // namespace emberwick::localserver

#include "platform/desktop/server_process.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/files.h"

namespace emberwick::platform {
namespace {

// The game takes the stop signal itself, to save and close; its server must not inherit that.
class ServerProcessTest : public testing::Test {
 protected:
  ServerProcessTest() {
    struct sigaction likeTheGame {};
    likeTheGame.sa_handler = [](int) {};
    sigaction(SIGTERM, &likeTheGame, &m_before);
  }
  ~ServerProcessTest() override { sigaction(SIGTERM, &m_before, nullptr); }

  files::TemporaryFolder folder;

 private:
  struct sigaction m_before {};
};

TEST_F(ServerProcessTest, StopsWhenAskedAtAnyMomentOfItsStart) {
  // Most of these stops reach the child before it has become the server.
  for (int attempt = 0; attempt < 10; ++attempt) {
    ServerProcess server(folder.Path() / "server");
    EXPECT_TRUE(server.Stop()) << "attempt " << attempt;
  }
  ServerProcess ready(folder.Path() / "server");
  EXPECT_GT(ready.WaitUntilReady().loginPort, 0);
  EXPECT_TRUE(ready.Stop());
  EXPECT_TRUE(ready.Stop()) << "a second stop has nothing left to do";
}

}  // namespace
}  // namespace emberwick::platform

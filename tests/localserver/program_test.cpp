// The emberwick-server program, as a process of its own.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "config/level_loot.h"
#include "config/table_set.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "localserver/test_client.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "protocol/live/social.h"

namespace emberwick::localserver {
namespace {

namespace fs = std::filesystem;

// Runs the server as a child process whose output and errors arrive through one pipe. The
// constructor returns once the first line is there, so a test can connect straight away, and the
// destructor kills a server that was not stopped.
class ServerProcess {
 public:
  ServerProcess(const fs::path& folder, const std::string& port = "0") {
    std::vector<std::string> words = {files::ProgramFolder() / "emberwick-server", "--quick-hashes", "--chat-commands"};
    words.insert(words.end(), {"--data", folder / "data", "--content", folder, "--server-files", folder / "server"});
    // Port 0 lets the system choose a free port, so servers do not collide. The one chosen for the
    // game is read from the first line below.
    words.insert(words.end(), {"--port", port, "--router-port", "0", "--http-port", "0"});
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, which must not change or go away until the
    // process is spawned. The list has to end with a null pointer.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends of the pipe out of the child; it gets just the copies made as
    // its output and error streams. A second server would otherwise inherit the first one's pipe
    // and keep it open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's writing end closed, reading meets the end of the file when the child
    // exits. If it stayed open, ReadLine would wait forever for a server that is gone.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start the server");
    m_output = fdopen(ends[0], "r");
    firstLine = ReadLine();
    // A server that fails to start prints another line, which does not match, and gamePort stays
    // 0.
    std::sscanf(firstLine.c_str(), "ready host=127.0.0.1 port=%hu", &gamePort);
  }

  ~ServerProcess() {
    // An id of 0 marks a process that was already waited for.
    if (m_id != 0) Stop(SIGKILL);
    std::fclose(m_output);
  }

  std::string ReadLine() {
    char line[512];
    // An empty string means the end of the output, since a line that was read keeps its line
    // break.
    return std::fgets(line, sizeof line, m_output) ? line : "";
  }

  // The exit status, or -1 when the signal ended it. Signal 0 only waits.
  int Stop(int signal) {
    kill(m_id, signal);
    int status = 0;
    // Waiting reaps the child and clears the id, so Stop may be called once per process: kill
    // takes an id of 0 for the caller's whole process group.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string firstLine;
  uint16_t gamePort = 0;

 private:
  pid_t m_id = 0;
  FILE* m_output = nullptr;
};

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    for (const auto& table : config::TablesInLoadOrder()) {
      // One zero byte per table and an empty loot object are enough content for the program to
      // start.
      files::Write(folder.Path() / "tables" / fmt::format("{}.bytes", table.address), std::string(1, '\0'));
    }
    files::Write(folder.Path() / "json" / fmt::format("{}.json", config::LevelLoot::kAddress), "{}");
  }

  // The gold that the server confirms.
  static int64_t AddCoins(TestClient& client, int count) {
    // The coins come by a chat command, which the --chat-commands switch allows. The value
    // returned is the role's new total, not the amount added.
    live::C2S_Chat chat;
    chat.set_msg(fmt::format("#addcoin {}", count));
    client.Send(chat);
    client.Settle();
    return client.Last<live::S2C_CurrencyChange>().currency_value();
  }

  files::TemporaryFolder folder;
};

TEST_F(ProgramTest, TwoHundredPlayAtOnceAndAreAllToldOfAShutdown) {
  ServerProcess server(folder.Path());
  // A list builds each client in place and does not move it when more are added.
  std::list<TestClient> clients;
  // As the game does, or the server would take them for gone.
  auto lastPing = std::chrono::steady_clock::now();
  const auto keepAlive = [&] {
    if (std::chrono::steady_clock::now() - lastPing < std::chrono::seconds(1)) return;
    lastPing = std::chrono::steady_clock::now();
    for (TestClient& client : clients) client.Send(live::Ping());
  };
  for (int number = 0; number < 200; ++number) {
    clients.emplace_back(server.gamePort).Enter(fmt::format("p{}", number));
    keepAlive();
  }
  int coins = 0;
  // The nth client asks for n coins, so a total that reached the wrong role would show.
  for (TestClient& client : clients) {
    ++coins;
    ASSERT_EQ(AddCoins(client, coins), coins);
    keepAlive();
  }

  // SIGTERM ends the server in order, with status 0, and the maintenance notice is the last push
  // before the connection closes.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  for (TestClient& client : clients) {
    client.AwaitClose();
    ASSERT_EQ(client.TakePushNames().back(), "S2C_ServerMaintenance");
  }
}

TEST_F(ProgramTest, APortInUseGivesOneLine) {
  const ServerProcess first(folder.Path());
  ServerProcess second(folder.Path(), std::to_string(first.gamePort));
  EXPECT_THAT(second.firstLine, testing::HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}", first.gamePort)));
  // The empty second line is the end of the output: the server printed its one line and left with
  // status 1.
  EXPECT_EQ(second.ReadLine(), "");
  EXPECT_EQ(second.Stop(0), 1);
}

TEST_F(ProgramTest, AKillAtAnyMomentLosesNothingThatWasConfirmed) {
  Random random(3);
  int64_t confirmed = 0;
  for (int life = 0; life < 12; ++life) {
    ServerProcess server(folder.Path());
    TestClient client(server.gamePort);
    client.Enter("ash");
    const int64_t saved = client.Last<live::S2C_EnterGame>().roledata().goldmoney();
    // If 57 was confirmed and the kill came while the next coin was being added, the next life
    // finds 57 or 58. Less than 57 would be a lost confirmation, more than 58 a coin from nowhere.
    ASSERT_THAT(saved - confirmed, testing::AnyOf(0, 1)) << "at most the change in flight may be there unconfirmed";
    confirmed = AddCoins(client, 1);

    // The delay, up to 40 milliseconds, is drawn on the test's own thread. The killer is declared
    // after the server and the client, so it is joined before either is destroyed.
    const std::jthread killer([&server, delay = random.Range(0, 40'000)] {
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
      server.Stop(SIGKILL);
    });
    try {
      // The loop has no end of its own; the exception from the broken connection leaves it.
      for (int newcomer = 0;; ++newcomer) {
        confirmed = AddCoins(client, 1);
        // Every other life also makes new roles, so that the kill can fall into the making of a
        // role as well as into a change of gold.
        if (life % 2 == 1) TestClient(server.gamePort).Enter(fmt::format("p{}-{}", life, newcomer));
      }
    } catch (const std::runtime_error&) {
      // The connection died with the server.
    }
  }

  // After twelve kills each .json file must still be whole JSON, so none may be left half written.
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "data")) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_TRUE(nlohmann::json::accept(*files::Read(entry.path()))) << entry.path();
  }
}

}  // namespace
}  // namespace emberwick::localserver

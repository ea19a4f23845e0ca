// A player in the game pings the local server while others try to wear it down: slow connections that never finish a
// frame, a run of wrong passwords, and frames of random bytes. Then, each on a server of its own, what players who are
// let in can do to the others: flood the chat, send thousands of requests at once, or make accounts by the dozen.
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/fresh_process.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "platform/desktop/server_process.h"
#include "protocol/frame.h"
#include "protocol/live/login.h"
#include "protocol/live/session.h"
#include "protocol/live/shops.h"
#include "protocol/live/social.h"

namespace emberwick::bench {
namespace {

constexpr int kSlowConnections = 400;
constexpr int kWrongPasswords = 20;
constexpr int kRandomFrames = 10'000;
constexpr int kRandomFramesPerConnection = 100;
constexpr int kPingIntervalMilliseconds = 20;
// Long enough for the slow connections to run into their time limit.
constexpr auto kSlowHold = std::chrono::seconds(7);

int Connect(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

// Reads until the server closes the connection, or gives up after a while.
void DrainUntilClosed(int socket, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  char bytes[16384];
  pollfd readable{.fd = socket, .events = POLLIN};
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&readable, 1, 50) > 0 && recv(socket, bytes, sizeof bytes, 0) <= 0) return;
  }
}

// What a call throws when its reply has not come within the player's patience.
struct OutOfPatience {};

// A plain blocking client that awaits each reply.
class Player {
 public:
  explicit Player(uint16_t port) : m_socket(Connect(port)) {
    if (m_socket < 0) throw std::runtime_error("cannot reach the server");
  }
  ~Player() { close(m_socket); }

  template <class Request>
  protocol::ReplyOf<Request> Call(Request request) {
    request.set_rpcid(++m_rpcId);
    SendAll(m_socket, protocol::EncodeFrame(request));
    for (;;) {
      while (const auto frame = m_frames.Next()) {
        auto message = protocol::Decode(protocol::Set::Live, frame->opcode, frame->body);
        if (message && protocol::TypeOf(*message).rpcId(*message) == m_rpcId) {
          return static_cast<protocol::ReplyOf<Request>&>(*message);
        }
      }
      char bytes[16384];
      const ssize_t got = recv(m_socket, bytes, sizeof bytes, 0);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) throw OutOfPatience();
      if (got <= 0) throw std::runtime_error("the server closed a player's connection");
      m_frames.Append({bytes, static_cast<size_t>(got)});
    }
  }

  // How long a call waits for a reply before it throws.
  void SetPatience(std::chrono::seconds patience) {
    const timeval wait{.tv_sec = static_cast<time_t>(patience.count()), .tv_usec = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }

  // Frames whose answers nobody awaits; what comes back is read and dropped on the next call.
  void SendRaw(std::string_view bytes) { SendAll(m_socket, bytes); }

  void Enter(const std::string& account, const std::string& password) {
    live::C2A_Login login;
    login.set_account(account);
    login.set_password(password);
    live::C2R_Login realm;
    realm.set_logintoken(Call(login).key());
    const auto route = Call(realm);
    live::C2G_LoginGate gate;
    gate.set_key(route.key());
    gate.set_gateid(route.gateid());
    live::C2G_LoginRoleInfo roles;
    roles.set_accountid(Call(gate).accountid());
    live::C2G_EnterGame enter;
    enter.set_roleid(Call(roles).roleinfo().at(0).roleid());
    if (Call(enter).error() != 0) throw std::runtime_error("the player did not get into the game");
  }

 private:
  int m_socket;
  protocol::FrameReader m_frames;
  int32_t m_rpcId = 0;
};

// Each claims a frame of the longest length, sends most of it as fast as the server takes it, and never the rest.
void HoldSlowConnections(uint16_t port) {
  const std::string start = std::string("\x00\x00\x10\x00", 4) + std::string(1'000'000, 's');
  std::vector<pollfd> sockets;
  std::vector<size_t> sent;
  for (int number = 0; number < kSlowConnections; ++number) {
    const int socket = Connect(port);
    if (socket < 0) continue;
    sockets.push_back({.fd = socket, .events = POLLOUT});
    sent.push_back(0);
  }
  for (const auto until = std::chrono::steady_clock::now() + kSlowHold; std::chrono::steady_clock::now() < until;) {
    if (poll(sockets.data(), sockets.size(), 50) <= 0) continue;
    for (size_t index = 0; index < sockets.size(); ++index) {
      pollfd& socket = sockets[index];
      if ((socket.revents & (POLLERR | POLLHUP)) != 0) socket.events = 0;
      if ((socket.revents & POLLOUT) == 0 || sent[index] == start.size()) continue;
      const ssize_t now =
          send(socket.fd, start.data() + sent[index], start.size() - sent[index], MSG_NOSIGNAL | MSG_DONTWAIT);
      if (now > 0) sent[index] += static_cast<size_t>(now);
      if (now < 0 || sent[index] == start.size()) socket.events = 0;
    }
  }
  for (const pollfd& socket : sockets) close(socket.fd);
}

void GuessPasswords(uint16_t port) {
  const int socket = Connect(port);
  std::string frames;
  for (int guess = 0; guess < kWrongPasswords; ++guess) {
    live::C2A_Login login;
    login.set_rpcid(guess + 1);
    login.set_account("victim");
    login.set_password("guess" + std::to_string(guess));
    frames += protocol::EncodeFrame(login);
  }
  SendAll(socket, frames);
  DrainUntilClosed(socket, std::chrono::seconds(10));
  close(socket);
}

void SendRandomFrames(uint16_t port) {
  Random random(7);
  for (int sent = 0; sent < kRandomFrames; sent += kRandomFramesPerConnection) {
    const int socket = Connect(port);
    if (socket < 0) continue;
    std::string frames;
    for (int frame = 0; frame < kRandomFramesPerConnection; ++frame) {
      std::string body(static_cast<size_t>(random.Range(0, 200)), '\0');
      for (char& byte : body) byte = static_cast<char>(random.Range(0, 256));
      frames += protocol::EncodeFrame(static_cast<protocol::Opcode>(random.Range(0, 65536)), body);
    }
    SendAll(socket, frames);
    DrainUntilClosed(socket, std::chrono::milliseconds(500));
    close(socket);
  }
}

// A server of its own, on a folder of its own.
struct FreshServer {
  const files::TemporaryFolder data;
  platform::ServerProcess process{data.Path()};
  const platform::ServerAddress address = process.WaitUntilReady();
  const uint16_t port = address.loginPort;
};

struct AttackFigures {
  double worstPingMilliseconds;
  double peakServerMegabytes;
};

AttackFigures RunAttack() {
  FreshServer server;
  const uint16_t port = server.port;
  Player bystander(port);
  bystander.Enter("bystander", "patience");
  Player(port).Enter("victim", "secret");

  std::atomic<int> running = 3;
  const auto attack = [&running](void (*work)(uint16_t), uint16_t port) {
    return std::jthread([&running, work, port] {
      work(port);
      --running;
    });
  };
  std::vector<std::jthread> attackers;
  attackers.push_back(attack(HoldSlowConnections, port));
  attackers.push_back(attack(GuessPasswords, port));
  attackers.push_back(attack(SendRandomFrames, port));

  double worst = 0;
  while (running > 0) {
    const Stopwatch ping;
    bystander.Call(live::Ping());
    worst = std::max(worst, ping.Milliseconds());
    std::this_thread::sleep_for(std::chrono::milliseconds(kPingIntervalMilliseconds));
  }
  attackers.clear();
  bystander.Call(live::Ping());
  server.process.Stop();

  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  constexpr double kKilobytesPerMegabyte = 1024;
  return {worst, static_cast<double>(children.ru_maxrss) / kKilobytesPerMegabyte};
}

// A player in the game who pings five times a second, as a bystander of what the others do.
class Bystander {
 public:
  explicit Bystander(uint16_t port) : m_player(port) {
    m_player.Enter("bystander", "patience");
    m_thread = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) {
        const Stopwatch ping;
        m_player.Call(live::Ping());
        m_worst = std::max(m_worst.load(), ping.Milliseconds());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    });
  }

  // The slowest round trip so far.
  double Stop() {
    m_thread.request_stop();
    m_thread.join();
    return m_worst;
  }

 private:
  Player m_player;
  std::atomic<double> m_worst = 0;
  std::jthread m_thread;
};

double MillisecondsToEnter(uint16_t port, const std::string& account, const std::string& password) {
  const Stopwatch login;
  Player(port).Enter(account, password);
  return login.Milliseconds();
}

// The time a login takes, or, when a reply keeps it waiting longer than `patience`, the time until it gave up: a
// flood can keep a login out for as long as it lasts.
double MillisecondsToEnterWithin(uint16_t port, const std::string& account, const std::string& password,
                                 std::chrono::seconds patience) {
  const Stopwatch login;
  try {
    Player player(port);
    player.SetPatience(patience);
    player.Enter(account, password);
  } catch (const OutOfPatience&) {
  }
  return login.Milliseconds();
}

// The slowest of newcomers who log in one after another.
double WorstNewcomerLogin(uint16_t port, int newcomers, std::chrono::seconds patience = std::chrono::seconds(60)) {
  double worst = 0;
  for (int newcomer = 0; newcomer < newcomers; ++newcomer) {
    worst = std::max(worst, MillisecondsToEnterWithin(port, "newcomer" + std::to_string(newcomer), "secret", patience));
  }
  return worst;
}

struct LoadFigures {
  double worstLoginMilliseconds = 0;
  double worstPingMilliseconds = 0;
};

constexpr int kNewcomers = 5;
constexpr int kLinesPerWrite = 200;

// Two players send chat lines without pause while newcomers log in one after another.
LoadFigures RunChatFlood() {
  FreshServer server;
  const uint16_t port = server.port;
  Bystander bystander(port);
  std::vector<std::jthread> flooders;
  for (const char* name : {"chatter1", "chatter2"}) {
    auto player = std::make_shared<Player>(port);
    player->Enter(name, "secret");
    flooders.emplace_back([player](std::stop_token stop) {
      live::C2S_Chat chat;
      chat.set_channel_id(32);
      chat.set_msg("la la la");
      std::string lines;
      for (int line = 0; line < kLinesPerWrite; ++line) lines += protocol::EncodeFrame(chat);
      while (!stop.stop_requested()) player->SendRaw(lines);
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  LoadFigures figures{.worstLoginMilliseconds = WorstNewcomerLogin(port, kNewcomers)};
  flooders.clear();
  figures.worstPingMilliseconds = bystander.Stop();
  server.process.Stop();
  return figures;
}

constexpr int kBurstRefreshes = 3000;

// One player writes thousands of free refreshes of the daily shop in one go, and then waits for them all.
LoadFigures RunBurst() {
  FreshServer server;
  const uint16_t port = server.port;
  Bystander bystander(port);
  Player burster(port);
  burster.Enter("burster", "secret");
  std::string refreshes;
  for (int refresh = 0; refresh < kBurstRefreshes; ++refresh) {
    refreshes += protocol::EncodeFrame(live::C2S_DailyLimitShopRefresh());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  burster.SendRaw(refreshes);
  burster.Call(live::Ping());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const LoadFigures figures{.worstPingMilliseconds = bystander.Stop()};
  server.process.Stop();
  return figures;
}

constexpr int kNewAccounts = 60;

// A player with an account logs in just after 60 new accounts have asked to be made, each by its own connection.
LoadFigures RunHashes() {
  FreshServer server;
  const uint16_t port = server.port;
  Player(port).Enter("regular", "secret");
  Bystander bystander(port);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::vector<int> sockets;
  for (int account = 0; account < kNewAccounts; ++account) {
    live::C2A_Login login;
    login.set_rpcid(1);
    login.set_account("made" + std::to_string(account));
    login.set_password("secret");
    sockets.push_back(Connect(port));
    SendAll(sockets.back(), protocol::EncodeFrame(login));
  }
  LoadFigures figures{.worstLoginMilliseconds = MillisecondsToEnter(port, "regular", "secret")};
  for (const int socket : sockets) close(socket);
  figures.worstPingMilliseconds = bystander.Stop();
  server.process.Stop();
  return figures;
}

// A web request whose answer nobody waits for: the connection closes as soon as it is sent.
void PostAndLeave(uint16_t port, std::string_view path, std::string_view body) {
  const int socket = Connect(port);
  if (socket < 0) return;
  SendAll(socket, fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body));
  close(socket);
}

void PostAndWait(uint16_t port, std::string_view path, std::string_view body) {
  const int socket = Connect(port);
  SendAll(socket, fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body));
  DrainUntilClosed(socket, std::chrono::seconds(10));
  close(socket);
}

constexpr int kFloodedUsers = 10;
constexpr int kWrongSignIns = 600;

// A player with an account logs in just after 600 wrong sign-ins of ten channel users have come to the web port, each
// on a connection that closed as soon as it was sent.
double RunSignInFlood() {
  FreshServer server;
  const uint16_t port = server.port;
  Player(port).Enter("regular", "secret");
  for (int user = 0; user < kFloodedUsers; ++user) {
    PostAndWait(server.address.httpPort, "/channel/signin", fmt::format("user=flooded{}&password=lantern", user));
  }
  for (int guess = 0; guess < kWrongSignIns; ++guess) {
    PostAndLeave(server.address.httpPort, "/channel/signin",
                 fmt::format("user=flooded{}&password=guess{}", guess % kFloodedUsers, guess));
  }
  const double milliseconds = MillisecondsToEnterWithin(port, "regular", "secret", std::chrono::seconds(60));
  server.process.Stop();
  return milliseconds;
}

constexpr int kAccountMakers = 4;

// A newcomer logs in while four clients ask for new accounts without pause, each on a connection that sends that one
// frame and closes.
double RunAccountFlood() {
  FreshServer server;
  const uint16_t port = server.port;
  std::vector<std::jthread> makers;
  for (int maker = 0; maker < kAccountMakers; ++maker) {
    makers.emplace_back([port, maker](std::stop_token stop) {
      for (int account = 0; !stop.stop_requested(); ++account) {
        live::C2A_Login login;
        login.set_rpcid(1);
        login.set_account(fmt::format("maker{}-{}", maker, account));
        login.set_password("secret");
        const int socket = Connect(port);
        if (socket < 0) continue;
        SendAll(socket, protocol::EncodeFrame(login));
        close(socket);
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double worst = WorstNewcomerLogin(port, 3, std::chrono::seconds(20));
  makers.clear();
  server.process.Stop();
  return worst;
}

}  // namespace

void MeasureAttack() {
  const auto runs = InFreshProcesses<AttackFigures>(1, RunAttack);
  Report("attack_bystander_ping_ms", runs[0].worstPingMilliseconds);
  Report("attack_server_rss_mb", runs[0].peakServerMegabytes);
}

void MeasureCrowding() {
  const LoadFigures flood = InFreshProcesses<LoadFigures>(1, RunChatFlood)[0];
  Report("login_under_chat_flood_ms", flood.worstLoginMilliseconds);
  Report("chat_flood_bystander_ping_ms", flood.worstPingMilliseconds);
  Report("bystander_under_burst_ms", InFreshProcesses<LoadFigures>(1, RunBurst)[0].worstPingMilliseconds);
  const LoadFigures hashes = InFreshProcesses<LoadFigures>(1, RunHashes)[0];
  Report("login_behind_hashes_ms", hashes.worstLoginMilliseconds);
  Report("hashes_bystander_ping_ms", hashes.worstPingMilliseconds);
  Report("login_under_signin_flood_ms", InFreshProcesses<double>(1, RunSignInFlood)[0]);
  Report("login_under_account_flood_ms", InFreshProcesses<double>(1, RunAccountFlood)[0]);
}

}  // namespace emberwick::bench

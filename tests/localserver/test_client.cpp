/*
 * Runs a blocking client on the caller's thread, which gives the server its turns by calling
 * `serve` whenever it waits. Bytes gather in `m_frames` until they make whole messages. AwaitReply
 * picks out the reply by its rpc id and puts what it reads before it into `pushes`. The login
 * steps are a chain of such calls, each using a key or id from an earlier reply.
 */
#include "localserver/test_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "protocol/live/login.h"
#include "protocol/live/session.h"

namespace emberwick::localserver {
namespace {

template <class Reply>
Reply Succeeded(Reply reply) {
  // Stops at the step that failed, with the reply in the error, before its empty fields reach the
  // next request.
  if (reply.error() != 0) throw std::runtime_error(protocol::Describe(reply));
  return reply;
}

}  // namespace

TestClient::TestClient(uint16_t port, std::function<void()> serve, int from)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_serve(std::move(serve)) {
  const int on = 1;
  // Small frames leave at once instead of waiting to be joined with later ones.
  setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {htonl((INADDR_LOOPBACK & ~0xFFu) | uint32_t(from))}};
  if (bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
    throw std::runtime_error("cannot take the source address");
  }
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // The system completes the connection for a listening socket, so this returns without the server
  // having a turn.
  if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect");
  }
}

TestClient::~TestClient() { close(m_socket); }

// With MSG_NOSIGNAL, a connection closed by the server does not raise SIGPIPE, which would end the
// whole test process.
void TestClient::SendBytes(std::string_view bytes) { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void TestClient::Settle() { Call(live::Ping()); }

bool TestClient::HasArrived() {
  m_serve();
  pollfd readable{.fd = m_socket, .events = POLLIN};
  // Bytes left from an earlier read count too, as poll no longer sees them. A closed connection
  // also polls as readable.
  return m_frames.BufferedBytes() > 0 || poll(&readable, 1, 0) > 0;
}

std::string TestClient::ReadToEnd() {
  std::string all;
  // Reads past `m_frames`, so bytes already buffered there are not in the result.
  for (std::string bytes; !(bytes = Receive()).empty();) all += bytes;
  return all;
}

void TestClient::AwaitClose() {
  // Appended behind what earlier reads left over, so a frame cut in two is joined before decoding.
  m_frames.Append(ReadToEnd());
  while (auto push = NextMessage()) pushes.push_back(std::move(push));
}

void TestClient::PassGate(const std::string& account, const std::string& password) {
  live::C2A_Login login;
  login.set_account(account);
  login.set_password(password);
  live::C2R_Login realm;
  realm.set_logintoken(Succeeded(Call(login)).key());
  const auto route = Succeeded(Call(realm));
  live::C2G_LoginGate gate;
  gate.set_key(route.key());
  gate.set_gateid(route.gateid());
  accountId = Succeeded(Call(gate)).accountid();
}

void TestClient::Enter(const std::string& account, const std::string& password) {
  PassGate(account, password);
  live::C2G_LoginRoleInfo list;
  list.set_accountid(accountId);
  live::C2G_EnterGame enter;
  // Enters the first role listed, so the account must already have one.
  enter.set_roleid(Succeeded(Call(list)).roleinfo().at(0).roleid());
  roleId = Succeeded(Call(enter)).myid();
  // Gathers the pushes that come behind the entry's reply.
  Settle();
}

std::vector<std::string_view> TestClient::TakePushNames() {
  std::vector<std::string_view> names;
  for (const auto& push : pushes) names.push_back(protocol::TypeOf(*push).name);
  // Last finds nothing older after this, so read a push's content before taking the names.
  pushes.clear();
  return names;
}

std::string TestClient::Receive() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  pollfd readable{.fd = m_socket, .events = POLLIN};
  do {
    if (std::chrono::steady_clock::now() > deadline) throw std::logic_error("the server is silent");
    // The server runs before each poll of 1 ms; in one process nothing would arrive otherwise.
    m_serve();
  } while (poll(&readable, 1, 1) <= 0);
  char bytes[16384];
  const ssize_t size = recv(m_socket, bytes, sizeof bytes, 0);
  // An error and an orderly close both give the empty string, which callers take as the end.
  return size > 0 ? std::string(bytes, size) : "";
}

std::unique_ptr<protocol::Message> TestClient::NextMessage() {
  const auto frame = m_frames.Next();
  return frame ? protocol::Decode(protocol::Set::Live, frame->opcode, frame->body) : nullptr;
}

std::unique_ptr<protocol::Message> TestClient::AwaitReply() {
  for (;;) {
    while (auto message = NextMessage()) {
      const protocol::MessageType& type = protocol::TypeOf(*message);
      // Messages behind the reply stay in `m_frames` until the next wait; Settle brings them into
      // `pushes`.
      if (type.rpcId(*message) == m_lastRpcId) return message;
      pushes.push_back(std::move(message));
    }
    const std::string bytes = Receive();
    if (bytes.empty()) throw std::runtime_error("the connection closed");
    m_frames.Append(bytes);
  }
}

}  // namespace emberwick::localserver

#include "engine/net/tcp_connection.h"

#include <gtest/gtest.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <string>
#include <thread>

namespace emberwick::engine {
namespace {

using asio::ip::tcp;

// A peer on loopback that takes one connection and reads what has arrived without waiting for more.
class TcpConnectionTest : public testing::Test {
 protected:
  TcpConnectionTest() : acceptor(context, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

  // Opens the connection and accepts it on the peer's side.
  void Open(TcpConnection& connection) {
    for (int i = 0; i < 1000 && connection.GetState() == TcpConnection::State::Connecting; ++i) {
      connection.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(connection.GetState(), TcpConnection::State::Open);
    acceptor.accept(peer);
    peer.non_blocking(true);
  }

  // What the peer receives: `count` bytes, or what came within a while. A loaded machine may deliver a loopback
  // write a little after the call that made it, so a look for nothing waits a little too.
  std::string Arrived(size_t count = 0) {
    std::string received;
    std::array<char, 256> chunk;
    const auto deadline = std::chrono::steady_clock::now() + (count > 0 ? std::chrono::seconds(5) : kSettle);
    while (std::chrono::steady_clock::now() < deadline && (count == 0 || received.size() < count)) {
      asio::error_code error;
      received.append(chunk.data(), peer.read_some(asio::buffer(chunk), error));
      if (error == asio::error::eof) break;
      if (error) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return received;
  }

  static constexpr auto kSettle = std::chrono::milliseconds(20);

  Endpoint Address() const { return {"127.0.0.1", acceptor.local_endpoint().port()}; }

  asio::io_context context;
  tcp::acceptor acceptor;
  tcp::socket peer{context};
};

TEST_F(TcpConnectionTest, SendsWaitForTheFlushAndLeaveTogetherInOrder) {
  TcpConnection connection(Address());
  connection.Send("early ");  // before the connection is open
  Open(connection);
  EXPECT_EQ(Arrived(6), "early ");  // the poll that found it open wrote it

  for (const char* part : {"one ", "two ", "three"}) connection.Send(part);
  EXPECT_EQ(Arrived(), "");
  connection.Flush();
  EXPECT_EQ(Arrived(13), "one two three");
  connection.Flush();
  EXPECT_EQ(Arrived(), "");

  connection.Send("last");
  connection.Poll();
  EXPECT_EQ(Arrived(4), "last");
}

TEST_F(TcpConnectionTest, ClosingWritesWhatWaits) {
  TcpConnection connection(Address());
  Open(connection);
  connection.Send("bye");
  connection.Close();
  EXPECT_EQ(Arrived(3), "bye");
}

}  // namespace
}  // namespace emberwick::engine

#include "engine/net/tcp_connection.h"

#include <gtest/gtest.h>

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

  // What the peer has received by now; loopback delivers a write before the call that made it returns.
  std::string Arrived() {
    std::string received;
    std::array<char, 256> chunk;
    asio::error_code error;
    while (!error) received.append(chunk.data(), peer.read_some(asio::buffer(chunk), error));
    return received;
  }

  Endpoint Address() const { return {"127.0.0.1", acceptor.local_endpoint().port()}; }

  asio::io_context context;
  tcp::acceptor acceptor;
  tcp::socket peer{context};
};

TEST_F(TcpConnectionTest, SendsWaitForTheFlushAndLeaveTogetherInOrder) {
  TcpConnection connection(Address());
  connection.Send("early ");  // before the connection is open
  Open(connection);
  EXPECT_EQ(Arrived(), "early ");  // the poll that found it open wrote it

  for (const char* part : {"one ", "two ", "three"}) connection.Send(part);
  EXPECT_EQ(Arrived(), "");
  connection.Flush();
  EXPECT_EQ(Arrived(), "one two three");
  connection.Flush();
  EXPECT_EQ(Arrived(), "");

  connection.Send("last");
  connection.Poll();
  EXPECT_EQ(Arrived(), "last");
}

TEST_F(TcpConnectionTest, ClosingWritesWhatWaits) {
  TcpConnection connection(Address());
  Open(connection);
  connection.Send("bye");
  connection.Close();
  EXPECT_EQ(Arrived(), "bye");
}

}  // namespace
}  // namespace emberwick::engine

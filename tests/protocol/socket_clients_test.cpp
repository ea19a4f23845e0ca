// The socket and web-socket clients of the legacy set, against listeners of the test's own on 127.0.0.1.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>
#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>

#include "engine/base/console.h"
#include "protocol/legacy/servers.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_processer.h"
#include "protocol/sockets/client_handle.h"
#include "protocol/sockets/socket_client_connection.h"
#include "protocol/sockets/system_hard_info.h"
#include "protocol/sockets/web_socket_client.h"

namespace emberwick::protocol {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using Response = legacy::M2C_TestResponse;

constexpr Opcode kResponse = kOpcodeOf<Response>;

Response Said(const std::string& text) {
  Response message;
  message.set_response(text);
  return message;
}

// Linux lists one directory per thread of the process here. Comparing the count before and after a
// block shows whether its threads were joined.
size_t ThreadCount() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

// Waits a bounded while for a condition that another thread makes true.
bool Eventually(const std::function<bool()>& condition) {
  // 300 tries of 10 ms make about three seconds. The check after the loop catches a condition that
  // came true during the last sleep.
  for (int tries = 0; tries < 300; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return condition();
}

// Listens on a port that the system picks, since port 0 is requested, so tests cannot collide over
// a fixed number. The context must be declared before the acceptor, which is built on it and must
// be destroyed first.
struct Listener {
  tcp::socket Accept() { return acceptor.accept(); }
  int32_t Port() const { return acceptor.local_endpoint().port(); }

  asio::io_context context;
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
};

// A port on which nothing listens any more.
int32_t DeadPort() { return Listener().Port(); }

// Blocks until all the bytes have arrived, and throws if the peer closes before that.
std::string ReadExactly(tcp::socket& socket, size_t count) {
  std::string bytes(count, '\0');
  asio::read(socket, asio::buffer(bytes));
  return bytes;
}

// Counts the connection's hooks and replaces the name lookup. The counters are atomic because one
// test runs the connection on a worker thread and reads them from its own.
class Counting : public SocketClientConnection {
 public:
  using SocketClientConnection::SocketClientConnection;
  std::atomic<int> fails = 0;
  std::atomic<int> suspends = 0;

 protected:
  void ConnectFail() override { ++fails; }
  void SocketSuspend() override { ++suspends; }
  // A made-up name with two addresses, of which only the last has a listener.
  std::vector<std::string> LookUp(const std::string& host) override {
    if (host == "two.test") return {"127.0.0.2", "127.0.0.1"};
    if (host == "reversed.test") return {"127.0.0.1", "127.0.0.2"};
    return SocketClientConnection::LookUp(host);
  }
};

class SocketClientsTest : public testing::Test {
 protected:
  SocketClientsTest() {
    std::signal(SIGPIPE, SIG_DFL);  // A write to a closed peer that raised the signal would end the test run.
    // The list needs no lock: handlers run inside the processer's Update, which the tests call on
    // their own thread.
    MessageProcessHandler::Instance().RegisterHandler(kResponse, MessageHandler::Unowned([this](const Message& m) {
                                                        heard.push_back(static_cast<const Response&>(m).response());
                                                      }));
  }
  ~SocketClientsTest() override { framework::TearDownSingletons(); }

  std::vector<std::string> heard;
  console::Capture log;
};

TEST_F(SocketClientsTest, TwoSendsGoOutBackToBackInOneStepAndFramesComeBackToTheQueue) {
  Listener listener;
  Counting connection(Finder::FindClassByID({kResponse}));
  connection.Init();
  ASSERT_TRUE(connection.Connect("127.0.0.1", listener.Port()));
  // The connect above can finish before this accept, because the system completes connections for
  // a listening socket by itself.
  tcp::socket peer = listener.Accept();

  connection.Send(Said("one"), kResponse);
  connection.Send(Said("two"), kResponse);
  const std::string both = EncodeLegacyFrame(kResponse, Said("one")) + EncodeLegacyFrame(kResponse, Said("two"));
  // Send only appends to the buffer. Nothing reaches the peer until Work writes the buffer out,
  // both frames in one go.
  EXPECT_EQ(connection.Waiting(), both);
  connection.Work();
  EXPECT_EQ(connection.Waiting(), "");
  EXPECT_EQ(ReadExactly(peer, both.size()), both);

  asio::write(peer, asio::buffer(EncodeLegacyFrame(kResponse, Said("back"))));
  // The bytes may take a few passes to arrive. Work reads and queues them, and Update then
  // delivers them to the handler, so both are needed in each try.
  EXPECT_TRUE(Eventually([&] {
    connection.Work();
    MessageProcesser::Instance().Update();
    return !heard.empty();
  }));
  EXPECT_THAT(heard, testing::ElementsAre("back"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SocketClientsTest, AFrameThatDoesNotFitIsRefusedWholeAndSendingUnconnectedQueuesNothing) {
  Listener listener;
  Counting connection;
  connection.Init();
  // Before any connect the message is dropped with a logged error. Kept in the buffer, it would go
  // out later to whichever server came first.
  connection.Send(Said("early"), kResponse);
  EXPECT_EQ(connection.Waiting(), "");
  EXPECT_THAT(log.Errors(), Contains("Connected is false"));

  ASSERT_TRUE(connection.Connect("127.0.0.1", listener.Port()));
  connection.Send(Said(std::string(15'000, 'x')), kResponse);
  const std::string kept = connection.Waiting();
  // The first frame of 15,000 characters fitted, so this shorter one fails only because of what is
  // already waiting. No part of it may stay behind, or the peer would lose its place in the
  // stream.
  EXPECT_THROW(connection.Send(Said(std::string(6'000, 'y')), kResponse), std::length_error);
  EXPECT_EQ(connection.Waiting(), kept);
}

// More than the parser can hold arrives before it works through any of it: the chunk that does not fit is dropped and
// the pass fails, and what was buffered is still read out, on the same connection.
TEST_F(SocketClientsTest, AFullParserDropsTheNewChunkKeepsWhatItHoldsAndTheConnection) {
  Listener listener;
  Counting connection(Finder::FindClassByID({kResponse}));
  connection.Init();
  ASSERT_TRUE(connection.Connect("127.0.0.1", listener.Port()));
  tcp::socket peer = listener.Accept();
  std::string flood;
  // Exceeds the parser's capacity by 40,000 bytes. Each text starts with its running number, so
  // order and gaps can be checked later.
  for (int i = 0; flood.size() <= MessageCreater::kDefaultCapacity + 40'000; ++i) {
    flood += EncodeLegacyFrame(kResponse, Said(fmt::format("{}:{}", i, std::string(3'000, 'x'))));
  }
  // Writes from a second thread, because a blocking write of this size may not return before the
  // client has read some of it.
  std::thread writer([&] {
    asio::error_code ended;  // When the client goes before all of it is taken.
    asio::write(peer, asio::buffer(flood), ended);
  });
  bool refused = false;
  for (int pass = 0; pass < 1'000 && !refused; ++pass) {
    // Only receives and never parses, so the parser's buffer fills up until a chunk no longer
    // fits. That pass returns false. The number of passes is limited, so a failure cannot hang the
    // test.
    refused = !connection.receiveData();
    if (!refused) std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(refused);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("socket receive data catch Exception : ")));
  EXPECT_TRUE(connection.IsConnected());

  // The next step works through what was kept: the first frames, whole and in order.
  connection.Work();
  MessageProcesser::Instance().Update();
  // Frames have a little over 3,000 bytes, so a hundred of them show that the buffer was kept and
  // not dropped.
  EXPECT_GE(heard.size(), 100u);
  // The number before the colon must equal the position, which rules out lost, doubled and
  // reordered frames.
  for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i].substr(0, heard[i].find(':')), std::to_string(i));
  EXPECT_TRUE(connection.IsConnected());
  // Must come before the join: the writer may still be blocked in its write, and closing the
  // connection is what ends it.
  connection.UnInit();
  writer.join();
}

// Checks the failure hook twice, once for a connect on the test's own thread and once for the loop
// of a worker thread.
TEST_F(SocketClientsTest, AFailedConnectCallsItsHookAndEndsTheWorkerLoop) {
  Counting direct;
  EXPECT_FALSE(direct.Connect("127.0.0.1", DeadPort()));
  EXPECT_EQ(direct.fails, 1);

  const size_t threadsBefore = ThreadCount();
  {
    framework::ThreadBase<Counting> thread;
    // The request is placed before the thread starts, and the worker takes it up in its loop.
    thread.Worker().ConnectServer("127.0.0.1", DeadPort());
    thread.Start();
    EXPECT_TRUE(Eventually([&] { return thread.Worker().fails == 1; }));
    // The loop has ended: a new request is not served until the worker starts again.
    thread.Worker().ConnectServer("127.0.0.1", DeadPort());
    // Long enough for a running loop to have served the request, so an unchanged count means that
    // the loop has ended.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(thread.Worker().fails, 1);
  }
  // Leaving the block destroyed the thread object, which must have joined its thread by then.
  EXPECT_EQ(ThreadCount(), threadsBefore);
}

TEST_F(SocketClientsTest, AHostNameConnectsToTheLastIpv4AddressOfItsAnswer) {
  Listener listener;
  Counting last;
  EXPECT_TRUE(last.Connect("two.test", listener.Port()));
  Counting first;
  // The same addresses the other way round: the last has no listener, and the working first one is
  // not tried instead.
  EXPECT_FALSE(first.Connect("reversed.test", listener.Port()));
  Counting named;
  EXPECT_TRUE(named.Connect("localhost", listener.Port()));
  EXPECT_THAT(log.Lines(console::Channel::Normal), Contains("Use GetHostEntry Parse, Target:two.test"));
}

TEST_F(SocketClientsTest, APeerThatLeftFailsTheSendWithoutASignalAndSuspendsTheConnection) {
  Listener listener;
  Counting connection;
  connection.Init();
  ASSERT_TRUE(connection.Connect("127.0.0.1", listener.Port()));
  // Accepts the connection and closes it at once, as a peer would that leaves.
  listener.Accept().close();
  // The first write after the peer has closed can still succeed, since the refusal comes back only
  // afterwards. So the test keeps sending until a write fails.
  EXPECT_TRUE(Eventually([&] {
    // Without this check a send after the suspension would log the error for an unconnected
    // client.
    if (connection.IsConnected()) connection.Send(Said("anyone?"), kResponse);
    connection.Work();
    return !connection.IsConnected();
  }));
  EXPECT_EQ(connection.suspends, 1);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("socket Send data catch Exception, code is ")));
}

// Counts the outcome of each connect. The hooks run on the connection's thread, hence the atomic
// counters.
class CountingHandle : public ClientHandle {
 public:
  std::atomic<int> fails = 0;
  std::atomic<int> successes = 0;

 protected:
  void ConnectFail() override { ++fails; }
  void ConnectSucceed() override { ++successes; }
};

TEST_F(SocketClientsTest, TheHandleSendsBigEndianLengthAndOpcodeBeforeTheBody) {
  const size_t threadsBefore = ThreadCount();
  {
    Listener listener;
    CountingHandle handle;
    handle.ConnectionServer("127.0.0.1", listener.Port());
    tcp::socket peer = listener.Accept();
    // The handle counts as connected just before its hook is called, on the connection's thread.
    ASSERT_TRUE(Eventually([&] { return handle.IsConnected() && handle.successes > 0; }));
    EXPECT_EQ(handle.successes, 1);

    const std::string body = Said("hi").SerializeAsString();
    // The opcode has four different bytes, so that a wrong byte order could not go unnoticed.
    handle.Send(Said("hi"), 0x01020304);
    // The length counts the opcode and the body but not itself. The body of "hi" has 4 bytes, so
    // the length is 8 and 12 bytes arrive in all.
    EXPECT_EQ(ReadExactly(peer, 8 + body.size()),
              std::string("\0\0\0", 3) + static_cast<char>(body.size() + 4) + "\x01\x02\x03\x04" + body);

    handle.Send(Said(std::string(4'089, 'x')), 7);  // Too long for the buffer, and dropped without a word.
    peer.close();
    // Several sends, because the first may still be accepted after the close. None may raise a
    // signal or log an error.
    for (int i = 0; i < 5; ++i) handle.Send(Said("gone"), 7);

    // The same handle is used for a second connect. Its failure calls the hook once and leaves the
    // handle unconnected.
    handle.ConnectionServer("127.0.0.1", DeadPort());
    EXPECT_TRUE(Eventually([&] { return handle.fails == 1; }));
    EXPECT_FALSE(handle.IsConnected());
  }
  EXPECT_EQ(ThreadCount(), threadsBefore);
  // The dropped message, the lost peer and the failed connect all leave the error log empty,
  // unlike in the socket client above.
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SocketClientsTest, TheHandshakeKeyIsHashedAsTheProtocolSays) {
  // This pair of key and answer is the worked example of RFC 6455.
  EXPECT_EQ(WebSocketAcceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

// A web-socket server for one connection: it answers the handshake, reads one masked binary message, and sends it
// back after a text message, then closes.
void ServeOneEcho(tcp::socket peer, std::string& received) {
  asio::streambuf buffer;
  // The read may fetch bytes beyond the blank line. The returned length marks the end of the
  // header, and only that much is consumed, so the start of a message stays in the buffer.
  const size_t length = asio::read_until(peer, buffer, "\r\n\r\n");
  const std::string header(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + length);
  buffer.consume(length);
  std::smatch key;
  std::regex_search(header, key, std::regex("Sec-WebSocket-Key: (\\S+)"));
  asio::write(peer, asio::buffer("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                 "Sec-WebSocket-Accept: " +
                                 WebSocketAcceptKey(key[1].str()) + "\r\n\r\n"));

  std::string head(2, '\0');
  // Asks only for what the buffer lacks of the two header bytes; with two or more already there it
  // reads nothing.
  asio::read(peer, buffer, asio::transfer_at_least(buffer.size() >= 2 ? 0 : 2 - buffer.size()));
  std::istream in(&buffer);
  in.read(head.data(), 2);
  // The low seven bits hold the size itself only up to 125. The echoed frame has 10 bytes, so the
  // longer forms are not handled.
  const size_t size = static_cast<uint8_t>(head[1]) & 0x7F;
  // The four bytes of the mask come before the payload.
  if (buffer.size() < 4 + size) asio::read(peer, buffer, asio::transfer_exactly(4 + size - buffer.size()));
  std::string mask(4, '\0');
  in.read(mask.data(), 4);
  received.assign(size, '\0');
  in.read(received.data(), static_cast<std::streamsize>(size));
  // Undoes the client's masking by applying the four mask bytes in turn; the same operation masks
  // and unmasks.
  for (size_t i = 0; i < size; ++i) received[i] ^= mask[i % 4];
  // 0x82 is a complete binary message, and the top bit of the second byte says that it is masked.
  if (!(head[0] == '\x82' && (head[1] & 0x80))) received = "not a masked binary message";

  const std::string text = "\x81\x07ignored";
  const std::string echo = std::string("\x82") + static_cast<char>(received.size()) + received;
  // A close message with 5 bytes of payload: the status 0x03E8, which is 1000, and the reason
  // "bye".
  const std::string close = std::string("\x88\x05\x03\xE8", 4) + "bye";
  // All three messages go out in one write, so the client has to separate them by their lengths.
  asio::write(peer, asio::buffer(text + echo + close));
  std::string answer(2, '\0');
  asio::read(peer, asio::buffer(answer));  // The client's close, masked.
}

TEST_F(SocketClientsTest, AWebSocketCarriesLegacyFramesAsBinaryMessagesBothWays) {
  const size_t threadsBefore = ThreadCount();
  std::string serverHeard;
  std::vector<std::string> clientHeard;
  // Guards the list because OnBinary may be called on a thread other than the test's.
  std::mutex heardLock;
  {
    Listener listener;
    // The server needs a thread of its own, since the client's handshake completes only when
    // someone answers it.
    std::thread server([&] { ServeOneEcho(listener.Accept(), serverHeard); });
    KWebSocketClient client;
    client.OnBinary = [&](std::string_view data) {
      const std::scoped_lock lock(heardLock);
      clientHeard.emplace_back(data);
    };
    client.Create(fmt::format("ws://127.0.0.1:{}/game", listener.Port()));
    client.Connect();
    // Connect returns before the handshake is done, so the test waits before it sends.
    ASSERT_TRUE(Eventually([&] { return client.IsOpen(); }));
    client.Send(kResponse, Said("echo"));
    // After the join the server's text can be read without a lock, and its close message has been
    // sent.
    server.join();
    EXPECT_TRUE(Eventually([&] { return !client.IsOpen(); }));
    // 4,090 characters make a frame of 4,097 bytes, one above the limit, and it is refused even
    // though the socket is closed.
    EXPECT_THROW(client.SendCache(kResponse, Said(std::string(4'090, 'x'))), std::length_error);
  }
  EXPECT_EQ(ThreadCount(), threadsBefore);
  const std::string frame = EncodeLegacyFrame(kResponse, Said("echo"));
  EXPECT_EQ(serverHeard, frame);
  // Only the binary echo is here; the text message sent before it did not reach OnBinary.
  EXPECT_THAT(clientHeard, testing::ElementsAre(frame));
  // Opening and closing are written to the error channel, the latter with the reason that the
  // server gave.
  EXPECT_THAT(log.Errors(), testing::IsSupersetOf({"OnSocketOpen", "OnSocketClose:bye"}));
}

TEST_F(SocketClientsTest, TheClientAddressIsAnIpv4AddressOfThisDeviceAndIsKept) {
  const std::string ip = SystemHardInfo::GetClientIP();
  asio::error_code error;
  // Parses the text as an IPv4 address; an empty string or an IPv6 address would set the error.
  asio::ip::make_address_v4(ip, error);
  EXPECT_FALSE(error) << ip;
  EXPECT_EQ(SystemHardInfo::GetClientIP(), ip);
}

}  // namespace
}  // namespace emberwick::protocol

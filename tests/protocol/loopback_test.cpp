/*
 * Takes legacy frames along the in-process path from raw bytes to a handler. Bytes collect in the
 * parser's buffer, Work cuts whole frames out of it, and the message processer's Update passes the
 * decoded messages to the handler registered for their opcode. Feed runs these steps in that order
 * and returns what was heard. The handlers, the queue and the bridge are singletons, so they are
 * torn down after each test.
 */
#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "protocol/legacy/servers.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_bridge.h"
#include "protocol/loopback/message_creater.h"
#include "protocol/loopback/message_processer.h"

namespace emberwick::protocol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Response = legacy::M2C_TestResponse;

std::string FrameOf(const std::string& text) {
  Response message;
  message.set_response(text);
  return EncodeLegacyFrame(kOpcodeOf<Response>, message);
}

class LoopbackTest : public testing::Test {
 protected:
  LoopbackTest() {
    MessageProcessHandler::Instance().RegisterHandler(
        kOpcodeOf<Response>, MessageHandler::Unowned([this](const Message& message) {
          const std::string& text = static_cast<const Response&>(message).response();
          // Plays a handler that fails, for the test of error reporting.
          if (text == "boom") throw std::runtime_error(text);
          heard.push_back(text);
        }));
  }
  ~LoopbackTest() override { framework::TearDownSingletons(); }

  std::vector<std::string> Feed(const std::string& bytes) {
    parser.AddMessage(bytes);
    parser.Work();
    MessageProcesser::Instance().Update();
    // Empties the list while returning it, so each call reports only the messages that its own
    // bytes completed.
    return std::exchange(heard, {});
  }

  MessageCreater parser{Finder::FindClassByID({kOpcodeOf<Response>})};
  std::vector<std::string> heard;
  console::Capture log;
};

TEST_F(LoopbackTest, AFrameIsFourToFourThousandAndNinetySixBytes) {
  // The length comes first, low byte first, and counts the whole frame: 4. The opcode follows as
  // 52 C3, which is 0xC352 or 50002. An empty text adds no body.
  EXPECT_EQ(FrameOf(""), std::string("\x04\0\x52\xC3", 4));
  // 4089 characters, 3 bytes of tag and text length and 4 of header make 4096. One more character
  // is refused.
  EXPECT_EQ(FrameOf(std::string(4089, 'x')).size(), 4096u);
  EXPECT_THROW(FrameOf(std::string(4090, 'x')), std::length_error);
  EXPECT_EQ(ReadLegacyFrame(FrameOf(""))->opcode, 50002);
  EXPECT_FALSE(ReadLegacyFrame("abc"));
}

TEST_F(LoopbackTest, TheBridgeMovesOneFrameEachWayPerStep) {
  MessageBridge& bridge = MessageBridge::Instance();
  const auto listen = MessageBridge::FrameHandler::Unowned([this](auto frame) { heard.emplace_back(frame); });
  // With no handler set, the step below discards this frame, and it does not turn up once handlers
  // exist.
  bridge.SendToServer("lost");
  bridge.FixedUpdate();
  bridge.SetClientHandler(listen);
  bridge.SetServerHandler(listen);
  bridge.SendToServer("request");
  bridge.SendToClient("first");
  bridge.SendToClient("second");
  bridge.FixedUpdate();
  // The frame for the client is delivered first although the request was sent before it. The
  // second client frame waits for the next step.
  EXPECT_THAT(heard, ElementsAre("first", "request"));
  bridge.FixedUpdate();
  EXPECT_THAT(heard, ElementsAre("first", "request", "second"));
}

TEST_F(LoopbackTest, AnIncompleteFrameWaitsAndARecycledMessageStartsClean) {
  const std::string third = FrameOf("three");
  // The frame of "three" has 11 bytes and arrives as 1, 5 and 5. The first cut falls inside the
  // length field.
  EXPECT_THAT(Feed(FrameOf("one") + FrameOf("two") + third.substr(0, 1)), ElementsAre("one", "two"));
  EXPECT_THAT(Feed(third.substr(1, 5)), IsEmpty());
  EXPECT_THAT(Feed(third.substr(6)), ElementsAre("three"));
  // An empty text is not on the wire, so a reused message that was not cleared would report
  // "three" again.
  EXPECT_THAT(Feed(FrameOf("")), ElementsAre(""));
}

TEST_F(LoopbackTest, BadLengthsAndBodiesDropTheBufferAndTheParserRecovers) {
  // Lengths 0 and 3 are shorter than the header and 0xA003 is 40963, above the limit. The last has
  // a valid length of 5, but its body is a tag with nothing after it. Entries with a zero byte
  // need an explicit size.
  const std::string bad[] = {{"\0\0", 2}, {"\x03\0", 2}, "\x03\xA0", {"\x05\0\x52\xC3\x0A", 5}};
  for (const std::string& bytes : bad) {
    // Whatever was buffered behind the bad bytes goes with them.
    EXPECT_THAT(Feed(bytes + FrameOf("behind")), IsEmpty());
    EXPECT_THAT(Feed(FrameOf("afresh")), ElementsAre("afresh"));
  }
  EXPECT_EQ(log.Errors().size(), 3u) << "all but the body that does not decode";
}

// Bytes that would overflow the buffer are refused whole, to the caller, and what it holds stays.
TEST_F(LoopbackTest, BytesThatDoNotFitAreRefusedAndTheBufferKeepsWhatItHolds) {
  // Three bytes end in the middle of the opcode, so no frame can be read from them yet.
  const std::string start = FrameOf("kept").substr(0, 3);
  parser.AddMessage(start);
  EXPECT_THROW(parser.AddMessage(std::string(MessageCreater::kDefaultCapacity, 'x')), std::length_error);
  EXPECT_EQ(parser.GetData(), start);
  EXPECT_THAT(Feed(FrameOf("kept").substr(3)), ElementsAre("kept"));
}

TEST_F(LoopbackTest, AnUnknownOpcodeOrAFailingHandlerCostsOnlyItsOwnMessage) {
  MessageProcesser::Instance().NetErrorHandler =
      Delegate<void(const std::exception&)>::Unowned([this](auto&) { heard.push_back("reported"); });
  // 40001 has no handler and is only logged. The exception from "boom" goes to the error handler
  // and the log, and "last" is still delivered.
  EXPECT_THAT(Feed(EncodeLegacyFrame(40001, Response()) + FrameOf("boom") + FrameOf("last")),
              ElementsAre("reported", "last"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("MsgType 是 40001"), HasSubstr("msgtype = M2C_TestResponse")));
}

}  // namespace
}  // namespace emberwick::protocol

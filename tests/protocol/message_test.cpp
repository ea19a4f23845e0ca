/*
 * Pins down how messages turn into bytes and back, for the live set, the legacy set and the
 * hand-checked test records. Expected bytes are written out literally, so a change to a field
 * number, a tag or the byte order fails here. The type tables are walked to prove that each live
 * request has a matching reply. The frame reader is fed the same stream in pieces of every size,
 * and then with lengths that it must refuse.
 */
#include "protocol/message.h"

#include <gtest/gtest.h>

#include "protocol/frame.h"
#include "protocol/legacy/login.h"
#include "protocol/legacy/servers.h"
#include "protocol/legacy/test_records.h"
#include "protocol/live/heroes.h"
#include "protocol/live/login.h"
#include "protocol/live/main_levels.h"
#include "protocol/test_records.h"

namespace emberwick::protocol {
namespace {

using namespace std::string_literals;

TEST(MessageTest, WritesTheBytesThatTheServersExpect) {
  live::C2S_MainLevel chapter;
  chapter.set_chapterid(3);
  // The length 5 counts 2 bytes of opcode and 3 of body, but not itself. 78 27 is 0x2778 = 10104,
  // low byte first. The tag is 91 * 8 = 728, which as a varint is D8 05.
  EXPECT_EQ(EncodeFrame(chapter), "\x05\0\0\0\x78\x27\xD8\x05\x03"s) << "opcode 10104, payload at field 91";

  chapter.set_chapterid(-1);
  // A negative int32 is widened to 64 bits before it is written, so -1 takes ten bytes after the
  // tag.
  EXPECT_EQ(chapter.SerializeAsString(), "\xD8\x05" + std::string(9, '\xFF') + "\x01");

  live::S2C_HeroGroupInfo group;
  group.add_heroids(7);
  group.add_heroids(8);
  EXPECT_EQ(group.SerializeAsString(), "\x10\x07\x10\x08") << "one tag per element";
  // Tag 0x12 is field 2 again, now as one block of 3 bytes. Parsing clears the message first, so
  // the size is 3 and not 5.
  ASSERT_TRUE(group.ParseFromString("\x12\x03\x01\x02\x03"));
  EXPECT_EQ(group.heroids_size(), 3) << "the packed form is read too";
}

TEST(MessageTest, AReusedFrameHoldsJustTheNewFrame) {
  live::C2S_MainLevel chapter;
  const MessageType& type = TypeOf(chapter);
  // Starts out longer than any frame below, so leftovers of the old content would show.
  std::string frame(64, 'x');
  for (const int32_t id : {3, -1, 0, 3}) {  // shorter, longer, an empty body
    chapter.set_chapterid(id);
    EncodeFrameInto(frame, type, chapter);
    EXPECT_EQ(frame, EncodeFrame(chapter)) << id;
  }
}

TEST(MessageTest, EveryDeclarationIsConsistent) {
  // A mistyped "// @" line would silently leave its message out.
  EXPECT_EQ(LiveTypes().size(), 277u);
  EXPECT_EQ(LegacyTypes().size(), 115u);
  for (const MessageType& type : LiveTypes()) {
    if (!IsRequest(type.kind)) continue;
    // A reply opcode that names no type, or a type that is no response, would leave the request
    // without an answer.
    const MessageType* reply = FindType(Set::Live, type.reply);
    ASSERT_NE(reply, nullptr) << type.name;
    EXPECT_TRUE(IsResponse(reply->kind)) << type.name;
    for (const MessageType* side : {&type, reply}) {
      const auto message = side->create();
      // Sends the rpc id through encoding and decoding, which shows that the setter and getter of
      // each type use the same field.
      side->setRpcId(*message, 9);
      EXPECT_EQ(side->rpcId(*Decode(Set::Live, side->opcode, message->SerializeAsString())), 9) << side->name;
    }
  }
}

// Both sets have a C2R_Login, with opcodes of their own. An opcode means something only together
// with its set.
TEST(MessageTest, KeepsTheTwoSetsApart) {
  EXPECT_EQ(TypeOf(live::C2R_Login()).opcode, 10030);
  EXPECT_EQ(TypeOf(legacy::C2R_Login()).opcode, 30001);
  EXPECT_EQ(Decode(Set::Live, 30001, ""), nullptr);
  // Field 1 announces 127 bytes and none follow.
  EXPECT_EQ(Decode(Set::Legacy, 30001, "\x0A\x7F"), nullptr) << "truncated body";
  // This record belongs to no declared message type and so has no opcode.
  EXPECT_THROW(TypeOf(legacy::gs2c_role_info()), std::invalid_argument);
}

TEST(MessageTest, DescribesNestedRecordsAndMasksSecrets) {
  live::C2G_LoginAccount login;
  login.set_account("ash");
  login.set_password("hunter");
  login.set_logintoken(77);
  // Secrets are masked whether they are text or numbers, and fields that were not set are left
  // out.
  EXPECT_EQ(Describe(login), R"(C2G_LoginAccount {Account: "ash", Password: ***, LoginToken: ***})");

  live::G2C_CreateRole created;
  created.set_error(-2);
  created.mutable_roleinfo()->set_roleid(5);
  EXPECT_EQ(Describe(created), "G2C_CreateRole {Error: -2, RoleInfo: {RoleId: 5}}");
}

TEST(FrameReaderTest, FindsFramesHoweverTheStreamIsSplit) {
  const std::string stream = EncodeFrame(50002, "abc") + EncodeFrame(1, "") + EncodeFrame(2, "z");
  // Step 1 delivers the 22 bytes one at a time and the last step all at once. One append can
  // complete several frames, so the reader is drained after each.
  for (size_t step = 1; step <= stream.size(); ++step) {
    FrameReader reader;
    std::string seen;
    for (size_t at = 0; at < stream.size(); at += step) {
      reader.Append(stream.substr(at, step));
      while (const auto frame = reader.Next()) seen += std::to_string(frame->opcode) + '=' + frame->body + ' ';
    }
    EXPECT_EQ(seen, "50002=abc 1= 2=z ") << step;
  }
}

TEST(FrameReaderTest, BreaksForGoodOnAnImpossibleLength) {
  // 0 and 1 leave no room for the 2 bytes of opcode; 1,048,577 and 4,294,967,295 are too long.
  for (const std::string& length : {"\0\0\0\0"s, "\x01\0\0\0"s, "\x01\0\x10\0"s, "\xFF\xFF\xFF\xFF"s}) {
    FrameReader reader;
    reader.Append(length + EncodeFrame(1, "fine"));
    // The good frame behind the bad length is not read either: without a valid length the reader
    // cannot tell where the next frame starts.
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.IsBroken());
  }
  FrameReader reader;
  // The limit includes the 2 bytes of opcode, so this is the longest body that passes.
  reader.Append(EncodeFrame(1, std::string(kMaxFrameLength - 2, 'x')));
  EXPECT_TRUE(reader.Next());
  EXPECT_THROW(EncodeFrame(1, std::string(kMaxFrameLength - 1, 'x')), std::length_error);
}

// Required fields are written even at zero, a negative id takes ten bytes, and an unknown field comes back out.
TEST(TestRecords, WriteEveryFieldAndKeepWhatTheyDoNotKnow) {
  EXPECT_EQ(RoleInfo(0, "", 0).SerializeAsString(), std::string("\x08\x00\x12\x00\x18\x00", 6));
  EXPECT_EQ(RolePos(0, 0, 0).SerializeAsString(), std::string("\x08\x00\x10\x00\x18\x00", 6));
  // Two bytes for the 1, eleven for the -1 with its tag, two for the 0.
  EXPECT_EQ(AccountLogin(1, -1, 0).SerializeAsString().size(), 2u + 11u + 2u);
  const std::string negative = RoleInfo(-1, "", 0).SerializeAsString();
  EXPECT_EQ(negative.size(), 1u + 10u + 4u);
  EXPECT_EQ(negative.substr(0, 11), "\x08" + std::string(9, '\xFF') + "\x01");

  // Field 4, a varint 7, after the three known ones.
  const std::string received = RoleInfo(42, "Ash", 3).SerializeAsString() + "\x20\x07";
  legacy::gs2c_role_info role;
  ASSERT_TRUE(role.ParseFromString(received));
  EXPECT_EQ(role.roleid(), 42);
  EXPECT_EQ(role.rolename(), "Ash");
  EXPECT_EQ(role.level(), 3);
  // The unknown field was kept and is written after the known ones, so the bytes match exactly.
  EXPECT_EQ(role.SerializeAsString(), received);

  // A body that lacks a required field is refused.
  EXPECT_FALSE(legacy::gs2c_role_info().ParseFromString(std::string("\x08\x2A", 2)));
}

}  // namespace
}  // namespace emberwick::protocol

/*
 * Checks what becomes of messages that are too long for one frame, by encoding them and decoding
 * the frames again. A package is split without loss, another push is dropped, and a reply turns
 * into a failure so that its caller still hears something.
 */
#include "localserver/push_frames.h"

#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "protocol/frame.h"
#include "protocol/live/error_code.h"
#include "protocol/live/items.h"
#include "protocol/live/login.h"

namespace emberwick::localserver {
namespace {

using testing::Contains;
using testing::HasSubstr;

// More stacks than one frame holds, with ids as long as the clock's.
constexpr int kStacks = 80'000;
constexpr int64_t kFirstId = int64_t{1} << 50;

// Splits the bytes into frames and decodes each. It also checks that the stream is not broken and
// that no bytes are left over, so its callers need not.
std::vector<std::unique_ptr<protocol::Message>> Decode(const std::string& frames) {
  protocol::FrameReader reader;
  reader.Append(frames);
  std::vector<std::unique_ptr<protocol::Message>> messages;
  while (const auto frame = reader.Next())
    messages.push_back(protocol::Decode(protocol::Set::Live, frame->opcode, frame->body));
  EXPECT_FALSE(reader.IsBroken());
  EXPECT_EQ(reader.BufferedBytes(), 0u);
  return messages;
}

TEST(PushFrames, APackageTooLongForAFrameGoesAsAListAndThenStackByStack) {
  live::S2C_Package_ItemInfo package;
  for (int64_t id = kFirstId; id < kFirstId + kStacks; ++id) {
    live::ItemInfo& info = *package.add_itemlist();
    info.set_id(id);
    info.set_itemid(2001);
    info.set_count(1);
  }
  const auto messages = Decode(EncodePush(package));
  ASSERT_GT(messages.size(), 1u);
  std::vector<int64_t> ids;
  // The casts are to references, so a message of another kind throws and fails the test.
  for (const auto& info : dynamic_cast<const live::S2C_Package_ItemInfo&>(*messages[0]).itemlist()) {
    ids.push_back(info.id());
  }
  for (size_t index = 1; index < messages.size(); ++index) {
    ids.push_back(dynamic_cast<const live::S2C_Package_Add&>(*messages[index]).iteminfo().id());
  }
  ASSERT_EQ(ids.size(), size_t{kStacks});
  // Each stack must arrive once and in the old order, also across the change from the list to the
  // single stacks.
  for (int index = 0; index < kStacks; ++index) ASSERT_EQ(ids[index], kFirstId + index);
}

TEST(PushFrames, AnyOtherMessageTooLongIsLeftOutOrAnsweredWithAFailureAndLogged) {
  live::S2C_GetItemList popup;
  live::G2C_LoginRoleInfo reply;
  // These entries carry nothing but an id, so twice as many are used to pass the frame's limit.
  for (int index = 0; index < 2 * kStacks; ++index) {
    popup.mutable_itemlist()->Add()->set_id(kFirstId + index);
    reply.add_roleinfo()->set_roleid(kFirstId + index);
  }
  const console::Capture log;
  EXPECT_TRUE(EncodePush(popup).empty());
  const auto answers = Decode(EncodeReply(protocol::TypeOf(reply), reply, 7, 0));
  ASSERT_EQ(answers.size(), 1u);
  const auto& answer = dynamic_cast<const live::G2C_LoginRoleInfo&>(*answers[0]);
  // The failure keeps the call number 7, by which the caller finds its answer, but has an error in
  // place of the 0 passed in and no roles.
  EXPECT_EQ(std::tuple(answer.rpcid(), answer.error(), answer.roleinfo_size()),
            std::tuple(7, live::ErrorCode::ERR_NetWorkError, 0));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("S2C_GetItemList")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("G2C_LoginRoleInfo")));
}

}  // namespace
}  // namespace emberwick::localserver

// Feedback on the server: what is refused, what is kept with the role, and the answer a minute after it came.
#include "protocol/live/error_code.h"
#include "rules_fixture.h"
#include "simserver/feedback/feedback_desk.h"

namespace emberwick::simserver {
namespace {

using feedback::SFeedBackDesk;

// Each helper makes a desk of its own, so what one call leaves for the next must lie with the
// player, not in the desk.
class FeedBackTest : public RulesTest {
 protected:
  live::S2C_GetFeedBackList List() {
    live::S2C_GetFeedBackList reply;
    SFeedBackDesk(player).ListIn(reply);
    return reply;
  }
  // Checks the error itself, so a call whose result is dropped still tests something.
  live::S2C_GetFeedBackDetail Detail(int64_t id, int32_t expectedError = 0) {
    live::S2C_GetFeedBackDetail reply;
    EXPECT_EQ(SFeedBackDesk(player).DetailIn(id, reply), expectedError);
    return reply;
  }
};

TEST_F(FeedBackTest, AnEmptyTitleOrTextIsRefusedAndNotKept) {
  SFeedBackDesk desk(player);
  EXPECT_EQ(desk.Submit("", "text", ""), kInvalidRequest);
  EXPECT_EQ(desk.Submit("title", "", "me@example.org"), kInvalidRequest);
  EXPECT_EQ(List().feedbackinfos_size(), 0);
  // Ids start at 1, so a feedback kept by mistake would be found here.
  Detail(1, kInvalidRequest);
}

TEST_F(FeedBackTest, ATitleTextOrContactBeyondItsBoundIsRefusedAndNotKept) {
  using feedback::kFeedBackTooLong;
  struct Case {
    std::string title, content, contact;
    int32_t error;
  };
  // Bounds count characters, not bytes: a title of these at the limit takes three times as many
  // bytes and is still accepted.
  const std::string lantern = "灯";  // One character of three bytes.
  auto times = [](const std::string& text, size_t count) {
    std::string all;
    for (size_t i = 0; i < count; ++i) all += text;
    return all;
  };
  // The first case stands on all three bounds at once; the third to fifth each exceed one of them
  // by a single character, which shows where each bound lies.
  for (const Case& c : {Case{times("t", feedback::kLongestTitle), times("x", feedback::kLongestContent),
                             times("c", feedback::kLongestContact), 0},
                        {times(lantern, feedback::kLongestTitle), times(lantern, feedback::kLongestContent), "", 0},
                        {times("t", feedback::kLongestTitle + 1), "x", "", kFeedBackTooLong},
                        {"t", times(lantern, feedback::kLongestContent + 1), "", kFeedBackTooLong},
                        {"t", "x", times("c", feedback::kLongestContact + 1), kFeedBackTooLong},
                        {"t", std::string(1 << 20, 'x'), "", kFeedBackTooLong}}) {
    EXPECT_EQ(SFeedBackDesk(player).Submit(c.title, c.content, c.contact), c.error) << c.title.size();
  }
  EXPECT_EQ(List().feedbackinfos_size(), 2) << "only those within their bounds";
}

TEST_F(FeedBackTest, ARoleKeepsABoundedNumberOfFeedbacks) {
  for (size_t i = 0; i < feedback::kMostKept; ++i) ASSERT_EQ(SFeedBackDesk(player).Submit("t", "x", ""), 0) << i;
  EXPECT_EQ(SFeedBackDesk(player).Submit("t", "x", ""), feedback::kFeedBackTooMany);
  Reload();
  // The limit is on what is stored, so loading the role again makes no room for more.
  EXPECT_EQ(SFeedBackDesk(player).Submit("t", "x", ""), feedback::kFeedBackTooMany) << "after a reload too";
  EXPECT_EQ(List().feedbackinfos_size(), static_cast<int>(feedback::kMostKept));
}

TEST_F(FeedBackTest, EachFeedbackIsAnsweredSixtySecondsAfterItCame) {
  const int64_t sent = clock.UtcMilliseconds();
  ASSERT_EQ(SFeedBackDesk(player).Submit("Lost gems", "My gems are gone.", "keeper@example.org"), 0);
  clock.Step(30);
  ASSERT_EQ(SFeedBackDesk(player).Submit("灯笼", "灯笼不亮了。", ""), 0);

  live::S2C_GetFeedBackList list = List();
  ASSERT_EQ(list.feedbackinfos_size(), 2);
  EXPECT_EQ(list.feedbackinfos(0).id(), 1);
  EXPECT_EQ(list.feedbackinfos(1).id(), 2);
  EXPECT_EQ(list.feedbackinfos(0).createtime(), sent);
  EXPECT_EQ(list.feedbackinfos(0).status(), feedback::kUnhandled);
  EXPECT_EQ(list.feedbackinfos(0).owner(), player.Name());
  ASSERT_EQ(Detail(1).messageinfo().infonode_size(), 1) << "no answer yet: only the player's message";
  EXPECT_EQ(Detail(1).messageinfo().infonode(0).content(), "My gems are gone.");

  // The first feedback is now 59.9 seconds old; the next step brings it to 60, which is enough.
  clock.Step(29.9);
  EXPECT_EQ(List().feedbackinfos(0).status(), feedback::kUnhandled);
  clock.Step(0.1);
  // The earlier list is a snapshot and keeps its old status, so it is fetched again.
  list = List();
  EXPECT_EQ(list.feedbackinfos(0).status(), feedback::kHandled);
  EXPECT_EQ(list.feedbackinfos(1).status(), feedback::kUnhandled);

  // Copied by value, since Detail returns a temporary that is gone at the end of the statement.
  const live::MessageFeedBackDetailInfo detail = Detail(1).messageinfo();
  ASSERT_EQ(detail.infonode_size(), 2);
  // Node 0 is the player's message and node 1 the answer, dated from the time of sending.
  EXPECT_EQ(detail.infonode(0).time(), sent);
  EXPECT_EQ(detail.infonode(1).time(), sent + feedback::kAnswerDelayMilliseconds);
  EXPECT_NE(detail.infonode(1).content().find("Thank you"), std::string::npos);

  // The second feedback came 30 seconds after the first, so it needs these 30 more to reach its
  // 60.
  clock.Step(30);
  Reload();
  const live::MessageFeedBackDetailInfo chinese = Detail(2).messageinfo();
  ASSERT_EQ(chinese.infonode_size(), 2) << "kept with the role across a reload";
  EXPECT_NE(chinese.infonode(1).content().find("感谢"), std::string::npos) << "answered in the feedback's language";
}

}  // namespace
}  // namespace emberwick::simserver

// The server's own files behind the live protocol and the web port: the notices under the notice path, whatever the
// query, a gift code's one answer, after the pushes of its rewards and of the popup that lists them, and the bounds of
// feedback.
#include "protocol/live/items.h"
#include "protocol/live/social.h"
#include "server_fixture.h"
#include "simserver/gift_codes/gift_codes.h"

namespace emberwick::localserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SupportTest : public ServerTest {
 protected:
  std::string Get(std::string_view path) {
    const auto client = Connect(server->Ports().http);
    client->SendBytes(fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", path));
    return client->ReadToEnd();
  }

  // The names of what was pushed; `error` gets the answer's code.
  std::vector<std::string_view> Submit(const std::string& code, int32_t& error) {
    live::C2S_SubmitGiftCode request;
    request.set_giftcode(code);
    ash->Send(request);
    ash->Settle();
    error = ash->Last<live::S2C_SubmitGiftCode>().error();
    popup = ash->Last<live::S2C_GetItemList>();
    return ash->TakePushNames();
  }

  // What the latest submit's reward popup listed.
  live::S2C_GetItemList popup;
};

TEST_F(SupportTest, TheNoticesAreServedUnderTheirPathWhateverTheQuery) {
  for (const char* path : {"/tallowin/notice_2.json?t=638712345678901234", "/tallowin/notice_2.json"}) {
    const std::string answer = Get(path);
    EXPECT_THAT(answer, HasSubstr("200 OK")) << path;
    EXPECT_THAT(answer, HasSubstr("application/json; charset=utf-8"));
    EXPECT_THAT(answer, testing::EndsWith(R"({"Title":"Hello","Content":"Text","Time":"today"})"));
  }
  for (const char* path : {"/tallowin/notice_0.json", "/notice_2.json", "/tallowin/../tallowin/notice_2.json"}) {
    EXPECT_THAT(Get(path), HasSubstr("404")) << path;
  }
}

// Large feedbacks without number once made a role of many mebibytes, slow at every request, whose list no frame held.
TEST_F(SupportTest, FeedbackIsBoundedInSizeAndNumberSoThatTheRoleAndItsListStaySmall) {
  Enter();
  const auto submit = [&](std::string content) {
    live::C2S_SubmitFeedBack request;
    request.set_title("Lantern");
    request.set_content(std::move(content));
    return ash->Call(request);
  };
  const auto refused = submit(std::string(512 * 1024, 'x'));
  EXPECT_EQ(refused.error(), 200005);
  EXPECT_THAT(refused.message(), HasSubstr("at most 50 characters, its text 1000"));
  for (int i = 0; i < 50; ++i) ASSERT_EQ(submit(std::string(1000, 'x')).error(), 0) << i;
  EXPECT_EQ(submit("One more.").error(), 200006);

  const auto list = ash->Call(live::C2S_GetFeedBackList());
  EXPECT_EQ(list.error(), 0);
  EXPECT_EQ(list.feedbackinfos_size(), 50);
  EXPECT_LT(std::filesystem::file_size(RoleFile()), 256u * 1024) << "the role stays small";
}

TEST_F(SupportTest, EachSubmitGetsExactlyOneAnswerAfterThePushesOfItsRewards) {
  Enter();
  const int64_t gems = Held(99990002);
  int32_t error = -1;
  const std::vector<std::string_view> paid = Submit("GEMSFORALL", error);
  ASSERT_GE(paid.size(), 3u) << "the gems, then the popup, then the answer";
  EXPECT_EQ(paid.back(), "S2C_SubmitGiftCode");
  EXPECT_EQ(paid.end()[-2], "S2C_GetItemList");
  EXPECT_EQ(std::ranges::count(paid, "S2C_SubmitGiftCode"), 1);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(Held(99990002), gems + 5);
  ASSERT_EQ(popup.itemlist().size(), 1);
  EXPECT_EQ(popup.itemlist(0).itemid(), 99990002);
  EXPECT_EQ(popup.itemlist(0).count(), 5) << "the popup shows what the code gave";

  const struct {
    const char* code;
    int32_t error;
  } refused[] = {{"GEMSFORALL", live::ErrorCode::ERR_GiftCode_Already},
                 {"NOTACODE", live::ErrorCode::ERR_GiftCode_NotFind}};
  for (const auto& each : refused) {
    clock.Step(2);  // As the client waits between submits.
    EXPECT_THAT(Submit(each.code, error), ElementsAre("S2C_SubmitGiftCode")) << each.code;
    EXPECT_EQ(error, each.error) << each.code;
  }
  EXPECT_EQ(Held(99990002), gems + 5);
}

// One role had 200,000 guesses answered in a second and a half.
TEST_F(SupportTest, GiftCodesAreCheckedNoFasterAfterARefusalThanTheClientSubmits) {
  using live::ErrorCode;
  Enter();
  const int64_t gems = Held(99990002);
  int32_t error = -1;
  const auto answer = [&](const std::string& code) {
    Submit(code, error);
    return error;
  };
  EXPECT_EQ(answer("NOTACODE"), ErrorCode::ERR_GiftCode_NotFind);
  for (int guess = 0; guess < 200; ++guess) ASSERT_EQ(answer("GEMSFORALL"), ErrorCode::ERR_GiftCode_NotFind) << guess;
  EXPECT_EQ(Held(99990002), gems) << "too soon: not looked at";
  clock.Step(simserver::gift_codes::RefusalPace::kWait);
  EXPECT_EQ(answer("GEMSFORALL"), 0);
  EXPECT_EQ(Held(99990002), gems + 5);
  EXPECT_EQ(answer("GEMSFORALL"), ErrorCode::ERR_GiftCode_Already) << "a success ends the waiting";

  // Three refusals in a row, as the client spaces them, and the wait is the long one, over a new login too.
  clock.Step(2);
  EXPECT_EQ(answer("NOTACODE"), ErrorCode::ERR_GiftCode_NotFind);
  clock.Step(2);
  EXPECT_EQ(answer("NOTACODE"), ErrorCode::ERR_GiftCode_NotFind);
  ash = Connect();
  ash->Enter("ash");
  EXPECT_EQ(answer("GEMSFORALL"), ErrorCode::ERR_GiftCode_NotFind) << "not looked at";
  clock.Step(simserver::gift_codes::RefusalPace::kLongWait - 0.1);
  EXPECT_EQ(answer("GEMSFORALL"), ErrorCode::ERR_GiftCode_NotFind);
  clock.Step(0.1);
  EXPECT_EQ(answer("GEMSFORALL"), ErrorCode::ERR_GiftCode_Already);
}

}  // namespace
}  // namespace emberwick::localserver

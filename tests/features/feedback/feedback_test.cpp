// Feedback against the real local server: a refused submit stays silent, but for the server's bounds; the list and its
// order, an empty list that changes nothing, the answer a minute later, a detail without nodes, and the logout that
// returns the summaries.
#include "engine/ui/text/text.h"
#include "features/feedback/feed_back_manager.h"
#include "features/feedback/ui/ui_feedback_panel.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::feedback {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts the feedback events and keeps the last detail received, so that a test can tell an answer
// that raised an event from one that was dropped.
class FeedBackTest : public RoleInPlay {
 protected:
  void SetUp() override {
    Start();
    Settle();
    // Clears the tips of the start, since the tests compare the whole list of tips.
    TakeTips();
    auto& events = GameEventController::Instance();
    events.AddEvent(EGameEventEnum::FeedBackListUpdate, {this, [this] { ++listUpdates; }});
    events.AddEvent(EGameEventEnum::FeedBackSubmitSuss, {this, [this] { ++submitted; }});
    events.AddEvent(EGameEventEnum::FeedBackDetailUpdate,
                    {this, [this](std::shared_ptr<FeedBackDetailInfo> info) { detail = std::move(info); }});
  }

  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const FeedBackSmallInfoPtr& info : RoleFeedBack().GetFeedBackList()) titles.push_back(info->Title);
    return titles;
  }

  int listUpdates = 0;
  int submitted = 0;
  std::shared_ptr<FeedBackDetailInfo> detail;
};

TEST_F(FeedBackTest, ARefusedSubmitShowsNoTipAndRaisesNothing) {
  // Announces the error that the refusal will log. Allowing it does not take it out of
  // run.Errors(), which is read below.
  run.AllowError("A feedback needs a title and a text.");
  RoleFeedBack().RequestSubmitFeedBack("", "text", "");
  Settle();
  EXPECT_THAT(TakeTips(), IsEmpty());
  EXPECT_EQ(submitted, 0);
  // The logged error proves that the submit was refused. Without this check, no tip and no event
  // could also mean that nothing had been answered yet.
  EXPECT_THAT(run.Errors(), testing::Contains(testing::HasSubstr("A feedback needs a title and a text.")));

  // An empty list leaves the one before and raises nothing.
  RoleFeedBack().RequestFeedBackList();
  Settle();
  EXPECT_EQ(listUpdates, 0);
}

// The server's bounds, which the form does not know, reach the player; the form keeps its text to be cut down.
TEST_F(FeedBackTest, ASubmitBeyondTheServersBoundsTellsThePlayer) {
  // Only the length of the text is wrong here. Unlike the missing title above, this refusal gives
  // a tip and logs no error, so none is allowed beforehand.
  RoleFeedBack().RequestSubmitFeedBack("Lantern", std::string(1001, 'x'), "");
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_feedback_too_long")));
  EXPECT_EQ(submitted, 0);
  EXPECT_THAT(run.Errors(), IsEmpty());
}

TEST_F(FeedBackTest, TheListComesInTheServersOrderAndTheAnswerAMinuteLater) {
  for (const char* title : {"First", "Second"}) {
    RoleFeedBack().RequestSubmitFeedBack(title, "Something happened.", "");
    Settle();
    // Two waits of 30 seconds, with the settling between, make the first feedback more than 60
    // seconds old when the list is asked for, and the second only a little over 30. That is why
    // their statuses differ below.
    run.StepSeconds(30);
  }
  EXPECT_EQ(submitted, 2);
  RoleFeedBack().RequestFeedBackList();
  Settle();
  EXPECT_EQ(listUpdates, 1);
  // The manager keeps the order received. FeedBackComesFirst would put the unhandled Second before
  // the answered First.
  EXPECT_THAT(Titles(), ElementsAre("First", "Second"));
  EXPECT_EQ(RoleFeedBack().GetFeedBackList()[0]->Status, 1) << "answered 60 seconds after it came";
  EXPECT_EQ(RoleFeedBack().GetFeedBackList()[1]->Status, 0);
  EXPECT_EQ(RoleFeedBack().GetFeedBackList()[1]->OwnerName, "Keeper");

  RoleFeedBack().RequestFeedBackDetail(RoleFeedBack().GetFeedBackList()[0]->Id);
  Settle();
  ASSERT_TRUE(detail);
  // The question is the first node and the answer the second. Their times are in milliseconds, so
  // 60'000 is the minute between them.
  ASSERT_EQ(detail->FeedBackDetailList.size(), 2u);
  EXPECT_EQ(detail->FeedBackDetailList[0].Content, "Something happened.");
  EXPECT_EQ(detail->FeedBackDetailList[1].CreateTime - detail->FeedBackDetailList[0].CreateTime, 60'000);

  // The logout gives every summary back to the pool, which resets it.
  const FeedBackSmallInfoPtr held = RoleFeedBack().GetFeedBackList()[0];
  RoleFeedBack().ClearData();
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_EQ(held->Id, 0);
  EXPECT_EQ(held->Title, "");
}

TEST_F(FeedBackTest, UnhandledComeFirstAndTheNewestFirstAmongEquals) {
  // Sets only the two fields that matter to the order, the status and the creation time.
  const auto info = [](int32_t status, int64_t time) {
    FeedBackSmallInfo entry;
    entry.Status = status;
    entry.CreateTime = time;
    return entry;
  };
  // The status outweighs the time: the unhandled entry of time 1 precedes the handled one of time
  // 9. Time decides only between equal statuses.
  EXPECT_TRUE(FeedBackComesFirst(info(0, 1), info(1, 9)));
  EXPECT_FALSE(FeedBackComesFirst(info(1, 9), info(0, 1)));
  EXPECT_TRUE(FeedBackComesFirst(info(1, 9), info(1, 1)));
  // Equal entries must not precede each other, or the comparison would be no valid order for
  // std::sort.
  EXPECT_FALSE(FeedBackComesFirst(info(0, 5), info(0, 5)));
}

TEST_F(FeedBackTest, ADetailWithoutNodesShowsBlankTextsAndNoAnswer) {
  framework::UIMgr::Instance().ShowPanel<UIFeedbackPanel>();
  Settle();
  auto* panel = framework::UIMgr::Instance().FindPanel<UIFeedbackPanel>();
  ASSERT_TRUE(panel && panel->View().IsLoaded());
  UIFeedbackPanelView& view = panel->View();
  view.Detail().Show();
  auto full = std::make_shared<FeedBackDetailInfo>();
  full->Title = "Title";
  // An answered detail is shown first, so that the empty one has real texts and a visible reply to
  // clear. On a fresh panel, the blank checks below could pass without any clearing.
  full->FeedBackDetailList = {{"Keeper", "Asked", 1'767'614'400'000}, {"Service", "Answered", 1'767'614'460'000}};
  // The event is raised by hand, so the panel is tested without a request to the server.
  GameEventController::Instance().OnEvent(EGameEventEnum::FeedBackDetailUpdate, full);
  const auto text = [&](const char* key) { return view.Detail().GetObject<engine::Text>(key)->GetText(); };
  EXPECT_EQ(text("MainContent"), "Asked");
  EXPECT_EQ(text("ReplyContent"), "Answered");
  EXPECT_TRUE(view.Detail().GetObject("ReplayInfoView")->IsActiveSelf());

  auto empty = std::make_shared<FeedBackDetailInfo>();
  empty->Title = "Nothing yet";
  GameEventController::Instance().OnEvent(EGameEventEnum::FeedBackDetailUpdate, empty);
  EXPECT_EQ(text("TitleText"), "Nothing yet");
  EXPECT_EQ(text("MainContent"), "");
  EXPECT_EQ(text("MainTime"), "");
  // The reply's view was active for the detail before, so it has to be hidden again and not merely
  // left alone.
  EXPECT_FALSE(view.Detail().GetObject("ReplayInfoView")->IsActiveSelf());
}

}  // namespace
}  // namespace emberwick::feedback

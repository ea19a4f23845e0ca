// What the social journey cannot see: the chat dot cleared from either tab, a tab that has no page, another sender's
// lines on the chat page, a row's height, and a friend list that is not empty.
#include "features/role_in_play.h"
#include "features/social/chat_manager.h"
#include "features/social/friend_manager.h"
#include "features/social/ui/ui_social_panel.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "protocol/legacy/social.h"

namespace emberwick::social {
namespace {

using framework::Localize;
using framework::UIMgr;

constexpr int32_t kCurrent = static_cast<int32_t>(EChatChannelType::Current);

class SocialScreensTest : public RoleInPlay {
 protected:
  void SetUp() override {
    Start();
    Settle();
  }
  // The friend manager is a singleton, so friends left in it would show up in the next test's
  // empty page.
  void TearDown() override { FriendManager::Instance().ClearData(); }

  // The panel must have finished showing before its view is fetched, because FindPanel's result is
  // used unchecked. Calling this again after a hide opens the window anew on the given tab.
  UISocialPanelView& OpenOn(int32_t tab) {
    framework::UIPanelParams params;
    params.TabIndex = tab;
    UIMgr::Instance().ShowPanel<UISocialPanel>(params);
    Settle();
    return UIMgr::Instance().FindPanel<UISocialPanel>()->View();
  }

  // Hands the line straight to the dispatcher with no trip to the server, so it is stored when the
  // call returns. A line from SendChat has to come back as an echo first.
  static void Receive(int64_t senderId, const std::string& name, const std::string& text) {
    legacy::S2C_Chat message;
    message.set_channel_id(kCurrent);
    message.set_sender_id(senderId);
    message.set_sender_name(name);
    message.set_msg(text);
    ChatManager::Instance().GetChatDispatcher().S2C_Chat(message);
  }

  static int32_t ChatDot() { return game::RedDotManager::Instance().GetValue(ChatManager::kRedDot); }
  // A missing widget gives an empty text instead of a crash, so compare the result with a text
  // that is not empty.
  static std::string TextOf(const framework::UIViewBase& view, std::string_view key) {
    const auto* text = view.GetObject<engine::Text>(key);
    return text ? text->GetText() : "";
  }
};

TEST_F(SocialScreensTest, OpeningOnTheFriendTabStillClearsTheChatDot) {
  // Time moves on first, so that the line is newer than the last look and can light the dot.
  run.StepSeconds(1);
  Receive(99, "Wren", "anyone there?");
  run.Step(4);
  ASSERT_EQ(ChatDot(), 1);
  EXPECT_EQ(game::RedDotManager::Instance().GetValue("MAIN_UI_SOCIAL"), 1);

  UISocialPanelView& view = OpenOn(UISocialPanelView::kFriendTab);
  EXPECT_EQ(view.SelectedTab(), UISocialPanelView::kFriendTab);
  // The dot goes out although the chat page was never loaded, so the clearing must not depend on
  // that page. The dot is read at once, while MAIN_UI_SOCIAL gets four steps to follow.
  EXPECT_FALSE(view.ChatPage().IsLoaded());
  EXPECT_EQ(ChatDot(), 0);
  run.Step(4);
  EXPECT_EQ(game::RedDotManager::Instance().GetValue("MAIN_UI_SOCIAL"), 0);
}

TEST_F(SocialScreensTest, ATabBeyondTheTwoTipsAndChangesNoPage) {
  UISocialPanelView& view = OpenOn(UISocialPanelView::kChatTab);
  ASSERT_TRUE(view.ChatPage().IsShow());
  // Drops the tips collected so far, so that the comparison below sees just the two from the bad
  // tabs.
  TakeTips();
  // One index past the last tab and one below the first: each must tip and leave the selected tab
  // and its page alone.
  view.SelectSubPanel(2);
  view.SelectSubPanel(-1);
  EXPECT_EQ(TakeTips(), (std::vector<std::string>{Localize("tips_dev_progress"), Localize("tips_dev_progress")}));
  EXPECT_EQ(view.SelectedTab(), UISocialPanelView::kChatTab);
  EXPECT_TRUE(view.ChatPage().IsShow());
  EXPECT_FALSE(view.FriendPage().IsLoaded());
}

TEST_F(SocialScreensTest, TheChatPageShowsEveryLineSinceItWasMadeOnItsSendersSide) {
  Receive(99, "Wren", "early, before the page");
  UISocialPanelView& view = OpenOn(UISocialPanelView::kChatTab);
  const UIChatMainPanelView& page = view.ChatPage();
  // Sixty lines are more than the manager keeps for a channel, which tells the page's own rows
  // apart from the manager's.
  for (int i = 1; i <= 60; ++i) Receive(99, "Wren", "line " + std::to_string(i));
  ChatManager::Instance().SendChat("mine", EChatChannelType::Current);
  // Gives the echo of "mine" time to come back and the list time to scroll down to it.
  run.StepSeconds(1);

  // The page keeps what the manager lets go: the spacer, sixty lines from Wren and the player's own.
  const auto& rows = page.Rows();
  // 1 spacer + 60 from Wren + 1 own = 62. The spacer is row 0, Wren's lines are rows 1 to 60, and
  // the player's is row 61.
  ASSERT_EQ(rows.size(), 62u);
  EXPECT_EQ(rows.front().cellType, UIChatMainPanelView::ECellType::Spacer);
  EXPECT_EQ(rows[1].ContentData->Text(), "line 1");
  EXPECT_EQ(rows.back().ContentData->Text(), "mine");
  EXPECT_EQ(ChatManager::Instance().Lines(EChatChannelType::Current).size(), ChatManager::SMSMAXNUMBER);

  // The newest line has come into view at the bottom.
  engine::ScrollList& list = page.List();
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollSize());
  // The cast gives null both for a row that has no cell and for a cell of another type, so the
  // assertion after it covers both.
  const auto* own = dynamic_cast<const UIChatItemView*>(list.GetCellViewAtDataIndex(61));
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->GetObject("SelfViewRoot")->IsActiveSelf());
  EXPECT_FALSE(own->GetObject("OtherViewRoot")->IsActiveSelf());
  EXPECT_EQ(TextOf(*own, "SelfName"), Localize("ui_chat_self_name"));
  const auto* other = dynamic_cast<const UIChatItemView*>(list.GetCellViewAtDataIndex(60));
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->GetObject("OtherViewRoot")->IsActiveSelf());
  EXPECT_FALSE(other->GetObject("SelfViewRoot")->IsActiveSelf());
  EXPECT_EQ(TextOf(*other, "OtherName"), "Wren");
  EXPECT_EQ(TextOf(*other, "OtherContent"), "line 60");
}

TEST_F(SocialScreensTest, LinesThatCameWhileTheWindowWasClosedAreAtTheBottomWhenItOpens) {
  // Opened once so that the page already exists while the lines arrive. It must collect them
  // hidden and still open at the bottom.
  OpenOn(UISocialPanelView::kChatTab);
  UIMgr::Instance().HidePanel<UISocialPanel>();
  Settle();
  for (int i = 1; i <= 30; ++i) Receive(99, "Wren", "line " + std::to_string(i));
  run.StepSeconds(1);
  UISocialPanelView& view = OpenOn(UISocialPanelView::kChatTab);
  run.StepSeconds(1);
  engine::ScrollList& list = view.ChatPage().List();
  EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollSize());
  // With the spacer at 0, thirty lines end at index 30, so this cell exists only if the last line
  // has been given a view.
  EXPECT_NE(list.GetCellViewAtDataIndex(30), nullptr);
}

// A width of 1000 holds 20 characters, so a row has 1 + characters / 20 lines, rounded up: 0 give
// 1, 20 give 2 and 21 give 3. Counting the 63 bytes of the last case instead would give 5.
TEST_F(SocialScreensTest, ARowHasALineForTheNameAndOneForEachWidthOfText) {
  const float line = UIChatMainPanelView::characterHeight;
  const struct {
    std::string text;
    float lines;
  } kCases[] = {
      {"", 1},
      {"hi", 2},
      {std::string(20, 'a'), 2},  // exactly one width of 1000 at 50 a character
      {std::string(21, 'a'), 3},
      {"灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯", 3},  // 21 characters, though 63 bytes
  };
  for (const auto& [text, lines] : kCases) {
    EXPECT_FLOAT_EQ(UIChatMainPanelView::RowHeight(text, 1000), lines * line) << text;
  }
}

TEST_F(SocialScreensTest, TheFriendPageListsFriendsInOrderOnlyAsItIsShown) {
  UISocialPanelView& view = OpenOn(UISocialPanelView::kFriendTab);
  ASSERT_TRUE(view.FriendPage().IsShow());
  EXPECT_TRUE(view.FriendPage().GetObject("EmptyDes")->IsActiveSelf());
  EXPECT_TRUE(view.FriendPage().Rows().empty());

  std::vector<FriendPtr> friends;
  // Id, level and online flag. Friends 2 and 3 are online and sort by level, 30 before 20. Friend
  // 1 is offline and comes last, so the order is 2, 3, 1, unlike the order of arrival.
  for (const auto& [id, level, online] : {std::tuple{1, 10, 0}, {2, 30, 1}, {3, 20, 1}}) {
    legacy::S2C_Friend_Info info;
    info.set_player_id(id);
    info.set_name("Friend " + std::to_string(id));
    info.set_level(level);
    info.set_online(online);
    friends.push_back(std::make_shared<FriendData>());
    friends.back()->InitData(&info);
  }
  FriendManager::Instance().InitData(friends);
  run.Step(2);
  // The page follows no friend event.
  EXPECT_TRUE(view.FriendPage().Rows().empty());

  // Selecting the tab that is already open shows its page again, and that is what makes it read
  // the list.
  view.SelectSubPanel(UISocialPanelView::kFriendTab);
  run.Step(2);
  const auto& rows = view.FriendPage().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->FriendId(), 2);
  EXPECT_EQ(rows[2]->FriendId(), 1);
  EXPECT_FALSE(view.FriendPage().GetObject("EmptyDes")->IsActiveSelf());
  const UIFriendItemView* first = view.FriendPage().CellAt(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FriendId, 2);
  EXPECT_EQ(TextOf(*first, "Name"), "Friend 2");
  EXPECT_EQ(TextOf(*first, "Level"), "30");
  // The status is rich text whose colour depends on the state: green for online, and white for
  // offline as the last row shows.
  EXPECT_EQ(TextOf(*first, "Status"), "<color=#00FF00>" + Localize("ui_friend_online") + "</color>");
  const UIFriendItemView* last = view.FriendPage().CellAt(2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(TextOf(*last, "Status"), "<color=#FFFFFF>" + Localize("ui_friend_offline") + "</color>");
}

}  // namespace
}  // namespace emberwick::social

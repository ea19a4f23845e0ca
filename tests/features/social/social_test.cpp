// Chat against the real local server: the echo of a sent line, the lines kept per channel, and the chat tab's dot;
// and the friend list's rules for full lists, additions, removals and its order.
#include "protocol/legacy/social.h"
#include "features/role_in_play.h"
#include "features/social/chat_manager.h"
#include "features/social/friend_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/save/locally_save_data.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"

namespace emberwick::social {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using testing::ElementsAre;

constexpr int32_t kCurrent = static_cast<int32_t>(EChatChannelType::Current);

class ChatTest : public RoleInPlay {
 protected:
  void SetUp() override {
    Start();
    Settle();
    // Listening starts once the login has settled, so the lines in shown are those that the test
    // itself causes.
    GameEventController::Instance().AddEvent(
        EGameEventEnum::ChatAddMessage, {this, [this](std::shared_ptr<const SMSData> line) { shown.push_back(line); }});
  }

  static ChatManager& Chat() { return ChatManager::Instance(); }
  static int32_t Dot() { return game::RedDotManager::Instance().GetValue(ChatManager::kRedDot); }

  // A line as the receiver of the loopback takes it.
  static void Receive(int32_t channel, int64_t senderId, const std::string& text) {
    // The name and level are the same for every sender, so the sender's id alone decides whether a
    // line counts as the player's own.
    legacy::S2C_Chat message;
    message.set_channel_id(channel);
    message.set_sender_id(senderId);
    message.set_sender_name("Wren");
    message.set_msg(text);
    message.set_level(7);
    Chat().GetChatDispatcher().S2C_Chat(message);
  }

  // The lines announced, in order of arrival. Nothing is dropped here, so it can grow past what
  // the manager keeps for a channel.
  std::vector<std::shared_ptr<const SMSData>> shown;
};

TEST_F(ChatTest, ASentLineIsEchoedOnTheCurrentChannelAndNeverLightsTheDot) {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  // Sent to World, yet the server echoes it on Current. The line must therefore be stored under
  // the echo's channel, and World stays empty.
  Chat().SendChat("hello", EChatChannelType::World);
  Settle();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Channel(), EChatChannelType::Current);
  EXPECT_EQ(shown[0]->Text(), "hello");
  EXPECT_EQ(shown[0]->Id(), role.RoleId);
  EXPECT_EQ(shown[0]->Name(), role.Name);
  EXPECT_TRUE(shown[0]->IsSelf());
  // A line received with the player's own id is the player's too.
  Receive(kCurrent, role.RoleId, "again");
  EXPECT_TRUE(shown.back()->IsSelf());
  EXPECT_EQ(Dot(), 0);
  EXPECT_TRUE(Chat().Lines(EChatChannelType::World).empty());
  EXPECT_EQ(Chat().Lines(EChatChannelType::Current).size(), 2u);
}

TEST_F(ChatTest, AForeignLineLightsTheDotUntilTheNextLook) {
  // A line on channel 2 is neither announced nor counted by the dot.
  Receive(2, 99, "on another channel");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Dot(), 0);

  // The dot compares a line's time with the last look, so the clock moves before each line or look
  // that has to be the later one.
  run.StepSeconds(1);
  Receive(kCurrent, 99, "hi");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0]->IsSelf());
  EXPECT_EQ(shown[0]->Name(), "Wren");
  EXPECT_EQ(Dot(), 1);

  run.StepSeconds(1);
  Chat().UpdateLookTime();
  EXPECT_EQ(Dot(), 0);
  // The look time is also written to the local save, which must agree with the manager's copy.
  EXPECT_EQ(framework::LocallySaveData::Instance().GetChatLastLookTime(), Chat().LastLookTime());
  Chat().SendChat("mine", EChatChannelType::Current);
  EXPECT_EQ(Dot(), 0);
  run.StepSeconds(1);
  Receive(kCurrent, 99, "hi again");
  EXPECT_EQ(Dot(), 1);
}

TEST_F(ChatTest, AChannelKeepsItsLastFiftyLines) {
  // One line more than the limit: "1" is pushed out, "2" becomes the oldest and "51" the newest,
  // while all 51 were announced.
  for (int i = 1; i <= 51; ++i) Receive(kCurrent, 99, std::to_string(i));
  const auto& lines = Chat().Lines(EChatChannelType::Current);
  ASSERT_EQ(lines.size(), ChatManager::SMSMAXNUMBER);
  EXPECT_EQ(lines.front()->Text(), "2");
  EXPECT_EQ(lines.back()->Text(), "51");
  EXPECT_EQ(shown.size(), 51u);
}

// The friend list without a server: its rules act on what the handlers hand over.
class FriendTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    // Builds one listener for each event kind. The inner lambda copies event because the parameter
    // is gone by the time the listener runs.
    auto record = [this](EGameEventEnum event) {
      return [this, event](int64_t id) { raised.emplace_back(event, id); };
    };
    GameEventController::Instance().AddEvent(EGameEventEnum::FriendAdd, {this, record(EGameEventEnum::FriendAdd)});
    GameEventController::Instance().AddEvent(EGameEventEnum::FriendRemove,
                                             {this, record(EGameEventEnum::FriendRemove)});
  }
  // The manager is a singleton that outlives the fixture, so its friends must go before the next
  // test.
  void TearDown() override { Friends().ClearData(); }

  static FriendManager& Friends() { return FriendManager::Instance(); }
  // Without a name the friend is called "f" and its id, so Info(3, 20, true) is "f3". The wire
  // carries the online flag as 1 or 0.
  static legacy::S2C_Friend_Info Info(int64_t id, int32_t level, bool online, const std::string& name = "") {
    legacy::S2C_Friend_Info info;
    info.set_player_id(id);
    info.set_level(level);
    info.set_online(online ? 1 : 0);
    info.set_name(name.empty() ? "f" + std::to_string(id) : name);
    return info;
  }
  // The ids in the manager's own order, so a comparison checks both membership and sorting.
  static std::vector<int64_t> Order() {
    std::vector<int64_t> ids;
    for (const FriendPtr& data : Friends().GetFriendDataList()) ids.push_back(data->FriendId());
    return ids;
  }

  // Each test binds it to the manager with Init before handing over a message, and calls Dispose
  // when done.
  FriendDispatcher dispatcher;
  // Adds and removals in the order they were raised. A message that changes nothing must leave no
  // entry.
  std::vector<std::pair<EGameEventEnum, int64_t>> raised;
};

TEST_F(FriendTest, AFullListKeepsTheFirstOfAnIdAndSortsOnlineByLevel) {
  dispatcher.Init(&Friends());
  legacy::S2C_Friend_InitData list;
  // Online friends come first, by falling level: 2 (30), 3 (20), 1 (10). Friend 4 follows despite
  // level 50, being offline. Had the second entry for 2 won, it would be offline at level 5 and
  // the order would be 3, 1, 4, 2.
  for (const auto& info : {Info(1, 10, true), Info(2, 30, true, "first"), Info(2, 5, false, "second"),
                           Info(3, 20, true), Info(4, 50, false)}) {
    *list.add_friendlist() = info;
  }
  dispatcher.S2C_Friend_InitData(list);
  EXPECT_THAT(Order(), ElementsAre(2, 3, 1, 4));
  EXPECT_EQ(Friends().GetFriendData(2)->Name(), "first");
  // A full list is not a series of additions, so it raises no FriendAdd.
  EXPECT_TRUE(raised.empty());

  // A failed full list changes nothing.
  legacy::S2C_Friend_InitData failed;
  // This message holds no friends, so taking it as a list would empty the manager.
  failed.set_error(1);
  dispatcher.S2C_Friend_InitData(failed);
  EXPECT_EQ(Order().size(), 4u);
  dispatcher.Dispose();
}

TEST_F(FriendTest, AddAndRemoveRaiseOnlyWhenTheyChangeTheList) {
  dispatcher.Init(&Friends());
  legacy::S2C_Friend_Add add;
  *add.mutable_friendinfo() = Info(7, 12, true);
  dispatcher.S2C_Friend_Add(add);
  // The same friend again: neither a second row nor a second event.
  dispatcher.S2C_Friend_Add(add);
  legacy::S2C_Friend_Add refused;
  *refused.mutable_friendinfo() = Info(8, 40, true);
  refused.set_error(5);
  dispatcher.S2C_Friend_Add(refused);
  *add.mutable_friendinfo() = Info(9, 40, true);
  dispatcher.S2C_Friend_Add(add);
  // 9 is at level 40 and 7 at level 12, both online, so the later addition goes in front.
  EXPECT_THAT(Order(), ElementsAre(9, 7));

  legacy::S2C_Friend_Remove remove;
  // The removal of an id that is not in the list succeeds on the wire but changes nothing, so it
  // raises nothing.
  remove.set_roleid(404);
  dispatcher.S2C_Friend_Remove(remove);
  remove.set_roleid(9);
  remove.set_error(3);
  dispatcher.S2C_Friend_Remove(remove);
  // The message is reused, so the error must be reset before this removal can count.
  remove.set_error(0);
  dispatcher.S2C_Friend_Remove(remove);
  EXPECT_THAT(Order(), ElementsAre(7));
  EXPECT_EQ(Friends().GetFriendData(9), nullptr);
  // Seven messages were handed over and three changed the list: 7 added, 9 added, 9 removed.
  EXPECT_THAT(raised, ElementsAre(std::pair{EGameEventEnum::FriendAdd, int64_t{7}},
                                  std::pair{EGameEventEnum::FriendAdd, int64_t{9}},
                                  std::pair{EGameEventEnum::FriendRemove, int64_t{9}}));
  dispatcher.Dispose();
}

}  // namespace
}  // namespace emberwick::social

// Chat lines on the local server: accepted with no answer, and game-master commands only when the server was started
// with them; and the friend requests, answered validly with nothing in them.
#include "protocol/live/error_code.h"
#include "protocol/live/session.h"
#include "protocol/live/social.h"
#include "server_fixture.h"

namespace emberwick::localserver {
namespace {

using simserver::small::kGold;

class ChatTest : public ServerTest {
 protected:
  void StartWithCommands(bool chatCommands) {
    server.emplace(simserver::small::Content(), clock,
                   ServerSettings{.dataFolder = folder.Path(),
                                  .seed = 1,
                                  .passwordStrength = simserver::PasswordStrength::ForTests,
                                  .chatCommands = chatCommands});
    Enter();
  }

  void Say(const std::string& text) {
    live::C2S_Chat chat;
    chat.set_channel_id(32);
    chat.set_msg(text);
    ash->pushes.clear();
    ash->Send(chat);
    ash->Settle();
  }
};

TEST_F(ChatTest, ALineIsOnlyALineWithoutTheSetting) {
  StartWithCommands(false);
  for (const char* text : {"hello", "#addcoin 5", "", "#"}) {
    Say(text);
    EXPECT_TRUE(ash->pushes.empty()) << text;
  }
  EXPECT_EQ(Held(kGold), 0);
  // The session is still there.
  EXPECT_EQ(ash->Call(live::Ping()).error(), 0);
}

TEST_F(ChatTest, WithTheSettingOnlyALineStartingWithAHashActs) {
  StartWithCommands(true);
  Say("addcoin 5");
  Say(" #addcoin 5");
  EXPECT_EQ(Held(kGold), 0);
  Say("#addcoin 5");
  EXPECT_EQ(Held(kGold), 5);
  // The change arrives as the usual push.
  EXPECT_FALSE(ash->pushes.empty());
  Say("#nonsense");
  EXPECT_EQ(ash->Call(live::Ping()).error(), 0);
}

TEST_F(ChatTest, FriendRequestsAreAnsweredAndChangeNothing) {
  StartWithCommands(false);
  ash->pushes.clear();
  live::C2S_Friend_Add add;
  add.set_roleid(77);
  add.set_rolename("Wren");
  const live::S2C_Friend_Add added = ash->Call(add);
  EXPECT_EQ(added.error(), live::ErrorCode::ERR_RoleIdInValid);
  EXPECT_FALSE(added.has_friendinfo());
  live::C2S_Friend_Remove remove;
  remove.set_roleid(77);
  const live::S2C_Friend_Remove removed = ash->Call(remove);
  EXPECT_EQ(removed.error(), 0);
  EXPECT_EQ(removed.roleid(), 77);
  live::C2S_FriendView view;
  view.set_roleid(77);
  EXPECT_EQ(ash->Call(view).error(), 0);
  EXPECT_TRUE(ash->pushes.empty());
}

}  // namespace
}  // namespace emberwick::localserver

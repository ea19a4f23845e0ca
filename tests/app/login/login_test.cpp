// The login chain and the role's pushes against a server that misbehaves. The good path is
// tests/journeys/login.journey.
#include <gmock/gmock.h>

#include "app/application.h"
#include "app/login/credentials.h"
#include "app/login/login_mgr.h"
#include "app/login/ui/create_player_panel.h"
#include "app/states/game_state.h"
#include "engine/base/clock.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/net/net_message_panel.h"
#include "game/role/role_player_manager.h"
#include "protocol/legacy/error_code.h"
#include "protocol/live/login.h"
#include "protocol/live/role.h"
#include "protocol/live/session.h"
#include "support/panels.h"
#include "support/scripted_login.h"
#include "support/scripted_server.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::UIMgr;
using testing::ElementsAre;

constexpr int kGameError = 290010;

// Runs the real application against a scripted server in the same thread. SetUp brings it to the
// login state, and tests then change single answers, log in and look at the requests, tips and
// panels that result.
class LoginTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    Clock::Main().StartStepping(0);
    AnswerEverything();
    // One scripted server stands behind all three ports. The standard answers are in place before
    // the game starts, and two seconds of stepping take it through the launcher to the login.
    game.emplace(
        LaunchOptions{.server = platform::ServerAddress{"127.0.0.1", server.Port(), server.Port(), server.Port()}});
    Run(2);
    ASSERT_TRUE(IsIn(GameStateEnum::Login));
    framework::GameEventController::Instance().AddEvent(
        EGameEventEnum::MessageSystemTip, {this, [this](const std::string& tip, float) { tips.push_back(tip); }});
  }

  void AnswerEverything() { AnswerLogin(server); }

  template <class Request>
  void Refuse(int error = kGameError) {
    // Replaces the answer to this one request until AnswerEverything is called again. The other
    // steps of the chain keep theirs.
    server.Answer<Request>([error](auto&, auto& reply) { reply.set_error(error); });
  }

  // Server and game take turns, one poll and then one frame of a sixtieth of a second, so a chain
  // of requests needs several passes. The default of half a second gives about 30.
  void Run(double seconds = 0.5) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
      server.Poll();
      game->GetWorld().StepFrames();
    }
  }

  void LogIn() {
    LoginMgr::Instance().Login("ashen", "hunter");
    Run();
  }

  template <class Push>
  void PushAndRun(const Push& push) {
    server.Push(push);
    Run();
  }

  static bool IsIn(GameStateEnum state) { return GameStateMachine::Instance().IsIn(state); }
  // Dereferences the panel that it finds, so check first that the hint is shown.
  static game::Hint& Dialog() { return UIMgr::Instance().FindPanel<game::UICommonHint>()->View().Current(); }
  // Counts from the start of the test and is not reset between logins, so a loop must compare with
  // an earlier count.
  size_t Entries() const { return server.Received<live::C2G_EnterGame>().size(); }

  console::Capture log;
  ScriptedServer server;
  std::vector<std::string> tips;
  // Declared last and therefore destroyed first: the game shuts down while the log, the server and
  // the tips that its listener writes to still exist.
  std::optional<Application> game;
};

// With no role on the account the chain creates one with an empty name and enters with the id that
// comes back, 7. The state changes when the S2C_EnterGame push arrives, not when the request is
// answered.
TEST_F(LoginTest, AnAccountWithoutRolesGetsANamelessOneAndWaitsForThePush) {
  LogIn();
  EXPECT_EQ(server.Received<live::C2R_Login>().at(0).logintoken(), 11);
  EXPECT_EQ(server.Received<live::C2G_CreateRole>().at(0).rolename(), "");
  EXPECT_EQ(server.Received<live::C2G_EnterGame>().at(0).roleid(), 7);
  EXPECT_FALSE(IsPanelShown<game::UINetMessagePanel>());

  live::S2C_EnterGame entry;
  PushAndRun(entry);  // no role
  entry.mutable_roledata()->set_roleid(7);
  // The push now carries a role as well as an error, and the error must win: the role id stays 0
  // and a second tip appears.
  entry.set_error(kGameError);
  PushAndRun(entry);
  EXPECT_EQ(tips, std::vector(2, framework::Localize("ui_login_enter_game_fail")));
  EXPECT_EQ(game::RolePlayerManager::Instance().RoleData().RoleId, 0);
  EXPECT_TRUE(IsIn(GameStateEnum::Login));

  // Clears the error alone. Role 7 from the earlier line is still in the message, so this push is
  // the first complete one.
  entry.clear_error();
  PushAndRun(entry);
  EXPECT_TRUE(IsIn(GameStateEnum::Game_Play));
}

TEST_F(LoginTest, ARefusedStepEndsTheChainWithoutADialog) {
  const std::function<void()> refusals[] = {
      [&] { Refuse<live::C2A_Login>(); },      [&] { Refuse<live::C2R_Login>(); },
      [&] { Refuse<live::C2G_LoginGate>(); },  [&] { Refuse<live::C2G_LoginRoleInfo>(); },
      [&] { Refuse<live::C2G_CreateRole>(); },
  };
  for (const auto& refuse : refusals) {
    // Puts back the step that the previous pass refused, so that exactly one step refuses in each
    // pass.
    AnswerEverything();
    refuse();
    LogIn();
    EXPECT_FALSE(IsPanelShown<game::UINetMessagePanel>() || IsPanelShown<game::UICommonHint>());
  }
  // The one request comes from the last pass, where the creation itself is refused. Had the
  // refused role list been taken for an empty one, the fourth pass would have sent another.
  EXPECT_EQ(server.Received<live::C2G_CreateRole>().size(), 1u) << "a failed role list is not an empty one";
  EXPECT_EQ(Entries(), 0u);
  // Only the three steps that check who the player is say why they refuse.
  EXPECT_EQ(std::exchange(tips, {}), std::vector(3, framework::Localize("ui_login_refused")));

  // The tips were emptied by the exchange above, so the list below holds those of the two entry
  // errors alone. 280001 has a text of its own, while 200001 falls back to the bare number.
  AnswerEverything();
  for (const int error : {280001, 200001}) {
    Refuse<live::C2G_EnterGame>(error);
    LogIn();
  }
  EXPECT_THAT(tips, ElementsAre(framework::Localize("ui_login_server_maintenance"), "UnKnow Code:200001"));
}

// Times one silent step at a time. LogIn runs 0.5 seconds and Run(9) makes it 9.5, when the
// waiting panel must still stand. Another 1.5 makes 11, past the limit of ten, and the retry
// dialog must have taken its place.
TEST_F(LoginTest, ASilentStepOffersARetryAfterTenSeconds) {
  const std::function<void()> silences[] = {
      [&] { server.Ignore<live::C2A_Login>(); },
      [&] { server.IgnoreHttp(); },
      [&] { server.Ignore<live::C2G_LoginRoleInfo>(); },
      [&] { server.Ignore<live::C2G_EnterGame>(); },
  };
  for (const auto& fallSilent : silences) {
    fallSilent();
    LogIn();
    Run(9);
    EXPECT_TRUE(IsPanelShown<game::UINetMessagePanel>());
    Run(1.5);
    EXPECT_FALSE(IsPanelShown<game::UINetMessagePanel>());
    ASSERT_TRUE(IsPanelShown<game::UICommonHint>());

    // Taken before the retry, because earlier passes have already entered the game and left their
    // requests in the count.
    const size_t entries = Entries();
    AnswerEverything();
    // Calls the button's action directly. The retry has to start again from the first step with
    // the password it was given, though nobody types it a second time.
    Dialog().CenterAction();
    Run();
    EXPECT_EQ(server.Received<live::C2A_Login>().back().password(), "hunter");
    EXPECT_EQ(Entries(), entries + 1);
    EXPECT_FALSE(IsPanelShown<game::UICommonHint>());
  }
}

// A stopped server is noticed within the half second of LogIn, so the dialog must not wait for the
// ten seconds that silence takes.
TEST_F(LoginTest, AServerThatIsDownGivesTheDialogAtOnce) {
  server.Stop();
  LogIn();
  ASSERT_TRUE(IsPanelShown<game::UICommonHint>());
  EXPECT_EQ(Dialog().Content, framework::Localize("ui_netmessage_timeout"));
  EXPECT_FALSE(IsPanelShown<game::UINetMessagePanel>());
}

// No frame runs between the two calls, so the first login is still at its start when the second
// replaces it. A single C2R_Login and a single entry show that the older chain did not carry on.
TEST_F(LoginTest, ANewerLoginOutlivesTheOneItReplaces) {
  LoginMgr::Instance().Login("first", "hunter");
  LogIn();
  EXPECT_EQ(server.Received<live::C2R_Login>().size(), 1u);
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(LoginTest, CurrenciesAnnounceOnlyRealChangesAndEnergyEndsWithTheLogin) {
  game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  int events = 0;
  framework::GameEventController::Instance().AddEvent(EGameEventEnum::RealMoneyChange, {this, [&] { ++events; }});
  LogIn();
  // Type 2 goes from 0 to 100, stays at 100, then falls to 70: two events, with tips for 100
  // gained and 30 spent. The repeat stays silent, types 1 and 5 change their values without a tip,
  // and 6 and -1 must pass without an event or a tip.
  for (const auto& [type, value] : {std::pair{2, 100}, {2, 100}, {2, 70}, {1, 9}, {5, 4}, {6, 1}, {-1, 1}}) {
    live::S2C_CurrencyChange change;
    change.set_currency_type(type);
    change.set_currency_value(value);
    PushAndRun(change);
  }
  EXPECT_EQ(events, 2);
  EXPECT_THAT(tips, ElementsAre(Format(framework::Localize("tips_m_change_get_gem"), 100),
                                Format(framework::Localize("tips_m_change_cost_gem"), 30)));
  EXPECT_EQ(role.GoldMoney, 9);
  EXPECT_EQ(game::RolePlayerManager::Instance().GetPackageItemNumber(99990003), 4);
  // The reference to the role was taken before the login, so Logout has to reset that same object
  // in place for the check below to see it.
  LoginMgr::Instance().Logout();
  EXPECT_EQ(role.Energy, 0);
}

// The lengths fit a count in which a Chinese character takes two: 灯火 makes 4 and passes where ab1
// makes 3 and fails, and nine characters make 18 where the 16 of Sixteen16Letters still pass.
TEST_F(LoginTest, OnlyANameThatPassesTheRulesIsSent) {
  using legacy::SErrorCode;
  LogIn();
  const std::pair<const char*, int> cases[] = {
      {"", SErrorCode::CreatePlayerEmptyInValid},
      {"two words", SErrorCode::CreatePlayerNameInValid},
      {"Zoë1", SErrorCode::CreatePlayerNameInValid},
      {"ab1", SErrorCode::CreatePlayerNameInValid},
      {"一二三四五六七八九", SErrorCode::CreatePlayerNameInValid},
      {"GoldSeller", SErrorCode::CreatePlayerFilterInValid},
      {"灯火", SErrorCode::Success},
      {"Sixteen16Letters", SErrorCode::Success},
  };
  for (const auto& [name, result] : cases)
    EXPECT_EQ(game::RolePlayerManager::Instance().CreateRole(name), result) << name;
  Run();
  // Two of the eight names give Success, so two requests go out. The refused ones must stop before
  // the network.
  EXPECT_EQ(server.Received<live::C2S_ChangePlayerName>().size(), 2u);
}

TEST_F(LoginTest, TheNameScreenSuggestsANameAndStaysUntilOneIsAccepted) {
  LogIn();
  const UICreatePanelView& view = UIMgr::Instance().ShowPanel<UICreatePlayerPanel>()->View();
  Run();
  const std::string suggestion = view.GetObject<engine::InputField>("InputField_UserName")->GetText();
  // Confirms without typing, so the name sent must be the suggestion that was read from the field
  // just before.
  view.GetObject<engine::Button>("Confirm_Btn")->OnClick().Emit();
  Run();
  EXPECT_EQ(server.Received<live::C2S_ChangePlayerName>().at(0).rolename(), suggestion);

  live::S2C_ChangePlayerName answer;
  // A name that is taken leaves the screen open for another try. The accepted answer that follows
  // closes it and sets the role's name from the message.
  answer.set_error(live::ErrorCode::ERR_RoleNameExist);
  PushAndRun(answer);
  EXPECT_TRUE(IsPanelShown<UICreatePlayerPanel>());
  answer.clear_error();
  answer.set_rolename(suggestion);
  PushAndRun(answer);
  EXPECT_FALSE(IsPanelShown<UICreatePlayerPanel>());
  EXPECT_EQ(game::RolePlayerManager::Instance().RoleData().Name, suggestion);
  EXPECT_THAT(tips,
              ElementsAre(framework::Localize("tips_create_role_exist"), framework::Localize("ui_create_role_suss")));
}

TEST(CredentialsTest, AGuestIsDerivedFromTheDeviceId) {
  // The MD5 digest of "abc" begins 90 01 50 98.
  const Credentials guest = Credentials::ForGuest("abc");
  // The account is owl and the first four digest bytes in reverse order: 98 50 01 90.
  EXPECT_EQ(guest.account, "owl98500190");
  EXPECT_EQ(guest.password, "803bae");
}

}  // namespace
}  // namespace emberwick::app

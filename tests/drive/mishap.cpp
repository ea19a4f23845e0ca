#include "drive/mishap.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/scenes/change_map.h"
#include "app/states/game_state.h"
#include "battle/units/base/scene_object_base.h"
#include "drive/facts.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "game/net/client_scene.h"
#include "platform/publisher/lumi.h"

namespace emberwick::drive {
namespace {

using Kind = Mishap::Kind;

constexpr std::string_view kNames[] = {"cut", "kill", "silence", "maintenance"};
constexpr std::string_view kDialogButton = "UICommonHint/CenterBtn";
constexpr std::string_view kLoginButton = "UILoginPanel/LoginBtn";
// Where the publisher signs the player in, its button takes the form's place; its sealed token lets the player in
// again.
constexpr std::string_view kSdkLoginButton = "UILoginPanel/SDKLoginBtn";
constexpr std::string_view kPublisherForm = "UILumiPanel/Login";
// The privacy consent, a notice of the minors' play time and the real-name check may still stand from the last login:
// the game's logout after a lost connection signs the publisher out without its form, which is what would close them.
// The store's rating prompt may stand over them all, and is put off.
constexpr std::string_view kPublisherNotices[] = {"UIRatingPromptPanel/RatingLaterBtn", "UILumiPanel/AgreeBtn",
                                                  "UILumiPanel/AntiOkBtn", "UILumiPanel/VerifyCloseBtn"};
constexpr std::string_view kOutsideSignInButton = "UILumiPanel/GoogleSignInBtn";
constexpr double kPatienceSeconds = 20;

bool IsPlaying() { return app::GameStateMachine::Instance().IsIn(app::GameStateEnum::Game_Play); }

void Cause(Kind kind, GameRun& run) {
  if (kind == Kind::Cut) run.Server().DropConnections();
  if (kind == Kind::Kill) run.KillServer();
  if (kind == Kind::Silence) run.SetServerFrozen(true);
  if (kind == Kind::Maintenance) run.Server().AnnounceMaintenance();
}

void AwaitLoss(GameRun& run, const std::function<void()>& meanwhile) {
  const double limit = Clock::Main().RealTime() + game::ServerSession::kIdleLimit + kPatienceSeconds;
  while (!game::ClientScene::Current()->Gate()->IsClosed()) {
    if (Clock::Main().RealTime() > limit) throw Failure("the game does not notice that the server is gone");
    meanwhile();
  }
}

void CheckNothingIsLeft(GameRun& run) {
  // Long enough for a scene change, a ready sequence or a result screen that was not called off.
  run.StepSeconds(6);
  std::vector<std::string> left = OpenPanels();
  std::erase(left, "TipsPanel");
  std::erase(left, "UILoginPanel");
  // The publisher's views and the store's rating prompt stand over every screen, the login screen too.
  std::erase(left, "UILumiPanel");
  std::erase(left, "UIRatingPromptPanel");
  for (const auto* unit : engine::World::Current().FindAll<battle::SceneObjectBase>()) {
    left.push_back(unit->GetNode()->Path());
  }
  if (!left.empty()) throw Failure("the logout left " + Join(left, ", "));
}

// The name that the publisher has signed in, if any: the game's logout signs it out too, and the player signs in again
// the same way: by name, with the password that the drive gives every account, or with the outside account.
std::string PublisherUser() {
  const auto& auth = platform::publisher::Lumi::Instance().Auth;
  return auth && auth->User ? auth->User->UserName : std::string();
}

void Fill(Finger& finger, const std::string& path, const std::string& text) {
  finger.Tap(path);
  finger.PressKey(engine::Key::End);
  const engine::Node* field = FindWidget(path);
  for (size_t left = Utf16Length(field ? TextOf(*field).value_or("") : ""); left > 0; --left) {
    finger.PressKey(engine::Key::Backspace);
  }
  finger.Type(text);
}

// The local server names the account of an outside identity "g:" and the identity.
bool IsOutsideAccount(const std::string& user) { return user.starts_with("g:"); }

void SignInToPublisher(const std::string& user, GameRun& run, Finger& finger) {
  if (user.empty() || !run.StepUntil([] { return FindWidget(kPublisherForm) != nullptr; }, 2)) return;
  if (IsOutsideAccount(user)) return finger.Tap(kOutsideSignInButton);
  const auto remembered = run.publisherPasswords.find(user);
  Fill(finger, "UILumiPanel/UserNameLogin", user);
  Fill(finger, "UILumiPanel/PasswordLogin",
       remembered == run.publisherPasswords.end() ? std::string(GameRun::kPassword) : remembered->second);
  finger.Tap("UILumiPanel/LoginButton");
}

std::string_view LoginButton() { return FindWidget(kSdkLoginButton) ? kSdkLoginButton : kLoginButton; }

void LogInAgain(const Mishap& mishap, const std::string& publisherUser, GameRun& run, Finger& finger) {
  // The publisher's sign-in says nothing of a server it cannot reach, so its button is pressed once the server is back.
  const bool isPublisher = LoginButton() == kSdkLoginButton;
  if (isPublisher && mishap.kind == Kind::Kill) run.StartServer();
  // The one on top first, each in turn.
  for (size_t closed = 0; isPublisher && closed < std::size(kPublisherNotices); ++closed) {
    const auto* onTop = std::ranges::find_if(kPublisherNotices, [](std::string_view notice) {
      engine::Node* button = FindWidget(notice);
      return button && ReachablePoint(*button);
    });
    if (onTop == std::end(kPublisherNotices)) break;
    finger.Tap(*onTop);
  }
  // Its sign-out may have shown its own form already.
  if (!isPublisher || !FindWidget(kPublisherForm)) {
    finger.Press(finger.Aim(LoginButton()));
    finger.Release();
  }
  if (isPublisher) SignInToPublisher(publisherUser, run, finger);
  if (mishap.kind == Kind::Kill && !isPublisher) {
    finger.Aim(kDialogButton);
    run.StartServer();
  } else if (mishap.relapseFrames && !isPublisher) {
    run.Step(*mishap.relapseFrames);
    run.KillServer();
    run.StartServer();
  }
  run.StepSeconds(1);
  // The dialog's button either tries again or leads back to the form, as does a key that the new server refuses.
  if (FindWidget(kDialogButton)) {
    finger.Tap(kDialogButton);
    run.StepSeconds(1);
  }
  if (!IsPlaying() && !FindWidget(kPublisherForm)) finger.Tap(LoginButton());
  if (!run.StepUntil([] { return IsPlaying() && !app::ChangeMap::Running(); }, kPatienceSeconds)) {
    throw Failure("the player did not get back into the game");
  }
}

}  // namespace

void NotePublisherForm(const engine::Node& button, GameRun& run) {
  constexpr std::pair<std::string_view, std::pair<std::string_view, std::string_view>> kForms[] = {
      {"LoginButton", {"UILumiPanel/UserNameLogin", "UILumiPanel/PasswordLogin"}},
      {"RegisterButton", {"UILumiPanel/UserNameRegister", "UILumiPanel/PasswordRegister"}}};
  for (const auto& [name, fields] : kForms) {
    const engine::Node* user = FindWidget(fields.first);
    const engine::Node* password = FindWidget(fields.second);
    if (FindWidget(fmt::format("UILumiPanel/{}", name)) != &button || !user || !password) continue;
    run.publisherPasswords[TextOf(*user).value_or("")] = TextOf(*password).value_or("");
  }
}

std::optional<Kind> Mishap::KindNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? std::nullopt : std::optional(static_cast<Kind>(found - kNames));
}

void LiveThrough(const Mishap& mishap, GameRun& run, Finger& finger, const std::function<void()>& meanwhile) {
  const std::string publisherUser = PublisherUser();
  Cause(mishap.kind, run);
  // The server's last answers arrive in this frame.
  run.Step();
  const Facts confirmed = Belongings();
  AwaitLoss(run, meanwhile);
  if (mishap.kind == Kind::Silence) {
    run.KillServer();
    run.StartServer();
    run.SetServerFrozen(false);
  }

  // A hasty finger may have answered the dialog already.
  if (IsPlaying()) run.StepSeconds(mishap.lingerSeconds);
  if (IsPlaying()) finger.Tap(kDialogButton);
  if (IsPlaying()) throw Failure("the dialog did not lead to the login screen");
  CheckNothingIsLeft(run);

  LogInAgain(mishap, publisherUser, run, finger);
  if (const std::string lost = Changes(confirmed, Belongings()); !lost.empty()) throw Failure("the role lost:" + lost);
}

}  // namespace emberwick::drive

#include "drive/mishap.h"

#include <algorithm>

#include "app/scenes/change_map.h"
#include "app/states/game_state.h"
#include "battle/units/base/scene_object_base.h"
#include "drive/facts.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "game/net/client_scene.h"

namespace emberwick::drive {
namespace {

using Kind = Mishap::Kind;

constexpr std::string_view kNames[] = {"cut", "kill", "silence", "maintenance"};
constexpr std::string_view kDialogButton = "UICommonHint/CenterBtn";
constexpr std::string_view kLoginButton = "UILoginPanel/LoginBtn";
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
  for (const auto* unit : engine::World::Current().FindAll<battle::SceneObjectBase>()) {
    left.push_back(unit->GetNode()->Path());
  }
  if (!left.empty()) throw Failure("the logout left " + Join(left, ", "));
}

void LogInAgain(const Mishap& mishap, GameRun& run, Finger& finger) {
  finger.Press(finger.Aim(kLoginButton));
  finger.Release();
  if (mishap.kind == Kind::Kill) {
    finger.Aim(kDialogButton);
    run.StartServer();
  } else if (mishap.relapseFrames) {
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
  if (!IsPlaying()) finger.Tap(kLoginButton);
  if (!run.StepUntil([] { return IsPlaying() && !app::ChangeMap::Running(); }, kPatienceSeconds)) {
    throw Failure("the player did not get back into the game");
  }
}

}  // namespace

std::optional<Kind> Mishap::KindNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? std::nullopt : std::optional(static_cast<Kind>(found - kNames));
}

void LiveThrough(const Mishap& mishap, GameRun& run, Finger& finger, const std::function<void()>& meanwhile) {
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

  LogInAgain(mishap, run, finger);
  if (const std::string lost = Changes(confirmed, Belongings()); !lost.empty()) throw Failure("the role lost:" + lost);
}

}  // namespace emberwick::drive

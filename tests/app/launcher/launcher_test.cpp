/*
 * Starts the game through its launcher and checks where start-up leads: to the login, to a dialog
 * or to a quit. A scripted web server plays the source of the version file, and damaged copies of
 * the content folder play a broken installation. The tests advance the game by stepping it
 * themselves, so a wait is a bounded number of steps and not a sleep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/launcher/loader_info.h"
#include "app/login/login_mgr.h"
#include "app/states/game_state.h"
#include "drive/finger.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/ui/widgets/slider.h"
#include "support/scripted_server.h"

namespace emberwick::app {
namespace {

namespace fs = std::filesystem;
using drive::FindWidget;
using testing::HasSubstr;

bool IsAtLogin() { return GameStateMachine::Instance().IsIn(GameStateEnum::Login); }

TEST(Launcher, TheVersionFileDecidesWhetherTheGameGoesOn) {
  enum Outcome { kGoesOn, kAsksThenGoesOn, kAsksThenQuits };
  const struct {
    const char* body;  // Null for a server that never answers.
    Outcome outcome;
    const char* shown = "";
  } cases[] = {
      {"{}", kGoesOn},
      {R"({"VersionCode":1,"Content":null})", kGoesOn},
      {R"({"VersionCode":2,"Content":"New/nheroes"})", kAsksThenGoesOn, "New\nheroes"},
      {R"({"VersionCode":2,"Content":"Must","ForceUpdate":1})", kAsksThenQuits, "Must"},
      {"<html>", kAsksThenQuits, "cannot be read"},
      {nullptr, kAsksThenQuits},
  };
  drive::GameRun run;
  for (const auto& [body, outcome, shown] : cases) {
    SCOPED_TRACE(body ? body : "silence");
    ScriptedServer web;
    body ? web.AnswerHttp(body) : web.IgnoreHttp();
    run.Launch();
    // Set between Launch and the first StepUntil, so that the request for the version file goes to
    // this case's own server.
    LoaderInfo::Current().m_versionPort = web.Port();
    // The comma runs Poll before each check and discards its result. The server shares the loop
    // with the game, so it gets its turn here.
    ASSERT_TRUE(run.StepUntil([&] { return web.Poll(), FindWidget("LoaderHint") || IsAtLogin(); }, 15));
    ASSERT_EQ(IsAtLogin(), outcome == kGoesOn);
    if (outcome == kGoesOn) continue;

    // The body spells a line break as /n. For "New/nheroes" the dialog must show New and heroes on
    // two lines.
    EXPECT_THAT(*drive::TextOf(*FindWidget("LoaderHint/Content")), HasSubstr(shown));
    drive::Finger(run).Tap("LoaderHint/CenterBtn");
    // The same button serves both kinds of dialog: after a forced update, an unreadable file or
    // silence it asks to quit, otherwise start-up goes on to the login.
    EXPECT_EQ(run.Game().GetWorld().IsQuitRequested(), outcome == kAsksThenQuits);
    EXPECT_EQ(run.StepUntil(IsAtLogin, 2), outcome == kAsksThenGoesOn);
  }
}

TEST(Launcher, TheSplashBarMovesThroughItsFixedValues) {
  drive::GameRun run;
  run.Launch();
  std::vector<float> values;
  run.Game()
      .GetWorld()
      .Find("UIRoot/PanelCanvas/LauncherPanel")
      ->GetComponentInChildren<engine::Slider>()
      ->OnValueChanged()
      .Add({&run, [&](float value) { values.push_back(value); }});
  ASSERT_TRUE(run.StepUntil(IsAtLogin, 5));
  // The whole sequence is compared, with its step back from 0.03 to 0.02, so an added, dropped or
  // reordered value fails.
  EXPECT_THAT(values, testing::ElementsAre(0.01f, 0.03f, 0.02f, 0.1f, 0.5f, 0.9f, 0.95f, 1.f));
}

// The leak check at exit is what watches this.
TEST(Launcher, QuittingInTheMiddleOfALoginLeavesNothingBehind) {
  drive::GameRun run;
  run.Boot();
  // With the server frozen the login stays pending, so Quit meets a task that is still waiting for
  // its answer.
  run.SetServerFrozen(true);
  const GameTask<> login = LoginMgr::Instance().SendLogin("ashby", "lantern1");
  run.Step(10);
  run.Quit();
  EXPECT_FALSE(login.IsDone());
}

TEST(Launcher, ContentThatStartUpNeedsEndsTheRunByName) {
  const std::pair<const char*, const char*> cases[] = {{"template", "Launcher"},
                                                       {"template", "LoaderHint"},
                                                       {"text", "LocalizationConfig"},
                                                       {"text", "hero_tbherobase"}};
  const fs::path built = engine::AssetCatalogue::DefaultFolder();
  const auto index = engine::AssetIndex::Read(built);
  for (const auto& [kind, address] : cases) {
    const files::TemporaryFolder folder;
    const fs::path content = folder.Path() / "content";
    fs::copy(built, content, fs::copy_options::recursive);
    const fs::path damaged = content / index->Find(kind, address)->file;
    // The index still lists the address and a file still stands at its path. What fails is the
    // reading of its bytes, not the search for it.
    fs::remove(damaged);
    files::Write(damaged, "damaged");

    // Capturing starts before the Application is built, since the constructor may already fail and
    // log the address.
    console::Capture console;
    Application game({.dataFolder = folder.Path(), .contentFolder = content});
    LoaderInfo::Current().ServerIP = EServerIp::NeiWang;
    Clock::Main().StartStepping(0);
    // A fault may show in the constructor or in the first second of stepping. A game that has
    // already failed is not stepped.
    if (!game.HasFailed()) game.GetWorld().StepSeconds(1);
    EXPECT_TRUE(game.HasFailed() && game.GetWorld().IsQuitRequested()) << address;
    EXPECT_THAT(console.Errors(), testing::Contains(HasSubstr(address)));
  }
}

}  // namespace
}  // namespace emberwick::app

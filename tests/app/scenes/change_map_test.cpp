/*
 * Drives two changes of map with a scene logic that writes down its hooks, and checks their order,
 * the scene that stands at each and the loading caption. The logic is installed in place of the
 * battle's own, so no real battle is built. Each pass also asks for the city while the change is
 * still running, which must have no effect.
 */
#include "app/scenes/change_map.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/game_run.h"
#include "drive/widgets.h"
#include "engine/scene/template.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::app {
namespace {

using testing::ElementsAre;

// Notes each hook with the scene that stands at the time, and the loading panel's caption.
struct NotingLogic : BaseSceneLogic {
  explicit NotingLogic(std::vector<std::string>* notes) : notes(notes) {}

  // Reads the caption through the loading panel, so a hook called without that panel would have
  // nothing to read.
  void Note(std::string_view hook) const {
    const std::string caption = *drive::TextOf(*drive::FindWidget("UILoadingPanel/Progress"));
    notes->push_back(fmt::format("{} in {}, {}", hook, engine::World::Current().SceneName(), caption));
  }
  void OnEnter() override {
    // Names the scene to load next. It does not stand yet, which is why the note for "enter" still
    // says MyEmpty.
    SetSceneName("Stage");
    Note("enter");
  }
  void OnExit() override { Note("exit"); }
  void CreateMainTeamUnit() override { Note("team"); }
  void CreateMainCamera() override { Note("camera"); }
  void OnRealEnter() override { Note("real enter"); }
  void CreateUI() override { Note("ui"); }

  std::vector<std::string>* notes;
};

// Never asked for anything, as the logic above stands in for the battle's own.
struct AnyMode final : game::BattleMode {
  const game::ISceneFightData* LevelData() const override { return nullptr; }
  float Difficulty() const override { return 1; }
  std::optional<int32_t> ServerBattleType() const override { return std::nullopt; }
  void Leave() override {}
};

TEST(ChangeMap, CallsTheLogicInOrderBehindTheLoadingPanelAndIgnoresASecondRequest) {
  drive::GameRun run;
  run.Boot();
  // The scene name is looked up among the assets, so a bare template called Stage is enough to
  // change to.
  run.Game().GetWorld().Assets().Add("Stage", engine::Template::FromText("Stage"));
  std::vector<std::string> notes;
  SceneLogic::Install(ESceneLogicType::Battle, MakeOwned<NotingLogic>(&notes));

  for (int change = 0; change < 2; ++change) {
    SceneLogic::ChangeMap(std::make_shared<AnyMode>(), 101);
    run.Step(3);
    SceneLogic::EnterMainCity();
    ASSERT_TRUE(run.StepUntil([] { return !ChangeMap::Running(); }, 2));
    EXPECT_EQ(drive::FindWidget("UILoadingPanel"), nullptr);
  }
  // The first change gives five notes and the second six, because only then is there an earlier
  // logic of this kind to exit. The comparison skips the first five.
  ASSERT_EQ(notes.size(), 11u);
  EXPECT_THAT(std::vector(notes.begin() + 5, notes.end()),
              ElementsAre("exit in Stage, Loading...0%", "enter in MyEmpty, Loading...20%",
                          "team in Stage, Loading...50%", "camera in Stage, Loading...50%",
                          "real enter in Stage, Loading...100%", "ui in Stage, Loading...100%"));
}

}  // namespace
}  // namespace emberwick::app

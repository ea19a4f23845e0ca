// How levels open on a chapter's map, and features with them.
#include "features/campaign/campaign_feature.h"
#include "features/campaign/main_level_manager.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::campaign {
namespace {

using enum ELevelStatus;
using testing::ElementsAre;

using ProgressTest = GameTablesTest;

TEST_F(ProgressTest, ClearedLevelsOpenTheirShownNeighbours) {
  MainLevelManager::Instance().Init();
  ChapterInfo& chapter = *MainLevelManager::Instance().GetChapterInfo(1);
  const auto cell = [](int level, int x, int y, int isHide = 0) {
    return config::ChapterMainLevelConfig{.CellId = x + 5 * y, .LevelId = level, .X = x, .Y = y, .isHide = isHide};
  };
  const auto statuses = [&] {
    chapter.UpdateLevelLock();
    std::vector<ELevelStatus> list;
    for (int id = 100; id <= 105; ++id) list.push_back(chapter.GetLevelInfo(id)->Status);
    return list;
  };
  chapter.SetChapterJson({.StartLevelId = 100,
                          .MapWidth = 5,
                          .MapHeight = 5,
                          .MainLevelConfigs = {cell(100, 2, 2), cell(101, 1, 1), cell(102, 3, 2), cell(103, 3, 1),
                                               cell(104, 2, 3, 1), cell(105, 2, 0), cell(999, 1, 2)}});
  EXPECT_THAT(statuses(), ElementsAre(Cleared, Open, Open, Locked, Locked, Locked));
  chapter.GetLevelInfo(101)->SetStatus(Cleared);
  EXPECT_THAT(statuses(), ElementsAre(Cleared, Cleared, Open, Locked, Locked, Open));
  EXPECT_EQ(chapter.GetCleanLevelCount(), 1);
}

TEST_F(ProgressTest, AFeatureOpensWhenAllItsConditionsHold) {
  constexpr int kFeature = game::UnlockDefine::SHOP_UNLOCK_ID;
  EditRow<config::TbUnlockBase>(kFeature, [](auto& row) { row.ConditionParams = {{1, 1002}, {2, 1}, {3, 201}, {77}}; });
  // The campaign answers whether a chapter (2) or a level (3) is cleared.
  RegisterFeature(game::Features());
  game::UnlockManager& unlocks = game::UnlockManager::Instance();
  MainLevelManager& levels = MainLevelManager::Instance();
  unlocks.Init();
  levels.Init();

  for (int met = 0; met < 8; ++met) {
    game::RolePlayerManager::Instance().RoleData().SceneGuide = met & 1 ? 1002 : 1001;
    levels.CurMaxChapterId = met & 2 ? 2 : 1;
    levels.GetChapterInfo(2)->GetLevelInfo(201)->SetStatus(met & 4 ? Cleared : Open);
    EXPECT_EQ(unlocks.IsLock(kFeature), met != 7) << met;
    EXPECT_EQ(unlocks.IsLock(kFeature, false), met != 7) << met;
  }
  EXPECT_TRUE(unlocks.IsLock(9999, true));
  EXPECT_FALSE(unlocks.IsLock(9999));
}

}  // namespace
}  // namespace emberwick::campaign

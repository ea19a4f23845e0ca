// How levels open on a chapter's map, and features with them.
#include "features/campaign/campaign_feature.h"
#include "features/campaign/main_level_dispatcher.h"
#include "features/campaign/main_level_manager.h"
#include "game/features/feature_registry.h"
#include "game/net/push_handlers.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_manager.h"
#include "protocol/live/main_levels.h"
#include "support/game_tables_test.h"

namespace emberwick::campaign {
namespace {

using enum ELevelStatus;
using testing::ElementsAre;

using ProgressTest = GameTablesTest;

// Level 100 is the start level and counts as cleared without being set. From (2,2) it opens (1,1)
// and (3,2) but not (3,1), and (1,1) in turn opens (2,0), so the rows are staggered and the
// neighbours are not those of a plain square grid. The hidden 104 stays locked, and cell 999, a
// level the chapter does not have, is passed over.
TEST_F(ProgressTest, ClearedLevelsOpenTheirShownNeighbours) {
  MainLevelManager::Instance().Init();
  ChapterInfo& chapter = *MainLevelManager::Instance().GetChapterInfo(1);
  const auto cell = [](int level, int x, int y, int isHide = 0) {
    // The 5 must equal MapWidth below: cell ids run row by row, so (2,2) is cell 12.
    return config::ChapterMainLevelConfig{.CellId = x + 5 * y, .LevelId = level, .X = x, .Y = y, .isHide = isHide};
  };
  const auto statuses = [&] {
    // Locks are worked out only on this call, so it has to come before the statuses are read.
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
  // Levels 100 and 101 are both cleared, but the start level is not counted.
  EXPECT_EQ(chapter.GetCleanLevelCount(), 1);
}

// Milestones for 2, 4 and 6 cleared levels: the entry's dot stays lit while one waits to be collected, also as more
// levels are cleared that earn nothing new, and goes out once it is collected.
TEST_F(ProgressTest, TheCountRewardDotIsLitWhileAMilestoneCanBeCollected) {
  MainLevelManager::Instance().Init();
  ChapterInfo& chapter = *MainLevelManager::Instance().GetChapterInfo(1);
  game::RedDotManager& dots = game::RedDotManager::Instance();
  const std::string dot = "UI_ML|ML_C_1";
  // Setting a status is followed by a recount, and the dot is read after it.
  const auto clear = [&](int level) {
    chapter.GetLevelInfo(level)->SetStatus(Cleared);
    chapter.CalculationCountReward();
    return dots.GetValue(dot);
  };
  clear(100);
  // Two levels are cleared but only one counts, as the start level is left out. Level 102 makes it
  // two and reaches the first milestone, 103 makes three and earns nothing new, and 104 makes four
  // and reaches the second.
  EXPECT_EQ(clear(101), 0);
  EXPECT_EQ(clear(102), 1);
  EXPECT_EQ(clear(103), 1);
  chapter.SetCountRewardStatus(101, ECountRewardStatus::Claimed);
  chapter.CalculationCountReward();
  EXPECT_EQ(dots.GetValue(dot), 0);
  EXPECT_EQ(clear(104), 1);
  // One, not two: the first milestone has been claimed and only the second still waits.
  EXPECT_EQ(chapter.ClearCountRewardCount, 1);
}

// A chapter that the client does not know still becomes the current one, and what cannot be applied is logged.
TEST_F(ProgressTest, AnUnknownChapterBecomesCurrentAndIsLogged) {
  MainLevelManager& levels = MainLevelManager::Instance();
  levels.Init();
  // A registry of the test's own, holding just the campaign's handlers.
  game::PushHandlers handlers;
  RegisterMainLevelPushHandlers(handlers);
  live::S2C_MainLevel push;
  push.set_chapterid(99);
  push.set_currentlevelid(9905);
  push.set_isclean(1);
  push.add_levelinfolist()->set_levelid(9901);
  push.add_countrewardlist()->set_cfgid(9901);
  handlers.Dispatch(push);
  EXPECT_EQ(levels.ChapterId, 99);
  EXPECT_EQ(levels.LevelId, 9905);
  // The unknown chapter also becomes the highest one reached, so code that uses this number cannot
  // count on finding a chapter for it.
  EXPECT_EQ(levels.CurMaxChapterId, 99);
  EXPECT_EQ(levels.GetCurChapterInfo(), nullptr);
  EXPECT_TRUE(levels.GetMainLevelDataList().empty());
  Frames(3);
  // The level, the chapter and the request for the level list each log their own error. Their
  // order does not matter here, and further errors are accepted.
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("levelData is null, levelId = 9901"),
                                                   testing::HasSubstr("chapterInfo is null, chapterId = 99"),
                                                   testing::HasSubstr("GetMainLevelDataList() Error")}));
}

TEST_F(ProgressTest, AFeatureOpensWhenAllItsConditionsHold) {
  constexpr int kFeature = game::UnlockDefine::SHOP_UNLOCK_ID;
  // Each condition is a kind followed by its parameter. Kind 77 is known to nobody and does not
  // keep the feature shut, as the feature opens once the other three hold.
  EditRow<config::TbUnlockBase>(kFeature, [](auto& row) { row.ConditionParams = {{1, 1002}, {2, 1}, {3, 201}, {77}}; });
  // The campaign answers whether a chapter (2) or a level (3) is cleared.
  RegisterFeature(game::Features());
  game::UnlockManager& unlocks = game::UnlockManager::Instance();
  MainLevelManager& levels = MainLevelManager::Instance();
  unlocks.Init();
  levels.Init();

  // The three bits of met stand for the guide, the chapter and the level, so all eight
  // combinations are tried. With 5, for example, the guide and the level are met but chapter 2 is
  // not reached, and the feature stays locked; only 7 opens it.
  for (int met = 0; met < 8; ++met) {
    game::RolePlayerManager::Instance().RoleData().SceneGuide = met & 1 ? 1002 : 1001;
    levels.CurMaxChapterId = met & 2 ? 2 : 1;
    levels.GetChapterInfo(2)->GetLevelInfo(201)->SetStatus(met & 4 ? Cleared : Open);
    EXPECT_EQ(unlocks.IsLock(kFeature), met != 7) << met;
    EXPECT_EQ(unlocks.IsLock(kFeature, false), met != 7) << met;
  }
  // For an unknown id the second argument becomes the answer, and leaving it out means not locked.
  EXPECT_TRUE(unlocks.IsLock(9999, true));
  EXPECT_FALSE(unlocks.IsLock(9999));
}

}  // namespace
}  // namespace emberwick::campaign

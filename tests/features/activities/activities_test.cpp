// The activity records that the table makes, and the list that the panel shows of them.
#include "config/generated/activities.h"
#include "engine/base/console.h"
#include "features/activities/activity_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::activities {
namespace {

using enum EActivityUseType;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds only the row builder to the game tables fixture. Records can be loaded straight from such a
// row, while the manager needs the rows set as a table first.
class ActivitiesTest : public GameTablesTest {
 protected:
  // With the defaults the row loads as Open and gives scene 801, the one entry of its scene list.
  // A test sets whatever else it looks at.
  static config::CfgActivity Row(int32_t id, int32_t isUse = 1) {
    config::CfgActivity row;
    row.Id = id;
    row.IsUse = isUse;
    row.Name = "activity_1001";
    row.SceneConfig = {801};
    return row;
  }
};

TEST_F(ActivitiesTest, ARowGivesItsDifficultyPeriodAndUse) {
  struct Case {
    int32_t monsterLevel;
    std::vector<int32_t> timeValue;
    int32_t isUse;
    float difficulty;
    std::string time;
    EActivityUseType use;
  };
  // Difficulty is the monster level over 10000, so 15000 gives 1.5, but 0 gives the normal 1.0 and
  // not a difficulty of nothing. The period is written only from exactly six numbers; five, seven
  // or none leave it empty. Use 1 is Open and 2 is Dev, while 0, 3 and -1 all end as UnUse.
  for (const Case& c : std::initializer_list<Case>{
           {0, {2024, 1, 1, 2024, 1, 31}, 1, 1.0f, "2024.1.1-2024.1.31", Open},
           {15000, {2024, 1, 1, 2024, 1}, 2, 1.5f, "", Dev},
           {2500, {2024, 1, 1, 2024, 1, 31, 9}, 0, 0.25f, "", UnUse},
           {10000, {}, 3, 1.0f, "", UnUse},
           {12000, {2026, 12, 1, 2027, 1, 31}, -1, 1.2f, "2026.12.1-2027.1.31", UnUse},
       }) {
    config::CfgActivity row = Row(7, c.isUse);
    row.MonsterLevel = c.monsterLevel;
    row.TimeValue = c.timeValue;
    ActivityItemData data;
    data.LoadDataWithConfig(row);
    EXPECT_FLOAT_EQ(data.LevelDifficulty, c.difficulty) << c.monsterLevel;
    EXPECT_EQ(data.Time, c.time) << c.timeValue.size();
    EXPECT_EQ(data.UseType, c.use) << c.isUse;
    EXPECT_EQ(data.SceneId, 801);
  }
}

TEST_F(ActivitiesTest, RewardsComeFromTheRowsThatExistInOrderAndAMissingOneIsLogged) {
  config::CfgActivity row = Row(7);
  row.RewardId = {1001, 404, 1002};
  // Stands before the load, so that an error logged there is caught as well as one from reading
  // the rewards.
  const console::Capture log;
  ActivityItemData data;
  data.LoadDataWithConfig(row);
  std::vector<std::pair<int32_t, int32_t>> rewards;
  for (const game::PropData& prop : data.GetRewardList()) rewards.emplace_back(prop.Id(), prop.Number());
  // The missing 404 does not end the list. The two rows that exist yield three props, so one
  // reward row can hold several.
  EXPECT_THAT(rewards, ElementsAre(std::pair(99990001, 3000), std::pair(99990002, 60), std::pair(400011, 1)));
  EXPECT_THAT(log.Lines(console::Channel::Error), ElementsAre(HasSubstr("活动Id:7  活动索引Id:404")));
}

TEST_F(ActivitiesTest, TheListIsBuiltOnceInTableOrderAndOutlivesALogout) {
  Tables().Set(config::TbActivity({Row(3), Row(1), Row(2, 0)}));
  ActivityManager& manager = ActivityManager::Instance();
  manager.InitWithServerData();
  // The table is swapped between the two calls so that a rebuild would show: 9 would take the
  // place of 3, 1 and 2.
  Tables().Set(config::TbActivity({Row(9)}));
  manager.InitWithServerData();
  manager.ClearData();

  std::vector<std::pair<int32_t, EActivityUseType>> listed;
  for (const ActivityPtr& data : manager.GetActivityList()) listed.emplace_back(data->ID, data->UseType);
  EXPECT_THAT(listed, ElementsAre(std::pair(3, Open), std::pair(1, Open), std::pair(2, UnUse)));
  EXPECT_EQ(manager.GetActivity(1)->UseType, Open);
  EXPECT_EQ(manager.GetActivity(9), nullptr);
}

}  // namespace
}  // namespace emberwick::activities

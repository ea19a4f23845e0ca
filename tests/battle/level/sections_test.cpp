/*
 * Feeds happenings to a chain of level sections and records the index sent with each update. A
 * goal is a triple of a kind, an id or type to match, and a count. Load turns nested lists of
 * goals into config rows, after which the tests call the manager directly.
 */
#include <gmock/gmock.h>

#include "battle/level/sections/scene_level_section_mgr.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sections : public testing::Test, public Object {
 protected:
  // The event controller holds a handler that writes to this fixture, so it is torn down here,
  // while updates still exists.
  ~Sections() override { framework::TearDownSingletons(); }

  void Load(const std::vector<std::vector<std::vector<int64_t>>>& goalsBySection) {
    SectionRows rows;
    // Sized up front, because growing it later would invalidate the pointers put into rows.
    m_rows.resize(goalsBySection.size());
    for (size_t index = 0; index < m_rows.size(); ++index) {
      m_rows[index].Condition = goalsBySection[index];
      rows.push_back(&m_rows[index]);
    }
    sections.LoadConfig(rows);
    framework::GameEventController::Instance().AddEvent(framework::EGameEventEnum::SceneSectionUpdate,
                                                        {this, [this](int32_t index) { updates.push_back(index); }});
  }

  SceneLevelSectionMgr sections;
  std::vector<int32_t> updates;

 private:
  std::vector<config::CfgSceneSection> m_rows;
};

TEST_F(Sections, OnlyTheCurrentOneCountsAndTheLastFinishesOnce) {
  Load({{{1001, 9, 5}}, {{2, 2, 2}, {1, 40, 1}, {2, 1, 50}, {77, 1, 1}}});
  // The first section is current, so this kill is lost. Had it counted, the first kill of type 2
  // below would be the second of {2, 2, 2} and finish the last section too soon.
  sections.MonsterDead(40, 2);
  sections.SceneTriggerEventId(8);
  EXPECT_THAT(updates, IsEmpty());
  sections.SceneTriggerEventId(9);
  EXPECT_THAT(updates, ElementsAre(1));

  sections.MonsterDead(41, 2);
  sections.MonsterDead(41, 1);
  EXPECT_THAT(updates, ElementsAre(1));
  sections.MonsterDead(40, 2);
  sections.MonsterDead(40, 2);
  // The last section sends its own index again on finishing, and the further kill of 40 sends
  // nothing more.
  EXPECT_THAT(updates, ElementsAre(1, 1));
  EXPECT_EQ(sections.GetCurrentSection()->Stauts(), ESceneSectionStauts::Finished);
}

TEST_F(Sections, EachHappeningFeedsItsIdAndItsType) {
  Load({{{3, 10, 1}, {4, 11, 1}}, {{5, 20, 1}, {6, 21, 1}}, {{7, 30, 1}, {8, 31, 1}}, {{9, 40, 1}, {10, 41, 1}}, {}});
  sections.SceneDropCollect(10, 11);
  sections.OpenChestBox(20, 21);
  sections.OpenGather(30, 31);
  sections.OpenObstacle(40, 41);
  // The fifth section has no goals, so this repeated call moves nothing and the section stays
  // active.
  sections.OpenObstacle(40, 41);
  EXPECT_THAT(updates, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(sections.GetCurrentSection()->Stauts(), ESceneSectionStauts::Active);
}

}  // namespace
}  // namespace emberwick::battle

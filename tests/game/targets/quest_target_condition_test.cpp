/*
 * Creates quest conditions by their kind number and follows them through parameters, pushed
 * counts, resets and texts. A condition gets its target from Init, its count from SetProgress or
 * ProcessUpdate, and from these its percentage and whether it is met. The kinds differ in whether
 * they go on counting after the target and in what a reset clears, and the tests pin this down per
 * kind. The description tests add a small text table, since those texts come from the localization
 * singleton.
 */
#include "game/targets/quest_target_condition.h"

#include <limits>
#include <vector>

#include "framework/core/text/localization_manager.h"
#include "support/framework_test.h"

namespace emberwick::game {
namespace {

using Params = std::vector<int32_t>;

// Init comes before SetProgress, so the target is known by the time the count is stored.
std::unique_ptr<QuestTargetCondition> Made(int kind, Params params, int32_t count = 0) {
  auto condition = QuestTargetCondition::Create(kind);
  condition->Init(params);
  condition->SetProgress(count);
  return condition;
}

// The array lives only for the duration of this call, so a condition must read the count at once
// and not keep the view.
void Push(QuestTargetCondition& condition, int32_t count) {
  const int32_t args[] = {count};
  condition.ProcessUpdate(args);
}

// Kind 1 is the hero level itself; 0, 30 and -1 fall back to it, so Create gives a usable object
// for an unknown kind and not null.
TEST(QuestTargetConditionTest, KindsOutsideTheTableAreHeroLevels) {
  for (const int kind : {0, 30, -1, 1}) {
    EXPECT_NE(dynamic_cast<QuestHeroLevelCondition*>(QuestTargetCondition::Create(kind).get()), nullptr) << kind;
  }
  EXPECT_NE(dynamic_cast<QuestOpenChestCountCondition*>(QuestTargetCondition::Create(27).get()), nullptr);
  EXPECT_EQ(dynamic_cast<QuestHeroLevelCondition*>(QuestTargetCondition::Create(2).get()), nullptr);
}

TEST(QuestTargetConditionTest, TargetsComeFromTheParametersTheKindReads) {
  struct Case {
    int kind;
    Params params;
    int32_t target;
    // A target of 0 is met before anything happens, as with missing parameters; a chapter needs a
    // count above 0.
    bool metAtZero;
  };
  const Case cases[] = {
      {9, {}, 0, true},          // a count kind without its parameter
      {9, {10, 99}, 10, false},  // elements beyond the named are ignored
      {1, {30}, 0, true},        // two-argument kinds read nothing from one
      {1, {30, 1001}, 30, false}, {20, {5}, 0, true},
      {20, {5, 3}, 3, false},     {5, {2}, 1, false},  // a chapter: target 1 whatever its id, met only above 0
      {24, {3}, 1, false},
  };
  for (const Case& c : cases) {
    const auto condition = Made(c.kind, c.params);
    EXPECT_EQ(condition->TargetCount(), c.target) << c.kind;
    EXPECT_EQ(condition->Check(), c.metAtZero) << c.kind;
  }
}

TEST(QuestTargetConditionTest, CountKindsRecordPastTheTargetAndResetToZero) {
  const auto kills = Made(9, {10});
  std::vector<float> percents;
  std::vector<bool> met;
  for (const int32_t count : {4, 10, 12}) {
    Push(*kills, count);
    percents.push_back(kills->GetProgress());
    met.push_back(kills->Check());
  }
  // The percentage is count * 100 / target, so 12 of 10 gives 120.
  EXPECT_THAT(percents, testing::ElementsAre(40.0f, 100.0f, 120.0f));
  EXPECT_THAT(met, testing::ElementsAre(false, true, true));
  EXPECT_EQ(kills->CurrentCount(), 12);
  // An update without arguments leaves the count as it was.
  kills->ProcessUpdate({});
  EXPECT_EQ(kills->CurrentCount(), 12);

  kills->Reset();
  EXPECT_FALSE(kills->Check());
  EXPECT_EQ(kills->CurrentCount(), 0);
}

TEST(QuestTargetConditionTest, LevelKindsLatchAndKeepTheirCountOnReset) {
  const auto level = Made(1, {30, 1001});
  Push(*level, 30);
  Push(*level, 25);  // ignored once met
  EXPECT_TRUE(level->Check());
  EXPECT_EQ(level->CurrentCount(), 30);
  // SetProgress writes the count without judging it again: 25 is below the target of 30, but the
  // condition stays met until Reset.
  level->SetProgress(25);  // stored, still met
  EXPECT_EQ(level->CurrentCount(), 25);
  EXPECT_TRUE(level->Check());

  level->Reset();
  EXPECT_FALSE(level->Check());
  EXPECT_EQ(level->CurrentCount(), 25);
  Push(*level, 31);
  EXPECT_TRUE(level->Check());

  // A dungeon level reached stops counting once met, yet a reset zeroes it.
  const auto tower = Made(26, {3});
  Push(*tower, 2);
  Push(*tower, 5);
  // The 2 pushed first is what stays, although the parameter is 3; the 5 after it is not recorded.
  EXPECT_EQ(tower->CurrentCount(), 2);
  tower->Reset();
  EXPECT_EQ(tower->CurrentCount(), 0);
}

TEST(QuestTargetConditionTest, ChestKindsAreIndistinguishable) {
  std::vector<std::pair<int32_t, bool>> seen;
  for (const int kind : {22, 23, 27, 28}) {
    const auto chests = Made(kind, {5}, 3);
    Push(*chests, 6);
    // Packs count and target into one number: the pushed 6 replaces the initial 3 and is not added
    // to it, so 6 * 100 + 5 = 605.
    seen.emplace_back(chests->CurrentCount() * 100 + chests->TargetCount(), chests->Check());
  }
  EXPECT_THAT(seen, testing::Each(std::pair<int32_t, bool>(605, true)));
}

TEST(QuestTargetConditionTest, PercentIsUnclampedAndOddWithoutATarget) {
  EXPECT_EQ(Made(7, {0}, 0)->GetProgress(), 0.0f);
  EXPECT_EQ(Made(7, {0}, 1)->GetProgress(), static_cast<float>(std::numeric_limits<int32_t>::min()));
  // The fraction is cut off, not rounded: 2 of 3 gives 66, and 10 of 3 gives 333, with no limit at
  // 100.
  EXPECT_EQ(Made(7, {3}, 2)->GetProgress(), 66.0f);
  EXPECT_EQ(Made(7, {3}, 10)->GetProgress(), 333.0f);
}

class QuestTargetDescTest : public FrameworkTest {
 protected:
  QuestTargetDescTest() {
    framework::LocalizationManager& texts = framework::LocalizationManager::Instance();
    // English alone has words around {0}, so a description taken from another column would show.
    texts.Load("key,zh,tra,en\nh,h,h,h\nkills,{0},{0},Defeat {0} foes\nchapter,{0},{0},Finish chapter {0}");
    texts.SetCureentLanguage(framework::ELanguageType::english);
  }
};

// The value shown need not be the target: chapter kinds show the chapter's id while their target
// is 1, and kind 20 shows its first parameter, 7, while its target is the second, 4.
TEST_F(QuestTargetDescTest, TheDescriptionShowsTheKindsValue) {
  const struct {
    int kind;
    Params params;
    std::string key;
    std::string desc;
  } cases[] = {
      {9, {10}, "kills", "Defeat 10 foes"},
      {5, {3}, "chapter", "Finish chapter 3"},
      {24, {3}, "chapter", "Finish chapter 3"},
      {20, {7, 4}, "chapter", "Finish chapter 7"},
      {9, {10}, "", ""},
  };
  for (const auto& c : cases) {
    const auto condition = Made(c.kind, c.params);
    condition->SetDesc(c.key);
    EXPECT_EQ(condition->GetDesc(), c.desc) << c.kind;
  }
}

}  // namespace
}  // namespace emberwick::game

#include "game/features/feature_registry.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/registries.h"
#include "features/heroes/hero_events.h"
#include "game/features/step_order.h"

namespace emberwick::game {
namespace {

using testing::ElementsAre;

class FeatureRegistryTest : public testing::Test {
 protected:
  ~FeatureRegistryTest() override { FeatureRegistry::Instance().Dispose(); }

  FeatureRegistry& registry = FeatureRegistry::Instance();
  std::vector<std::string> ran;

  FeatureRegistry::Hook Note(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(FeatureRegistryTest, AStepRunsInItsOwnOrderWhateverTheOrderOfRegistration) {
  registry.OnStep(Step::Logout, "MainLevelManager", Note("levels"));
  registry.OnStep(Step::Logout, "HeroManager", Note("heroes"));
  registry.OnStep(Step::Logout, "RedDotManager", Note("dots"));
  registry.OnStep(Step::Init, "HeroManager", Note("init"));

  registry.Run(Step::Logout);
  EXPECT_THAT(ran, ElementsAre("dots", "heroes", "levels"));
  EXPECT_THAT(registry.FilledSlots(Step::Logout), ElementsAre("RedDotManager", "HeroManager", "MainLevelManager"));
}

TEST_F(FeatureRegistryTest, RefusesASlotThatTheStepDoesNotKnowOrThatIsTaken) {
  EXPECT_THROW(registry.OnStep(Step::Update, "HeroManager", Note("x")), std::logic_error);
  EXPECT_THROW(registry.OnStep(Step::Init, "NoSuchManager", Note("x")), std::logic_error);
  registry.OnStep(Step::Init, "QuestManager", Note("first"));
  EXPECT_THROW(registry.OnStep(Step::Init, "QuestManager", Note("second")), std::logic_error);
  registry.Run(Step::Init);
  EXPECT_THAT(ran, ElementsAre("first"));
}

TEST_F(FeatureRegistryTest, EntriesCountersAndUnlocksAreClaimedOnce) {
  registry.Entry({.button = "MailBoxBtn", .unlockId = 1015, .open = [] {}});
  registry.Entry({.screen = "UIRolePanel", .button = "GiftCodeBtn", .open = [] {}});
  EXPECT_THROW(registry.Entry({.button = "MailBoxBtn"}), std::logic_error);
  EXPECT_EQ(registry.EntriesOf("UIMainPanel").size(), 1u);
  ASSERT_NE(registry.FindEntry("UIRolePanel", "GiftCodeBtn"), nullptr);
  EXPECT_EQ(registry.FindEntry("UIMainPanel", "GiftCodeBtn"), nullptr);

  registry.Counter(91040001, [] { return int64_t{12}; });
  EXPECT_THROW(registry.Counter(91040001, [] { return int64_t{0}; }), std::logic_error);
  EXPECT_EQ(registry.Count(91040001), 12);
  EXPECT_EQ(registry.Count(91030001), std::nullopt);

  std::string error;
  registry.Unlock(4, [](int32_t target, std::string&) { return target == 7; });
  EXPECT_EQ(registry.CheckUnlock(4, 7, error), true);
  EXPECT_EQ(registry.CheckUnlock(4, 8, error), false);
  EXPECT_EQ(registry.CheckUnlock(2, 7, error), std::nullopt);
}

// The game's features fill every slot of the role hub's steps, and so take the managers through each step in the order
// that the hub always took them.
TEST_F(FeatureRegistryTest, TheGamesFeaturesFillEverySlot) {
  app::RegisterFeatures();
  for (const Step step : {Step::Boot, Step::Init, Step::LoadRole, Step::EnterGame, Step::EnterCity, Step::Logout,
                          Step::Dispose, Step::Update}) {
    const auto slots = step_order::Of(step);
    EXPECT_EQ(registry.FilledSlots(step), std::vector<std::string_view>(slots.begin(), slots.end()))
        << "step " << static_cast<int>(step);
  }
  // The heroes' own event bus is found once it exists.
  heroes::HeroEvents::Instance();
  EXPECT_EQ(registry.EventBuses().size(), 1u);
  // A second call adds nothing twice.
  const size_t entries = registry.EntriesOf("UIMainPanel").size();
  app::RegisterFeatures();
  EXPECT_EQ(registry.EntriesOf("UIMainPanel").size(), entries);
}

}  // namespace
}  // namespace emberwick::game

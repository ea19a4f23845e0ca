#include "game/features/feature_registry.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/registries.h"
#include "engine/base/type_name.h"

namespace emberwick::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> called;

// A manager that notes each call that the registry makes of it, under its class's name.
template <class Self>
struct Noted {
  static Self& Instance() {
    static Self self;
    return self;
  }
  static void Note(std::string_view what) { called.push_back(ShortTypeName<Self>() + " " + std::string(what)); }
  void Init() { Note("init"); }
  void ClearData() { Note("clear"); }
  void Dispose() { Note("dispose"); }
};
struct Bag : Noted<Bag> {};
struct Dots : Noted<Dots> {};
struct Mail : Noted<Mail> {
  void RequestAll() { Note("request"); }
};
struct Chat : Noted<Chat> {};

class FeatureRegistryTest : public testing::Test {
 protected:
  FeatureRegistryTest() { called.clear(); }
  ~FeatureRegistryTest() override { FeatureRegistry::Instance().Dispose(); }

  // An empty registry in place of the fixture's.
  static FeatureRegistry& Fresh() {
    FeatureRegistry::Instance().Dispose();
    return FeatureRegistry::Instance();
  }

  static std::vector<std::string> Names(const std::vector<ManagerId>& managers) {
    std::vector<std::string> names;
    for (const ManagerId& manager : managers) names.push_back(manager.Name());
    return names;
  }

  FeatureRegistry& registry = FeatureRegistry::Instance();
};

// The mail needs the bag and the dots, the bag needs the dots, the chat needs nothing: whoever registers first, they
// start in one order, and end in its reverse.
TEST_F(FeatureRegistryTest, ManagersStartAfterWhatTheyNeedWhateverTheOrderOfRegistrationAndEndInReverse) {
  std::array<int, 4> registration = {0, 1, 2, 3};
  do {
    FeatureRegistry& fresh = Fresh();
    for (const int manager : registration) {
      switch (manager) {
        case 0: fresh.Manager<Mail>({.after = {ManagerOf<Bag>(), ManagerOf<Dots>()}}); break;
        case 1: fresh.Manager<Bag>({.after = {ManagerOf<Dots>()}}); break;
        case 2: fresh.Manager<Dots>({}); break;
        case 3: fresh.Manager<Chat>({}); break;
      }
    }
    EXPECT_THAT(Names(fresh.StartOrder()), ElementsAre("Chat", "Dots", "Bag", "Mail"));
  } while (std::ranges::next_permutation(registration).found);

  const FeatureRegistry& last = FeatureRegistry::Instance();
  last.Run(Step::Init);
  last.Run(Step::Logout);
  last.Run(Step::Dispose);
  EXPECT_THAT(called, ElementsAre("Chat init", "Dots init", "Bag init", "Mail init",      //
                                  "Mail clear", "Bag clear", "Dots clear", "Chat clear",  //
                                  "Mail dispose", "Bag dispose", "Dots dispose", "Chat dispose"));
}

// What each step calls: the manager's own Init, ClearData and Dispose unless its life says otherwise, and only the
// calls that its start leaves it.
TEST_F(FeatureRegistryTest, EachStepCallsWhatTheLifeDeclaresOrTheManagersOwnMember) {
  registry.Manager<Mail>({.enterGame = &Mail::RequestAll});
  registry.Manager<Chat>({.start = Start::AtBoot, .logout = nullptr});
  registry.Manager<Dots>({.start = Start::Elsewhere, .logout = [](Dots&) { Dots::Note("reset"); }});
  registry.Manager<Bag>({.instance = &Bag::Instance, .init = [](Bag&) { Bag::Note("open"); }, .update = &Bag::Init});

  const std::vector<std::pair<Step, std::vector<std::string>>> steps = {
      {Step::Boot, {"Chat init"}},
      {Step::Init, {"Bag open", "Mail init"}},
      {Step::LoadRole, {}},
      {Step::EnterGame, {"Mail request"}},
      {Step::EnterCity, {}},
      {Step::Logout, {"Mail clear", "Dots reset", "Bag clear"}},
      {Step::Dispose, {"Mail dispose", "Bag dispose"}},
      {Step::Update, {"Bag init"}},
  };
  for (const auto& [step, calls] : steps) {
    called.clear();
    registry.Run(step);
    EXPECT_EQ(called, calls) << "step " << static_cast<int>(step);
  }
}

TEST_F(FeatureRegistryTest, RefusesManagersThatWaitForEachOtherOrForOneThatNobodyDeclares) {
  registry.Manager<Mail>({.after = {ManagerOf<Bag>()}});
  registry.Manager<Bag>({.after = {ManagerOf<Chat>()}});
  registry.Manager<Dots>({});
  registry.Manager<Chat>({.after = {ManagerOf<Mail>()}});
  try {
    registry.StartOrder();
    ADD_FAILURE() << "a cycle is refused";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(": Bag, Chat, Mail"));
  }
  EXPECT_THROW(registry.Run(Step::Init), std::logic_error);
  EXPECT_THAT(called, IsEmpty());

  FeatureRegistry& fresh = Fresh();
  fresh.Manager<Mail>({.after = {ManagerOf<Bag>()}});
  EXPECT_THROW(fresh.Manager<Mail>({}), std::logic_error);
  try {
    fresh.StartOrder();
    ADD_FAILURE() << "a need that nobody declares is refused";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Mail starts after Bag, which no feature declares"));
  }
  EXPECT_THROW(fresh.Manager<Bag>({.start = Start::Elsewhere, .init = &Bag::Init}), std::logic_error);
  EXPECT_THROW(fresh.Manager<Bag>({.start = Start::AtBoot, .dispose = &Bag::Dispose}), std::logic_error);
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

// The game's managers start in an order that honours every declaration, and those that the hub started end with it in
// the exact reverse.
TEST_F(FeatureRegistryTest, TheGamesManagersStartAfterWhatTheyNeedAndEndInTheExactReverse) {
  app::RegisterFeatures();
  const std::vector<ManagerId>& order = registry.StartOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    for (const ManagerId& need : registry.Needs(order[i])) {
      const auto at = std::ranges::find(order, need);
      EXPECT_LT(at - order.begin(), static_cast<ptrdiff_t>(i)) << order[i].Name() << " starts after " << need.Name();
    }
  }
  std::vector<ManagerId> ended = registry.Takes(Step::Dispose);
  std::ranges::reverse(ended);
  EXPECT_EQ(Names(ended), Names(registry.Takes(Step::Init)));

  // A second call adds nothing twice.
  const size_t entries = registry.EntriesOf("UIMainPanel").size();
  app::RegisterFeatures();
  EXPECT_EQ(registry.EntriesOf("UIMainPanel").size(), entries);
}

}  // namespace
}  // namespace emberwick::game

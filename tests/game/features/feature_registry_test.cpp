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

// Whoever registers first, each step takes the managers in its own fixed order: logout is no reverse of init, and the
// bag, which is never disposed, says so.
TEST_F(FeatureRegistryTest, EachStepTakesTheManagersInItsOwnOrderWhateverTheOrderOfRegistration) {
  std::array<int, 4> registration = {0, 1, 2, 3};
  do {
    called.clear();
    FeatureRegistry& fresh = Fresh();
    for (const int manager : registration) {
      switch (manager) {
        case 0: fresh.Manager<Mail>({.place = Place::MailBox}); break;
        case 1: fresh.Manager<Bag>({.place = Place::Package, .dispose = nullptr}); break;
        case 2: fresh.Manager<Dots>({.place = Place::RedDots, .start = Start::Elsewhere}); break;
        case 3: fresh.Manager<Chat>({.place = Place::Hero}); break;
      }
    }
    fresh.Run(Step::Init);
    fresh.Run(Step::Logout);
    fresh.Run(Step::Dispose);
    EXPECT_THAT(called, ElementsAre("Chat init", "Mail init", "Bag init",                   //
                                    "Dots clear", "Mail clear", "Chat clear", "Bag clear",  //
                                    "Chat dispose", "Mail dispose"));
    EXPECT_THAT(Names(fresh.Takes(Step::Logout)), ElementsAre("Dots", "Mail", "Chat", "Bag"));
  } while (std::ranges::next_permutation(registration).found);
}

// What each step calls: the manager's own Init, ClearData and Dispose unless its life says otherwise, and only the
// calls that its start leaves it. Those that the start-up chain interleaves with its own are called one at a time.
TEST_F(FeatureRegistryTest, EachStepCallsWhatTheLifeDeclaresOrTheManagersOwnMember) {
  std::vector<std::pair<Step, ManagerId>> watched;
  registry.Watch([&](Step step, const ManagerId& manager) { watched.emplace_back(step, manager); });
  registry.Manager<Mail>({.place = Place::MailBox, .enterGame = &Mail::RequestAll});
  registry.Manager<Chat>({.place = Place::Chat, .start = Start::AtBoot, .logout = nullptr});
  registry.Manager<Dots>(
      {.place = Place::RedDots, .start = Start::Elsewhere, .logout = [](Dots&) { Dots::Note("reset"); }});
  registry.Manager<Bag>({.place = Place::Guide,
                         .instance = &Bag::Instance,
                         .init = [](Bag&) { Bag::Note("open"); },
                         .update = &Bag::Init});

  const std::vector<std::pair<Step, std::vector<std::string>>> steps = {
      {Step::Boot, {"Chat init"}},
      {Step::Init, {"Bag open", "Mail init"}},
      {Step::LoadRole, {}},
      {Step::EnterGame, {"Mail request"}},
      {Step::EnterCity, {}},
      {Step::Logout, {"Dots reset", "Bag clear", "Mail clear"}},
      {Step::Dispose, {"Bag dispose", "Mail dispose"}},
      {Step::Update, {"Bag init"}},
  };
  for (const auto& [step, calls] : steps) {
    called.clear();
    registry.Run(step);
    EXPECT_EQ(called, calls) << StepName(step);
  }
  EXPECT_EQ(watched.size(), 10u);
  EXPECT_EQ(watched.front(), std::pair(Step::Boot, ManagerOf<Chat>()));

  called.clear();
  registry.Run(Step::Boot, Place::TreasureBox);
  registry.Run(Step::Boot, Place::Chat);
  registry.Run(Step::Init, Place::Chat);
  EXPECT_THAT(called, ElementsAre("Chat init"));
}

// A call that its step's order does not place stops the boot, as do two claims of one place or one manager.
TEST_F(FeatureRegistryTest, RefusesACallThatItsStepDoesNotPlace) {
  const auto refusal = [](const std::function<void(FeatureRegistry&)>& declare) -> std::string {
    FeatureRegistry& fresh = Fresh();
    try {
      declare(fresh);
    } catch (const std::logic_error& error) {
      return error.what();
    }
    return "";
  };
  // The bag has a Dispose of its own, and the hub's dispose has no place for it.
  EXPECT_EQ(refusal([](FeatureRegistry& r) { r.Manager<Bag>({.place = Place::Package}); }),
            "Bag has a call at dispose that the step's order does not place");
  EXPECT_EQ(
      refusal([](FeatureRegistry& r) { r.Manager<Mail>({.place = Place::Hero, .enterGame = &Mail::RequestAll}); }),
      "Mail has a call at game entry that the step's order does not place");
  EXPECT_EQ(refusal([](FeatureRegistry& r) { r.Manager<Mail>({}); }),
            "Mail has a call at init that the step's order does not place");
  EXPECT_EQ(refusal([](FeatureRegistry& r) {
              r.Manager<Mail>({.place = Place::MailBox});
              r.Manager<Chat>({.place = Place::MailBox});
            }),
            "Mail and Chat claim one place in the steps' orders");
  EXPECT_THAT(refusal([](FeatureRegistry& r) {
                r.Manager<Mail>({.place = Place::MailBox});
                r.Manager<Mail>({.place = Place::Quest});
              }),
              HasSubstr("declared twice"));
  EXPECT_THAT(refusal([](FeatureRegistry& r) { r.Manager<Bag>({.start = Start::Elsewhere, .init = &Bag::Init}); }),
              HasSubstr("started elsewhere"));
  EXPECT_THAT(refusal([](FeatureRegistry& r) { r.Manager<Bag>({.start = Start::AtBoot, .dispose = &Bag::Dispose}); }),
              HasSubstr("stays for the whole process"));
  EXPECT_THAT(called, IsEmpty());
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

// The game's own declarations pass the boot's checks; the orders that they give are compared with the steps' lists
// in tests/game/role.
TEST_F(FeatureRegistryTest, TheGamesDeclarationsAreAllPlacedAndDeclaredOnce) {
  app::RegisterFeatures();
  EXPECT_FALSE(registry.Takes(Step::Init).empty());

  // A second call adds nothing twice.
  const size_t entries = registry.EntriesOf("UIMainPanel").size();
  app::RegisterFeatures();
  EXPECT_EQ(registry.EntriesOf("UIMainPanel").size(), entries);
}

}  // namespace
}  // namespace emberwick::game

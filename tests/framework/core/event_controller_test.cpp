#include "framework/core/events/event_controller.h"

#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Fighter : Object {};
struct Labelled {
  virtual ~Labelled() = default;
  int label = 7;
};
struct Chest : Labelled, Fighter {};
struct ChestMonster : Chest {};

struct Listener : Object {
  void Count() { ++calls; }
  void Add(int amount) { calls += amount; }
  int calls = 0;
};

class EventTest : public FrameworkTest {
 protected:
  static constexpr auto kEvent = EGameEventEnum::HeroLevelUpdate;

  GameEventController& events = GameEventController::Instance();
  Listener listener;
};

TEST_F(EventTest, EachRemovalTakesOneSubscription) {
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  events.OnEvent(kEvent, 1);
  events.RemoveEvent(kEvent, Delegate<void(int)>{&listener, &Listener::Add});
  events.OnEvent(kEvent, 10);
  events.RemoveEventsOf(&listener);
  events.OnEvent(kEvent, 100);
  EXPECT_EQ(listener.calls, 12);
}

TEST_F(EventTest, OtherSignaturesAreSkippedOrRefusedUntilTheListIsEmpty) {
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  EXPECT_THROW(events.AddEvent(kEvent, {&listener, [](float) {}}), std::invalid_argument);
  EXPECT_THROW(events.RemoveEvent(kEvent, {&listener, &Listener::Count}), std::invalid_argument);
  events.OnEvent(kEvent);
  events.OnEvent(kEvent, int64_t{5});
  events.OnEvent(kEvent, 5, 5);
  EXPECT_EQ(listener.calls, 0);

  events.RemoveEvent(kEvent, {&listener, &Listener::Add});
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
}

TEST_F(EventTest, TheWayOfPassingDoesNotMatter) {
  std::vector<const Chest*> seen;
  events.AddEvent(kEvent, {&listener, [&](Chest* chest) { seen.push_back(chest); }});
  events.AddEvent(kEvent, {&listener, [&](const Chest& chest) { seen.push_back(&chest); }});
  events.AddEvent(kEvent, {&listener, [&](const Handle<Chest>& chest) { seen.push_back(chest.Get()); }});
  const auto chest = std::make_shared<Chest>();
  events.OnEvent(kEvent, chest.get());
  events.OnEvent(kEvent, *chest);
  events.OnEvent(kEvent, Handle(chest.get()));
  events.AddEvent(kEvent, {&listener, [&](std::shared_ptr<const Chest> kept) { seen.push_back(kept.get()); }});
  events.OnEvent(kEvent, chest);
  EXPECT_EQ(seen, std::vector<const Chest*>(13, chest.get()));

  std::string texts;
  events.AddEvent(EGameEventEnum::SceneCenterTip, {&listener, [&](std::string text, float) { texts += text; }});
  events.AddEvent(EGameEventEnum::SceneCenterTip, {&listener, [&](std::string_view text, float) { texts += text; }});
  events.OnEvent(EGameEventEnum::SceneCenterTip, "a", 1.f);
  events.OnEvent(EGameEventEnum::SceneCenterTip, std::string_view("b"), 1.f);
  EXPECT_EQ(texts, "aabb");
}

TEST_F(EventTest, TheDeclaredClassDecidesWhoIsReached) {
  ChestMonster monster;
  std::vector<Fighter*> fighters;
  events.AddEvent(EGameEventEnum::SceneTrapSkill, {&listener, [&](Fighter* fighter) { fighters.push_back(fighter); }});
  events.AddEvent(kEvent, {&listener, [&](Chest* chest) { listener.Add(chest->label); }});
  events.OnEvent(EGameEventEnum::SceneTrapSkill, &monster);
  events.OnEvent(kEvent, &monster);
  events.OnEvent(kEvent, static_cast<Fighter*>(&monster));
  EXPECT_THAT(fighters, ElementsAre(&monster));
  EXPECT_EQ(listener.calls, 7);
}

TEST_F(EventTest, ADispatchWalksASnapshotAndSurvivesBadHandlers) {
  Listener late;
  events.AddEvent(kEvent, {&listener, [&] {
                             events.RemoveEvent(kEvent, {&listener, &Listener::Count});
                             events.AddEvent(kEvent, {&late, &Listener::Count});
                             throw std::runtime_error("boom");
                           }});
  events.AddEvent(kEvent, Delegate<>::Unowned([] { FAIL(); }));
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(late.calls, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("action run error, eventName is HeroLevelUpdateex is boom",
                                        HasSubstr("Target == null, eventName is HeroLevelUpdate")));
}

// A short list is copied onto the stack, a longer one into an arena that a much longer one outgrows.
TEST_F(EventTest, ListsOfEveryLengthAreWalkedInOrderFromTheirSnapshot) {
  for (const int length : {2, 8, 9, 40}) {
    std::vector<int> heard;
    for (int i = 0; i < length; ++i) {
      events.AddEvent(kEvent, {&listener, [&, i] {
                                 if (i == 0) events.RemoveEventsOf(&listener);
                                 heard.push_back(i);
                               }});
    }
    events.OnEvent(kEvent);
    events.OnEvent(kEvent);
    ASSERT_EQ(heard.size(), static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) EXPECT_EQ(heard[i], i) << "of " << length;
  }
}

TEST_F(EventTest, ALoneHandlerMayRemoveItselfAndIsLoggedWhenItThrows) {
  const std::string word = "boom";
  events.AddEvent(kEvent, {&listener, [&, word] {
                             events.RemoveEventsOf(&listener);
                             listener.Add(static_cast<int>(word.size()));
                             throw std::runtime_error(word);
                           }});
  events.OnEvent(kEvent);
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 4);
  EXPECT_THAT(TakeErrors(), ElementsAre("action run error, eventName is HeroLevelUpdateex is boom"));
}

TEST_F(EventTest, AnOwnerFreedBeforeOrInsideADispatchIsSkipped) {
  auto gone = std::make_unique<Listener>();
  auto victim = std::make_unique<Listener>();
  events.AddEvent(kEvent, {gone.get(), &Listener::Count});
  events.AddEvent(kEvent, {victim.get(), [&] { victim.reset(); }});
  events.AddEvent(kEvent, {victim.get(), &Listener::Count});
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  gone.reset();
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(events.HandlerCount(), 1u);
}

}  // namespace
}  // namespace emberwick::framework

/*
 * Exercises the event bus: delegates that carry an owner are subscribed under an enum value, and
 * OnEvent hands its arguments to those whose signature fits. Most cases go through the shared
 * GameEventController and a listener from the fixture, whose running sum shows which raises
 * arrived; others build an EventController of their own to move, clear or destroy it. A raise
 * works from the list as it stood at its start, so handlers may subscribe, unsubscribe, throw or
 * free owners without disturbing the walk. The closing case pins the numbers and names of the
 * game's events.
 */
#include "framework/core/events/event_controller.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// Labelled comes first and holds data, so on common ABIs the Fighter part does not start at the
// address of the Chest. Passing a Chest as a Fighter therefore has to adjust the pointer; a plain
// reinterpretation would yield a wrong address.
struct Chest : Labelled, Fighter {};
struct ChestMonster : Chest {};

// Both methods feed one sum, so picking distinct amounts per raise lets the final value tell which
// raises arrived and how often.
struct Listener : Object {
  void Count() { ++calls; }
  void Add(int amount) { calls += amount; }
  int calls = 0;
};

class EventTest : public FrameworkTest {
 protected:
  // The expected error lines spell out this event's name, so choosing another event means changing
  // those strings too.
  static constexpr auto kEvent = EGameEventEnum::HeroLevelUpdate;

  GameEventController& events = GameEventController::Instance();
  Listener listener;
};

// The sum traces the removals: the first raise reaches both copies for 2, the second reaches the
// one left for 10, and the third reaches none, giving 12.
TEST_F(EventTest, EachRemovalTakesOneSubscription) {
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  events.OnEvent(kEvent, 1);
  // Built afresh, this delegate matches a stored one by owner and method, and takes out just one
  // of the two equal entries.
  events.RemoveEvent(kEvent, Delegate<void(int)>{&listener, &Listener::Add});
  events.OnEvent(kEvent, 10);
  events.RemoveEventsOf(&listener);
  events.OnEvent(kEvent, 100);
  EXPECT_EQ(listener.calls, 12);
}

TEST_F(EventTest, OtherSignaturesAreSkippedOrRefusedUntilTheListIsEmpty) {
  events.AddEvent(kEvent, {&listener, &Listener::Add});
  // With an int handler listed, this one without parameters is dropped without an exception,
  // whereas the float handler on the next line makes AddEvent throw.
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  EXPECT_THROW(events.AddEvent(kEvent, {&listener, [](float) {}}), std::invalid_argument);
  EXPECT_THROW(events.RemoveEvent(kEvent, {&listener, &Listener::Count}), std::invalid_argument);
  // None of these raises fits the int handler: no argument, a wider integer that is not narrowed,
  // and one argument too many. The sum staying at 0 also shows that Count was not stored above.
  events.OnEvent(kEvent);
  events.OnEvent(kEvent, int64_t{5});
  events.OnEvent(kEvent, 5, 5);
  EXPECT_EQ(listener.calls, 0);

  events.RemoveEvent(kEvent, {&listener, &Listener::Add});
  // Taking out the last int handler frees the event for a new signature. The result is 1 and not
  // 2, so the attempt made earlier left nothing behind.
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
}

// Events of any number, the first ones that a table flags as listed and the rest, reach their own handlers alone, and
// none once the table is cleared, whose handlers a table moved from it keeps.
TEST_F(EventTest, EventsOfEveryNumberReachTheirOwnHandlersThroughAMoveAndAClear) {
  // The fixed underlying type makes every int32_t a valid value of the enum, even without
  // enumerators, so the casts from -1 and 1000 are well defined.
  enum class Numbered : int32_t {};
  std::string heard;
  // Raises in a fixed order and empties the text as it returns it, so each expectation sees only
  // its own round and does not depend on the order of subscribing.
  const auto raiseAll = [&](const EventController<Numbered>& table) {
    for (const int32_t event : {-1, 0, 1, 62, 63, 64, 1000}) table.OnEvent(Numbered{event});
    return std::exchange(heard, "");
  };
  const auto hear = [&](EventController<Numbered>& table, std::initializer_list<int32_t> events) {
    for (const int32_t event : events) {
      // The number is captured by value because the loop variable is gone by the time the handler
      // runs; the text is captured by reference and must outlive the tables.
      table.AddEvent(Numbered{event}, {&listener, [&heard, event] { heard += std::to_string(event) + " "; }});
    }
  };

  EventController<Numbered> table;
  EXPECT_EQ(raiseAll(table), "");
  hear(table, {0, 63, 64});
  EXPECT_EQ(raiseAll(table), "0 63 64 ");
  EventController<Numbered> moved = std::move(table);
  // Clear gives the moved-from table a known empty state before it is used again, and must not
  // touch the handlers that now belong to the other table.
  table.Clear();
  EXPECT_EQ(raiseAll(table), "");
  EXPECT_EQ(raiseAll(moved), "0 63 64 ");
  // The new numbers are the ones left out before, so any entry surviving the move and the clear
  // would show up as an extra 0, 63 or 64.
  hear(table, {-1, 1, 1000});
  EXPECT_EQ(raiseAll(table), "-1 1 1000 ");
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
  // Subscribed after the three earlier raises, so it hears only the last one, which passes the
  // shared_ptr itself and still reaches the pointer, reference and Handle handlers.
  events.AddEvent(kEvent, {&listener, [&](std::shared_ptr<const Chest> kept) { seen.push_back(kept.get()); }});
  events.OnEvent(kEvent, chest);
  // Three raises to three handlers make 9 entries and the last raise to four adds 4, hence 13,
  // each holding the address of the same object.
  EXPECT_EQ(seen, std::vector<const Chest*>(13, chest.get()));

  std::string texts;
  // Each raise, whether from a literal or from a string_view, reaches both the string and the
  // string_view handler, so every letter appears twice.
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
  // The object is still a Chest, but the argument is declared as a Fighter, so the Chest handler
  // is not called. Its label counts once, for 7 rather than 14.
  events.OnEvent(kEvent, static_cast<Fighter*>(&monster));
  EXPECT_THAT(fighters, ElementsAre(&monster));
  EXPECT_EQ(listener.calls, 7);
}

TEST_F(EventTest, ADispatchWalksASnapshotAndSurvivesBadHandlers) {
  Listener late;
  events.AddEvent(kEvent, {&listener, [&] {
                             // This handler removes the third entry, adds a new one and then
                             // throws. The running raise still calls the removed Count and leaves
                             // the newcomer out, so the sums are 1 and 0.
                             events.RemoveEvent(kEvent, {&listener, &Listener::Count});
                             events.AddEvent(kEvent, {&late, &Listener::Count});
                             throw std::runtime_error("boom");
                           }});
  events.AddEvent(kEvent, Delegate<>::Unowned([] { FAIL(); }));
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(late.calls, 0);
  // The lines come in handler order: first the exception that was caught, then the delegate
  // without an owner, which is reported instead of being run, so its FAIL is not reached.
  EXPECT_THAT(TakeErrors(), ElementsAre("action run error, eventName is HeroLevelUpdateex is boom",
                                        HasSubstr("Target == null, eventName is HeroLevelUpdate")));
}

// Lists of every length: a handler that empties the list does not cut the raise short.
TEST_F(EventTest, ListsOfEveryLengthAreWalkedInOrderFromTheirSnapshot) {
  for (const int length : {2, 8, 9, 40}) {
    std::vector<int> heard;
    for (int i = 0; i < length; ++i) {
      events.AddEvent(kEvent, {&listener, [&, i] {
                                 // The list is emptied before the first entry is noted, so the
                                 // closure must stay readable after its own removal. Emptying it
                                 // also keeps handlers from a previous length from writing to a
                                 // vector that no longer exists.
                                 if (i == 0) events.RemoveEventsOf(&listener);
                                 heard.push_back(i);
                               }});
    }
    events.OnEvent(kEvent);
    events.OnEvent(kEvent);
    // The second raise finds no handlers, so the size stays at one entry per handler. The
    // assertion must stop the test here, since the loop below indexes by that length.
    ASSERT_EQ(heard.size(), static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) EXPECT_EQ(heard[i], i) << "of " << length;
  }
}

// A raise inside a handler hears what the outer one has changed, while the outer one goes on as it began; the list
// that a raise walks outlives the bus that a handler destroys.
TEST_F(EventTest, ARaiseWithinARaiseSeesItsChangesAndABusMayGoMidRaise) {
  Listener late;
  std::vector<std::string> heard;
  const auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
  bool nested = false;
  events.AddEvent(kEvent, {&listener, [&] {
                             heard.push_back("first");
                             // Stops the recursion: the inner raise calls this handler again,
                             // which then returns after its note instead of raising once more.
                             if (std::exchange(nested, true)) return;
                             events.RemoveEventsOf(&late);
                             events.AddEvent(kEvent, {&listener, note("added")});
                             events.OnEvent(kEvent);
                           }});
  events.AddEvent(kEvent, {&late, note("removed")});
  events.OnEvent(kEvent);
  // The second "first" and "added" come from the inner raise, which no longer sees the removed
  // handler. The outer one then resumes its older list and still calls it, as its owner is alive.
  EXPECT_THAT(heard, ElementsAre("first", "first", "added", "removed"));

  auto bus = std::make_unique<EventController<UIEventEnum>>();
  heard.clear();
  // Resetting the pointer destroys the controller while its own OnEvent is on the stack, and the
  // handler after this one must still run.
  bus->AddEvent(UIEventEnum::CommonHintRefresh, {&listener, [&] { bus.reset(); }});
  bus->AddEvent(UIEventEnum::CommonHintRefresh, {&listener, note("after")});
  bus->OnEvent(UIEventEnum::CommonHintRefresh);
  EXPECT_EQ(bus, nullptr);
  EXPECT_THAT(heard, ElementsAre("after"));
}

TEST_F(EventTest, ALoneHandlerMayRemoveItselfAndIsLoggedWhenItThrows) {
  const std::string word = "boom";
  events.AddEvent(kEvent, {&listener, [&, word] {
                             // The handler unsubscribes itself before it reads its captured copy
                             // of the word, so the closure has to live until the call ends. The
                             // sum of 4 is the length of that copy, and the second raise adds
                             // neither to it nor to the errors.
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
  // Frees the owner of the running handler, so the next entry, which has the same owner, must be
  // skipped although it was alive when the raise began.
  events.AddEvent(kEvent, {victim.get(), [&] { victim.reset(); }});
  events.AddEvent(kEvent, {victim.get(), &Listener::Count});
  events.AddEvent(kEvent, {&listener, &Listener::Count});
  gone.reset();
  events.OnEvent(kEvent);
  EXPECT_EQ(listener.calls, 1);
  // Of the four subscriptions only the one with a living owner is still counted.
  EXPECT_EQ(events.HandlerCount(), 1u);
}

// The game's events keep their names and numbers, as the error lines print them: every raise and subscription of the
// game, whichever layer or feature it is in, meets on this one list.
TEST(GameEventsTest, EveryMemberHasItsNameAndNumber) {
  // Rows must run upward from 0 without gaps, because the loop below compares each number with a
  // running counter; a missing, repeated or swapped row fails there.
  constexpr std::pair<int32_t, std::string_view> kMembers[] = {
      {0, "RoleNameUpdate"},
      {1, "FightChopperValueUpdate"},
      {2, "FightBattleCoinUpdate"},
      {3, "FightBattleKillUpdate"},
      {4, "FightMuCaiUpdate"},
      {5, "FightPointUpdate"},
      {6, "FightChestUpdate"},
      {7, "FightItemUpdate"},
      {8, "JoyStickMove"},
      {9, "OpenChestBox"},
      {10, "PackageInfo"},
      {11, "PackageAddItem"},
      {12, "PackageRemoveItem"},
      {13, "PackageUpdateItem"},
      {14, "EquipSlotUpdate"},
      {15, "EquipComposeMaterialUpdate"},
      {16, "EquipComposeSuccess"},
      {17, "EquipOneKeyComposeSuccess"},
      {18, "SceneFightHeroUnitCountUpdate"},
      {19, "SceneCenterTip"},
      {20, "SceneComingWave"},
      {21, "SceneStartWave"},
      {22, "SceneCostResource"},
      {23, "SceneBuyBuff"},
      {24, "SceneDropItemCollect"},
      {25, "SceneGatherCollect"},
      {26, "SceneTriggerSend"},
      {27, "SceneTriggerExecute"},
      {28, "SceneTriggerOver"},
      {29, "SceneHeroTowerCreate"},
      {30, "SceneHeroTowerUpgrade"},
      {31, "SceneMonsterDead"},
      {32, "SceneMonsterEscape"},
      {33, "SceneTrapSkill"},
      {34, "SceneBuffAddPackage"},
      {35, "HeroLevelUpdate"},
      {36, "HeroStarUpdate"},
      {37, "HeroBattleUpdate"},
      {38, "HeroGoBattle"},
      {39, "HeroUpdate"},
      {40, "HeroOpen"},
      {41, "HeroOpenShowFinished"},
      {42, "HeroCacheUpdate"},
      {43, "HeroSkillCastHint"},
      {44, "MainTeamBuffUpdate"},
      {45, "MessageSystemTip"},
      {46, "MainLevelUpdate"},
      {47, "MainChapterCountRewardUpdate"},
      {48, "DailyLimitUpdate"},
      {49, "PayRechargeListUpdate"},
      {50, "GoldMoneyChange"},
      {51, "RealMoneyChange"},
      {52, "HeroExpChange"},
      {53, "RoleExpChange"},
      {54, "EnergyChange"},
      {55, "SceneChestBoxCreate"},
      {56, "SceneChestBoxDead"},
      {57, "SceneChestBoxOpen"},
      {58, "SceneChestBoxReborn"},
      {59, "ActiveTreasureBoxInit"},
      {60, "ActiveTreasureBoxOpenBox"},
      {61, "ActiveTreasureBoxPointReward"},
      {62, "ActiveTreasureBoxPointUpdate"},
      {63, "SceneSectionUpdate"},
      {64, "QuestComplete"},
      {65, "QuestAccept"},
      {66, "QuestProgressUpdate"},
      {67, "QuestAchievementUpdate"},
      {68, "QuestAchievementCompleted"},
      {69, "OfflineRewardGet"},
      {70, "OfflineRewardData"},
      {71, "PullCardInit"},
      {72, "PullCardTargetUpdate"},
      {73, "PullCardGetPull"},
      {74, "FriendListUpdate"},
      {75, "FriendAdd"},
      {76, "FriendRemove"},
      {77, "FriendView"},
      {78, "ChatAddMiniMessage"},
      {79, "ChatAddMessage"},
      {80, "MailInfoInit"},
      {81, "MailInfoUpdate"},
      {82, "MailInfoRemove"},
      {83, "MailInfoAdd"},
      {84, "Enter_Game"},
      {85, "Create_Role"},
      {86, "Level_Up"},
      {87, "Game_Logout"},
      {88, "VerifyLogin"},
      {89, "FirstGiftUpdate"},
      {90, "GrowthGiftDataUpdate"},
      {91, "GrowthGiftDataBuy"},
      {92, "GrowthGiftTargetUpdate"},
      {93, "MonthCardInfoUpdate"},
      {94, "SpecialGiftDataInit"},
      {95, "SpecialGiftDataRemove"},
      {96, "SpecialGiftDataAdd"},
      {97, "DailyGoalDataInit"},
      {98, "DailyGoalDataUpdate"},
      {99, "DailyGoalRewardUpdate"},
      {100, "DailyGoalPointUpdate"},
      {101, "FeedBackListUpdate"},
      {102, "FeedBackDetailUpdate"},
      {103, "FeedBackSubmitSuss"},
      {104, "CopyMapDataUpdate"},
      {105, "CopyMapTowerDataUpdate"},
      {106, "CopyMapNaDataUpdate"},
      {107, "CopyMapBossDataUpdate"},
      {108, "CopyMapBossDamageUpdate"},
      {109, "CopyMapBossLevelEnd"},
      {110, "CopyMapBossCurLevelUpdate"},
      {111, "CopyMapBossRankUpdate"},
      {112, "NewUnlockUpdate"},
      {113, "PassportRewardUpdate"},
      {114, "PassportRewardBuy"},
      {115, "PassportPointUpdate"},
      {116, "SevenDayDataInit"},
      {117, "SevenDayDataUpdate"},
      {118, "SevenDayInfoStatusUpdate"},
      {119, "SevenDayInfoProgressUpdate"},
      {120, "SevenDayRewardUpdate"},
      {121, "SevenDayPointUpdate"},
      {122, "SevenDayTaskEnd"},
      {123, "SevenDayEnd"},
      {124, "CherishGiftInitData"},
      {125, "CherishGiftUpdate"},
  };
  for (int32_t value = 0; const auto& [number, name] : kMembers) {
    EXPECT_EQ(number, value++);
    EXPECT_EQ(ToString(static_cast<EGameEventEnum>(number)), name);
  }
  // The table's size is the first number past its end, and a value without a name prints as its
  // number. A member appended to the enum without a row here would print its name and fail.
  EXPECT_EQ(ToString(static_cast<EGameEventEnum>(std::size(kMembers))), "126");
  EXPECT_EQ(ToString(static_cast<EGameEventEnum>(-1)), "-1");
  EXPECT_EQ(ToString(UIEventEnum::CommonHintRefresh), "CommonHintRefresh");
  // Ties two enumerators to their numbers at compile time, independently of what ToString returns.
  static_assert(static_cast<int32_t>(EGameEventEnum::SceneChestBoxDead) == 56);
  static_assert(static_cast<int32_t>(EGameEventEnum::CherishGiftUpdate) == 125);
}

}  // namespace
}  // namespace emberwick::framework

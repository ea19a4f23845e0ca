/*
 * Drives one host's rules and services directly with typed requests and compares the progress
 * events they raise. The fixture makes one role, listens to the host's progress feed and keeps
 * that role's events in `heard`, so a test applies its requests in order and then compares the
 * whole record. Time moves only when a test steps the clock. The later tests build a ServiceBook
 * of their own to check how services are put in order and when they are refused.
 */
#include <gmock/gmock.h>
#include <stdexcept>

#include "engine/base/files.h"
#include "localserver/game_host.h"
#include "localserver/requests.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/heroes.h"
#include "protocol/live/events.h"
#include "protocol/live/heroes.h"
#include "simserver/small_content.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;
using simserver::ProgressEvent;
using simserver::progress::BattleWon;
using simserver::progress::EquipmentComposed;
using simserver::progress::LoginDay;
using simserver::progress::MonsterKilled;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The host's services, reached without a connection, with what the role's feed told them.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() {
    // The role is created by the member initialisers, before this subscription, so nothing raised
    // by its creation is in `heard`. Events of other roles are dropped.
    host.context.progress.Subscribe([this](SRolePlayer& role, const ProgressEvent& event) {
      if (role.Id() == player.Id()) heard.push_back(event);
    });
  }

  template <class Request>
  int32_t Apply(const Request& request) {
    // The reply is made only for the rules to fill and is then dropped; the tests look at the
    // returned code. A request with no known reply type passes null.
    auto reply = protocol::FindType(protocol::Set::Live, protocol::TypeOf(request).reply);
    auto message = reply ? reply->create() : nullptr;
    return host.services.rules.Apply(play, protocol::kOpcodeOf<Request>, request, message.get());
  }

  // The claimed type is there to be ignored: a rat claimed as 3 is expected as 1, and an ogre
  // claimed as 1 is expected as 3.
  static live::C2S_BattleKillMonster_Test Kill(int32_t monsterId, int32_t claimedType = 3) {
    live::C2S_BattleKillMonster_Test report;
    report.set_monsterid(monsterId);
    report.set_monstertype(claimedType);
    return report;
  }

  // A function, so that the clock is already stepping when the member `host` is built from it.
  static Clock SteppedClock() {
    Clock clock;
    clock.StartStepping(1'704'067'200'000);  // 1 January 2024: day 19723 since 1970.
    return clock;
  }

  // The order of these members matters: the host takes the folder's path and the clock, `player`
  // is found through the host, and `play` refers to both. Destruction runs backwards, so the
  // folder goes last.
  files::TemporaryFolder folder;
  Clock clock = SteppedClock();
  GameHost host{Content(), clock,
                ServerSettings{.dataFolder = folder.Path(), .passwordStrength = simserver::PasswordStrength::ForTests}};
  SRolePlayer& player = *host.players.GetPlayerFromDB(host.players.CreatePlayer(7).Id());
  Play play{player, host};
  std::vector<ProgressEvent> heard;
};

TEST_F(ServicesTest, AKillCountsOnlyInsideAnEnteredBattleAndAsTheTablesHaveIt) {
  // No level is entered yet, so this kill must leave no event. The ogre reported after the win
  // must leave none either.
  Apply(Kill(kRat));
  ASSERT_EQ(Apply(ask::EnterLevel(1, 2)), 0);
  Apply(Kill(kRat));
  Apply(Kill(404));
  Apply(Kill(kOgre, 1));
  ASSERT_EQ(Apply(ask::Win(102)), 0);
  Apply(Kill(kOgre));

  EXPECT_EQ(heard, (std::vector<ProgressEvent>{MonsterKilled{kRat, 1}, MonsterKilled{kOgre, 3}, BattleWon{1, 2, 1}}));
}

TEST_F(ServicesTest, AKillInsideAnEnteredActivityCounts) {
  live::C2S_ActivityLevelEnter notOpen;
  notOpen.set_activityitemid(kFair);
  // A refused entry must not open a battle: the rat reported next is missing from the expected
  // events.
  ASSERT_NE(Apply(notOpen), 0);
  Apply(Kill(kRat));
  live::C2S_ActivityLevelEnter open;
  open.set_activityitemid(kFestival);
  ASSERT_EQ(Apply(open), 0);
  Apply(Kill(kOgre, 1));
  EXPECT_EQ(heard, (std::vector<ProgressEvent>{MonsterKilled{kOgre, 3}}));
}

// 20,000 kills reported inside one level once completed quests of 150 kills.
TEST_F(ServicesTest, ABattleCountsNoMoreKillsOfAMonsterThanItCanFieldAndEachBattleAnew) {
  // Clears the record first, so each call counts only its own reports. The limit is kept by the
  // host, not here.
  const auto kills = [&](int32_t monsterId, int times) {
    heard.clear();
    for (int i = 0; i < times; ++i) Apply(Kill(monsterId));
    return std::ranges::count_if(
        heard, [](const ProgressEvent& event) { return std::holds_alternative<MonsterKilled>(event); });
  };
  live::C2S_BattleEnd_Test defeat = ask::Win(102);
  defeat.set_result(0);
  ASSERT_EQ(Apply(ask::EnterLevel(1, 2)), 0);
  // The limit is kept for each monster: of 8 rats 5 count, and the ogres still have their own 1 of
  // 3 afterwards.
  EXPECT_EQ(kills(kRat, 8), 5);
  EXPECT_EQ(kills(kOgre, 3), 1);
  // A defeat leaves the level open with fresh counts, whereas the win in the first test ends the
  // counting.
  ASSERT_EQ(Apply(defeat), 0);
  EXPECT_EQ(kills(kRat, 8), 5) << "fought again after a defeat, without a new entry";
  ASSERT_EQ(Apply(ask::EnterLevel(1, 2)), 0);
  EXPECT_EQ(kills(kRat, 8), 5) << "entered again";

  live::C2S_ActivityLevelEnter festival;
  festival.set_activityitemid(kFestival);
  ASSERT_EQ(Apply(festival), 0);
  EXPECT_EQ(kills(kRat, 500), 500) << "fielded without end";
  // The limit depends on the battle as well: the same ogre counted once in the level and counts
  // twice here.
  EXPECT_EQ(kills(kOgre, 3), 2);
  live::C2S_BattleEnd_Test report = ask::Win(900);
  report.set_battletype(2);
  ASSERT_EQ(Apply(report), 0);
  EXPECT_EQ(kills(kOgre, 3), 2) << "an activity is fought again without a new entry";
}

TEST_F(ServicesTest, TheFirstEntryOfEachLocalDayIsALoginDay) {
  host.services.Enter(player);
  // Saving and loading between two entries of one day must not make that day count again.
  host.players.SavePlayer(player);
  host.players.GetPlayerFromDB(player.Id());
  clock.Step(23 * 3600);
  host.services.Enter(player);
  // 23 hours and 1 hour make exactly midnight, so the third entry falls on day 19724. Three
  // entries give two events.
  clock.Step(3600);
  host.services.Enter(player);
  EXPECT_EQ(heard, (std::vector<ProgressEvent>{LoginDay{19723}, LoginDay{19724}}));
}

TEST_F(ServicesTest, EveryMergeCounts) {
  player.AddItem(kSword, 9, false);
  // Merge takes stack ids, so the nine swords must lie in at least three stacks.
  std::vector<int64_t> swords;
  for (const auto* stack : player.PackageMgr().GetItemList(kSword)) swords.push_back(stack->Id);
  ASSERT_EQ(Apply(ask::Merge(swords[0], {swords[1], swords[2]})), 0);
  // The first merge used three of the nine swords. The six left make two more merges, reported as
  // one event with the count 2.
  ASSERT_EQ(Apply(live::C2S_HeroEquipOneKeyCompose()), 0);
  EXPECT_EQ(heard, (std::vector<ProgressEvent>{EquipmentComposed{1}, EquipmentComposed{2}}));
}

// Services that only say what they follow.
void AddFirst(ServiceBook&) {}
// A service is named here by its function; the text beside it in the lists below appears in the
// order and in the errors.
void AddSecond(ServiceBook& services) { services.After({AddFirst}); }
void AddThird(ServiceBook& services) { services.After({AddSecond, AddFirst}); }
void AddAlone(ServiceBook&) {}
// Declared ahead because the two loop services name each other.
void AddLoopA(ServiceBook& services);
void AddLoopB(ServiceBook& services) { services.After({AddLoopA}); }
void AddLoopA(ServiceBook& services) { services.After({AddLoopB}); }
void AddEager(ServiceBook& services) {
  // Registering before the call to After is what the last case below expects to be refused.
  services.beforeRules.push_back([](SRolePlayer&) {});
  services.After({AddFirst});
}

TEST_F(ServicesTest, EachServiceFollowsThoseThatItNamesAndOtherwiseKeepsItsPlace) {
  ServiceBook services(host.context);
  // Given nearly backwards. Alone waits for nothing and leads, Second has to wait for First, and
  // Third for both.
  const Service given[] = {{"Third", AddThird}, {"Alone", AddAlone}, {"Second", AddSecond}, {"First", AddFirst}};
  services.AddAll(given);
  EXPECT_THAT(services.Order(), ElementsAre("Alone", "First", "Second", "Third"));
}

TEST_F(ServicesTest, ServicesThatCannotAllBeOrderedAreRefused) {
  // In the loop case First could be placed, so the error names just A and B, in the order given.
  const struct {
    std::vector<Service> given;
    const char* error;
  } cases[] = {
      {{{"Second", AddSecond}}, "The service Second follows one that is not added"},
      {{{"A", AddLoopA}, {"First", AddFirst}, {"B", AddLoopB}}, "The services A, B wait for each other"},
      {{{"Eager", AddEager}, {"First", AddFirst}}, "The service Eager registers before it says what it follows"},
  };
  for (const auto& each : cases) {
    // A new book for each case, so that nothing added before a throw reaches the next one.
    ServiceBook services(host.context);
    EXPECT_THAT([&] { services.AddAll(each.given); }, ThrowsMessage<std::logic_error>(StrEq(each.error)));
  }
}

TEST_F(ServicesTest, TwoServicesCannotClaimOneMessage) {
  ServiceBook services(host.context);
  AddHeroService(services);
  EXPECT_THROW(AddHeroService(services), std::logic_error);
  LiveForms forms;
  forms.AddTwin<legacy::S2C_HeroInfo, live::S2C_HeroInfo>();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((forms.AddTwin<legacy::S2C_HeroInfo, live::S2C_HeroInfo>()), std::logic_error);
}

}  // namespace
}  // namespace emberwick::localserver

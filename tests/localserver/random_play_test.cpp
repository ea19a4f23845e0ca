/*
 * Plays a random mix of sound and senseless requests against a local server and keeps a model of
 * the player's state from what the client is told. Each of the ten rounds grants goods, makes 300
 * requests, restarts the server and builds a second model from the new login's pushes alone; the
 * two must be equal. The model also steers the play, since most ids in the requests are drawn from
 * it, so it has to catch up with the pushes before each request. A refused request must leave no
 * push behind and the role file unchanged.
 */
#include <set>

#include "localserver/requests.h"
#include "localserver/server_fixture.h"
#include "protocol/live/role.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;

// What a client believes, knowing only the pushes. Like the real one, it seats a hero in the first empty slot.
struct Belief {
  bool operator==(const Belief&) const = default;

  void Apply(const live::S2C_EnterGame& push) {
    // The keys 0, 2 and 4 are the currency types that S2C_CurrencyChange uses for the same
    // amounts. The whole map is replaced, so nothing from before the login stays.
    money = {{0, push.roledata().goldmoney()}, {2, push.roledata().realmoney()}, {4, push.roledata().heroexp()}};
  }
  // The push carries the new total, not the difference, so it is assigned and not added.
  void Apply(const live::S2C_CurrencyChange& push) { money[push.currency_type()] = push.currency_value(); }
  void Apply(const live::ItemInfo& item) { stacks[item.id()] = {item.itemid(), item.count()}; }
  void Apply(const live::S2C_Package_ItemInfo& push) {
    for (const auto& item : push.itemlist()) Apply(item);
  }
  void Apply(const live::S2C_Package_Add& push) {
    // An add must bring a stack the client does not know yet; a known one changes by
    // S2C_Package_Update.
    EXPECT_FALSE(stacks.contains(push.iteminfo().id()));
    Apply(push.iteminfo());
  }
  // `at` throws for a stack that was never announced, so an update that comes before its add fails
  // the test.
  void Apply(const live::S2C_Package_Update& push) { stacks.at(push.iteminfo().id()).second = push.iteminfo().count(); }
  void Apply(const live::S2C_Package_Remove& push) { stacks.erase(push.id()); }
  void Apply(const live::S2C_HeroData& push) {
    for (const auto& hero : push.herolist()) Apply(hero);
  }
  void Apply(const live::S2C_HeroInfo& hero) {
    heroes[hero.id()] = {hero.heroid(), hero.level(), hero.star()};
    // This only adds. A hero leaves the set by S2C_HeroBattleUpdate or when a group change
    // replaces the whole set.
    if (hero.isbattle()) inBattle.insert(hero.id());
    for (const auto& slot : hero.equipslotinfolist()) Wear(hero.id(), slot);
  }
  void Apply(const live::S2C_HeroEquipSlotInfo& push) { Wear(push.heroid(), push.slotinfo()); }
  void Apply(const live::S2C_HeroGroupData& push) { Seat(push.grouplist(push.usegroupid()).heroids()); }
  void Apply(const live::S2C_HeroBattleUpdate& push) {
    // 0 marks an empty slot and hero ids are taken to be above it, so the smallest value is an
    // empty slot and min_element gives the first of equals: with {7, 0, 9, 0, ...} the hero goes
    // to index 1.
    if (push.isbattle()) {
      *std::ranges::min_element(slots) = push.id();
      inBattle.insert(push.id());
    } else {
      // The others do not move up: the gap stays until the next hero fills it. `at` throws for an
      // index outside the ten slots.
      slots.at(push.groupindex()) = 0;
      inBattle.erase(push.id());
    }
  }

  void Seat(const auto& heroIds) {
    // Cleared first, or a shorter group would leave ids of the former one behind. The copy checks
    // no bounds, so a group may hold ten ids at most.
    slots = {};
    std::ranges::copy(heroIds, slots.begin());
  }
  void Wear(int64_t hero, const live::EquipSlotInfo& slot) {
    // An empty slot has no entry at all, rather than one with 0, so that two beliefs with the same
    // gear compare equal.
    worn.erase({hero, slot.partid()});
    if (slot.has_iteminfo()) worn[{hero, slot.partid()}] = slot.iteminfo().id();
  }

  // Compares the push's real type with each listed type and applies it as the one that matches. A
  // push of any other type is passed over.
  template <class... Pushes>
  void ApplyAny(const protocol::Message& push) {
    ((typeid(push) == typeid(Pushes) ? Apply(static_cast<const Pushes&>(push)) : void()), ...);
  }
  void Follow(TestClient& client) {
    using namespace live;
    // The client's list is emptied here, so each push counts once and Try can expect an empty list
    // after a refusal.
    for (const auto& push : std::exchange(client.pushes, {})) {
      ApplyAny<S2C_EnterGame, S2C_CurrencyChange, S2C_Package_ItemInfo, S2C_Package_Add, S2C_Package_Update,
               S2C_Package_Remove, S2C_HeroData, S2C_HeroInfo, S2C_HeroEquipSlotInfo, S2C_HeroGroupData,
               S2C_HeroBattleUpdate>(*push);
    }
  }

  std::map<int32_t, int64_t> money;
  std::map<int64_t, std::pair<int32_t, int32_t>> stacks;
  std::map<int64_t, std::array<int32_t, 3>> heroes;
  std::set<int64_t> inBattle;
  std::array<int64_t, 10> slots = {};
  std::map<std::pair<int64_t, int32_t>, int64_t> worn;
};

class RandomPlayTest : public ServerTest {
 protected:
  int32_t Count() {
    // Small counts fill most of the table, so many requests can succeed; 0, -1 and the two int32
    // limits try the edges.
    constexpr int32_t kCounts[] = {0, 1, 1, 1, 2, 2, 3, 4, 9, 11, -1, INT32_MAX, INT32_MIN};
    return kCounts[random.Index(std::size(kCounts))];
  }

  // One of the ids, or now and then one that is nobody's.
  int64_t Pick(const std::vector<int64_t>& ids) {
    // An empty list is tested first, so no index is drawn from zero ids.
    return ids.empty() || random.Index(10) == 0 ? 404 : ids[random.Index(ids.size())];
  }
  int64_t Hero() {
    std::vector<int64_t> ids;
    for (const auto& hero : belief.heroes) ids.push_back(hero.first);
    return Pick(ids);
  }
  int64_t Stack(int32_t itemId) {
    std::vector<int64_t> ids;
    for (const auto& [id, stack] : belief.stacks) {
      if (stack.first == itemId) ids.push_back(id);
    }
    return Pick(ids);
  }
  int64_t Worn() {
    std::vector<int64_t> ids;
    for (const auto& slot : belief.worn) ids.push_back(slot.second);
    return Pick(ids);
  }

  template <class Request>
  auto Try(const Request& request) {
    // The pushes must have been followed before this call: one left over from an earlier request
    // would look like the effect of a refused one.
    const auto before = files::Read(RoleFile());
    auto reply = ash->Call(request);
    if (reply.error() == 0) {
      succeeded.insert(protocol::kOpcodeOf<Request>);
    } else {
      EXPECT_GT(reply.error(), 200000);
      EXPECT_TRUE(ash->pushes.empty() && files::Read(RoleFile()) == before) << protocol::Describe(request);
    }
    return reply;
  }

  void TryHeroRequest() {
    live::C2S_HeroOpen open;
    open.set_herocfgid(random.Range(0, 14));
    auto star = ask::About<live::C2S_HeroStarLevelUpgrade>(Hero());
    star.set_fillpiececount(Count());
    auto battle = ask::About<live::C2S_HeroBattle>(Hero());
    battle.set_groupindex(Count());
    battle.set_isbattle(Count());
    switch (random.Index(5)) {
      case 0: Try(open); break;
      case 1: Try(star); break;
      case 2: Try(battle); break;
      case 3: Try(ask::About<live::C2S_HeroLevelUpgrade>(Hero())); break;
      default:
        const auto reply = Try(ask::About<live::C2S_ChangeHeroGroup>(Count()));
        // The new group is read from the reply. Seats and battle set are both replaced, so no hero
        // of the former group lingers.
        belief.Seat(reply.heroids());
        belief.inBattle = {reply.heroids().begin(), reply.heroids().end()};
    }
  }

  void TryItemRequest() {
    const int64_t swordOrWorn = random.Index(2) ? Stack(kSword) : Worn();
    switch (random.Index(8)) {
      case 0: Try(ask::Equip<live::C2S_HeroEquipOn>(Hero(), Stack(random.Range(kSword, kCap + 1)))); break;
      case 1: Try(ask::Equip<live::C2S_HeroEquipOff>(Hero(), Worn())); break;
      case 2: Try(ask::About<live::C2S_HeroOneKeyEquipOn>(Hero())); break;
      case 3: Try(ask::About<live::C2S_HeroOneKeyEquipOff>(Hero())); break;
      // The two materials are drawn apart and may be the same stack, or the base itself, so
      // repeated ids are tried too.
      case 4: Try(ask::Merge(swordOrWorn, {Stack(kSword), Stack(kSword)})); break;
      case 5: Try(live::C2S_HeroEquipOneKeyCompose()); break;
      case 6: Try(ask::Use(Stack(kChest), kChest, 4, Count())); break;
      default: Try(ask::Choose(Stack(kChoice), {{kShard, Count()}}));
    }
  }

  Random random{7};
  Belief belief;
  std::set<protocol::Opcode> succeeded;
};

TEST_F(RandomPlayTest, ThePushesAddUpToWhatARestartedServerHasSaved) {
  Enter();
  belief.Follow(*ash);
  for (int round = 0; round < 10; ++round) {
    for (const int32_t item : {kSword, kCap, kChest, kChoice, kShard, kCommonShard}) server->Grant("ash", item, 8);
    for (const int32_t item : {kGold, kHeroExp}) server->Grant("ash", item, 300);
    ash->Settle();
    for (int step = 0; step < 300; ++step) {
      belief.Follow(*ash);
      random.Index(2) ? TryHeroRequest() : TryItemRequest();
    }
    // The pushes of the last step are still unread; without this the comparison below would miss
    // them.
    belief.Follow(*ash);
    // A stack that is used up must come as a remove, not as an update to 0.
    for (const auto& [id, stack] : belief.stacks) ASSERT_GT(stack.second, 0);
    for (const auto& [type, amount] : belief.money) ASSERT_GE(amount, 0);
    // The first slot must hold a fighting hero. An empty one holds 0, which is no id in the set,
    // and fails here.
    ASSERT_TRUE(belief.inBattle.contains(belief.slots[0]));

    Restart();
    Enter();
    Belief fresh;
    fresh.Follow(*ash);
    ASSERT_TRUE(fresh == belief) << "round " << round;
  }
  // 13 is the five kinds in TryHeroRequest and the eight in TryItemRequest.
  EXPECT_EQ(succeeded.size(), 13u) << "every kind of request must have gone through at least once";
}

}  // namespace
}  // namespace emberwick::localserver

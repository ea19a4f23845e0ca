// Thousands of requests, sound and senseless, several at a time, through the client's own managers.
#include "engine/base/random.h"
#include "features/role_in_play.h"

namespace emberwick {
namespace {

using game::ItemDefine;
using game::ItemUid;
using game::RolePackage;
using heroes::RoleHeroes;

// Each round hands out gifts, makes 25 random acts and compares the two sides once the answers are
// in. Arguments are mostly plausible, with about one in eight drawn wild through Rarely.
class RoleRandomPlayTest : public RoleInPlay {
 protected:
  bool Rarely() { return random.Index(8) == 0; }
  // Returns a copy, and the list must not be empty: Held checks first, the other callers rely on
  // there being something to pick.
  auto Pick(const auto& list) { return list[random.Index(std::size(list))]; }
  int32_t Number(int32_t limit) {
    return Rarely() ? Pick(std::array{-1, 0, 99, INT32_MAX, INT32_MIN}) : random.Range(0, limit);
  }
  game::HeroPtr AnyHero() { return Pick(RoleHeroes().GetHeroDatas()); }
  int64_t HeroId() { return Rarely() ? 12345 : AnyHero()->Id; }
  // An empty record when there is none.
  game::ItemPtr Held(int32_t type) {
    const game::ItemList list = Rarely() ? RolePackage().GetItemList() : RolePackage().GetItemsByType(type);
    // A blank record stands in, so callers can read Id and ItemId without a null check and still
    // send a request.
    return list.empty() ? game::Item::Create() : Pick(list);
  }

  // The package stays small, so that twins meet and saving it is quick.
  void Supply() {
    // Two draws make the id: 3 and 2 give 300100 + 3000 + 200 = 303300. Two of it are given at
    // once, so that Merge can find a twin.
    const int32_t weapon = 300100 + 1000 * random.Range(1, 6);
    const localserver::RolePreset gifts{.items = {{weapon + 100 * random.Range(0, 2), 2},
                                                  {AnyHero()->CfgHeroBase->NeedItem.Id, 15},
                                                  {Pick(std::array{200001, 200002, 200003, 200101}), 2},
                                                  {Pick(std::array{400001, 400002, 500001, 500002}), 2},
                                                  {ItemDefine::COMMON_ID_GOLD, 200},
                                                  {ItemDefine::COMMON_ID_HERO_EXP, 100}}};
    // No Settle follows, so the round's first acts may go out before the client has heard of the
    // gifts.
    run.Server().WithRole(kAccount, [&](simserver::SRolePlayer& player) { gifts.ApplyTo(player); });
  }

  void Merge() {
    const game::HeroPtr hero = AnyHero();
    const game::ItemPtr worn = hero->GetEquipSlot(random.Range(1, 5)).Item;
    const game::ItemPtr base = worn ? worn : Held(ItemDefine::ITEM_TYPE_EQUIPMENT);
    std::vector<ItemUid> materials;
    for (const game::ItemPtr& twin : RolePackage().GetItemList(base->ItemId)) {
      // At most two twins are taken, and the base itself is skipped except one time in eight, when
      // it is offered as its own material. A short or empty list is sent all the same.
      if (materials.size() < 2 && (twin != base || Rarely())) materials.push_back(twin->Id);
    }
    RoleHeroes().RequestHeroEquipCompose(base->Id, materials, hero->Id);
  }

  void TakeOff() {
    const game::HeroPtr hero = AnyHero();
    const game::EquipSlot& slot = hero->GetEquipSlot(random.Range(1, 5));
    RoleHeroes().RequestHeroEquipOff(hero->Id, slot.PartId, slot.Item ? slot.Item->Id : ItemUid{7});
  }

  // Past the package's own checks, so that the server sees the nonsense too.
  void UseSomething() {
    const game::ItemPtr card = Held(ItemDefine::ITEM_TYPE_HERO_CHEST_CARD);
    packageRequests.RequestUseItem(card->Id, card->ItemId, card->ItemType(), Number(4));
    packageRequests.RequestUseChooseBoxItem(Held(ItemDefine::ITEM_TYPE_HERO_CHOOSE_CARD)->Id,
                                            {{AnyHero()->CfgHeroBase->NeedItem.Id, Number(3)}});
  }

  void Campaign() {
    auto& levels = campaign::MainLevelManager::Instance();
    const campaign::ChapterInfo& chapter = *levels.GetCurChapterInfo();
    // The level is picked whatever its status, and the rewards are asked for whether earned or
    // not.
    Win(*Pick(chapter.GetLevelData()));
    levels.RequestGetChapterCountReward(Pick(chapter.GetCountRewardInfos())->CfgId);
    levels.RequestGetChapterReward(Number(4));
    levels.RequestData(Number(4));
  }

  void Act() {
    heroes::HeroManager& heroes = RoleHeroes();
    // Draws 0 to 12, and the default takes 12. A new case needs a larger count here, or it takes
    // Campaign's place or is never drawn.
    switch (random.Index(13)) {
      case 0: heroes.HeroDispatcher.SendUpgradeHeroLevel(HeroId()); break;
      case 1: heroes.HeroDispatcher.SendUpgradeHeroStarLevel(HeroId(), Number(2)); break;
      case 2: heroes.HeroDispatcher.SendHeroOpen(Rarely() ? 4242 : AnyHero()->CfgId); break;
      case 3: heroes.GoBattle(HeroId(), Number(10)); break;
      case 4: heroes.ChangeGroupRequest(Number(5)); break;
      case 5: heroes.RequestHeroEquipOn(HeroId(), Number(5), Held(ItemDefine::ITEM_TYPE_EQUIPMENT)->Id); break;
      case 6: heroes.RequestHeroOneKeyEquipOn(HeroId()); break;
      case 7: heroes.RequestHeroOneKeyEquipOff(HeroId()); break;
      case 8: TakeOff(); break;
      case 9: Merge(); break;
      case 10: Rarely() ? heroes.RequestHeroEquipOneKeyCompose() : Merge(); break;
      case 11: UseSomething(); break;
      default: Campaign();
    }
  }

  // A fixed seed repeats the same draws in each run; adding or moving a draw changes those that
  // follow it.
  Random random{7};
  game::PackageDispatcher packageRequests;
};

TEST_F(RoleRandomPlayTest, ClientAndServerNeverDisagree) {
  run.AllowError("RequestUseItem Error");
  Start();
  for (int round = 0; round < 80 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Supply();
    // Nothing settles between the acts, so their requests can overlap; the sides are compared only
    // after all 25.
    for (int i = 0; i < 25; ++i) Act();
    Settle();
    ExpectAgreement();
  }
  // The run must have got somewhere to mean anything.
  EXPECT_GT(RoleHeroes().HeroDataByIdDic().size(), 10u);
  EXPECT_GT(campaign::MainLevelManager::Instance().CurMaxChapterId, 1);
  // After the restart the sides are compared with each other, not with what they held before.
  RestartBoth();
  ExpectAgreement();
}

}  // namespace
}  // namespace emberwick

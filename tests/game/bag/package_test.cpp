/*
 * Checks item stores, the role's package, equipment comparison and reward entries against the
 * game's tables. An item has its own id besides its table id, so several stacks of one kind can
 * lie in a store, whose totals are asked for by table id. TakeErrors hands over the errors logged
 * on the way.
 */
#include "game/bag/item_helper.h"
#include "game/bag/package_manager.h"
#include "game/bag/prop_data.h"
#include "game/red_dots/red_dot_manager.h"
#include "support/game_tables_test.h"

namespace emberwick::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kOil = 200101;
constexpr int kSword = 302100;
constexpr int kHeroCard = 400001;

using PackageTest = GameTablesTest;

TEST_F(PackageTest, ARecycledItemRemembersNothing) {
  ItemPtr sword = Item::Create(ItemUid{9}, kSword, 1, true);
  const Item* record = sword.get();
  std::exchange(sword, nullptr)->Release();

  const ItemPtr next = Item::Create();
  // A different object would be blank anyway, so the checks below mean something only if the
  // released record itself came back.
  ASSERT_EQ(next.get(), record);
  EXPECT_EQ(next->Id, ItemUid{});
  EXPECT_FALSE(next->IsEquip());
  EXPECT_THAT(next->BaseAttribute(), IsEmpty());
}

TEST_F(PackageTest, TotalsFollowTheStacksBeyond32Bits) {
  ItemManager store;
  store.AddItem(ItemUid{1}, kOil, 2'000'000'000, false);
  store.AddItem(ItemUid{2}, kOil, 2'000'000'000, false);
  // Each stack fits an int, but their sum exceeds 2,147,483,647.
  EXPECT_EQ(store.GetItemNumber(kOil), 4'000'000'000);

  // Id 2 is taken and 4242 is no known item: both give null, yet one error is logged between them.
  EXPECT_EQ(store.AddItem(ItemUid{2}, kOil, 5, false), nullptr);
  EXPECT_EQ(store.AddItem(ItemUid{3}, 4242, 5, false), nullptr);
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  // A count of zero keeps the stack, and GetItem finds it until Remove takes it out.
  store.UpdateItem(ItemUid{2}, 0);
  store.Remove(ItemUid{1});
  EXPECT_EQ(store.GetItemNumber(kOil), 0);
  EXPECT_EQ(store.GetItem(kOil)->Id, ItemUid{2});
  store.Remove(ItemUid{2});
  EXPECT_EQ(store.GetItem(kOil), nullptr);
  EXPECT_THAT(store.GetItemsByType(3), IsEmpty());
}

TEST_F(PackageTest, ARepeatedIdEndsALoadAndWhatCameBeforeCounts) {
  ItemManager store;
  const auto oil = [](int64_t id, int count) { return Item::Create(ItemUid{id}, kOil, count, false); };
  // Loading stops at the second id 1, so 5 + 7 count; the next load replaces those 12.
  store.AllItemInfo({oil(1, 5), oil(2, 7), oil(1, 100), oil(3, 1000)});
  EXPECT_EQ(store.GetItemNumber(kOil), 12);
  store.AllItemInfo({oil(1, 3)});
  EXPECT_EQ(store.GetItemNumber(kOil), 3);
}

TEST_F(PackageTest, OnlyTheRolesPackageWritesTheRedDot) {
  const auto dot = [] { return RedDotManager::Instance().GetValue(PackageManager::kCanUseRedDot); };
  RolePackage().Init();
  RolePackage().AddItem(ItemUid{1}, kHeroCard, 1, false);
  // A second manager's oil neither raises the dot to 2 nor keeps it lit.
  PackageManager battleBag;
  battleBag.AddItem(ItemUid{1}, kOil, 1, false);
  EXPECT_EQ(dot(), 1);
  RolePackage().Remove(ItemUid{1});
  EXPECT_EQ(dot(), 0);
}

TEST_F(PackageTest, AComparisonListsThePositiveAttributesOfTheNewItem) {
  EditRow<config::TbItemEquipment>(kSword, [](auto& row) { row.Attack = 10, row.Hit = 5; });
  EditRow<config::TbItemEquipment>(kSword + 1, [](auto& row) { row.Attack = 120, row.Crit = -3; });
  // Crit is dropped as negative, and Hit because the new sword has none.
  const auto lines = ItemHelper::CompareEquipItemAttr(Item::Create(kSword), Item::Create(kSword + 1));
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_EQ(lines[0].AttributedId, EAttributeType::Attack);
  EXPECT_THAT((std::array{lines[0].Old, lines[0].New}), ElementsAre(10, 120));
}

TEST_F(PackageTest, ResettingARewardEntryLeavesItsCopiesWhole) {
  PropData entry(kOil, 4, true);
  const PropData copy = entry;
  entry.Set(4242, 1, true);
  // The unknown id stays readable although no data stands behind it.
  EXPECT_FALSE(entry.IsHasData());
  EXPECT_EQ(entry.Id(), 4242);
  EXPECT_EQ(copy.Prop()->Count, 4);

  EXPECT_FALSE(PropData(4242, 1, false).IsHasData());
  EXPECT_THAT(TakeErrors(), ElementsAre("4242道具不存在"));
}

}  // namespace
}  // namespace emberwick::game

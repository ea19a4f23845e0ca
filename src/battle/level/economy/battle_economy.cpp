/*
 * Keeps the balances of one battle and passes items on to the main team's package. ResetEconomy
 * has to run first, since it zeroes the balances and loads the prices and item types that later
 * calls read. A gain by item id goes either to the coin balance or into stacks of the package, and
 * a price is looked up by its position in a list. Changes to coins, points and chest tokens raise
 * an event with the new total.
 */
#include "battle/level/economy/battle_economy.h"

#include <algorithm>

#include "battle/level/drops/scene_drop_item_data.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/generated/items.h"
#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::EGameEventEnum;
using framework::GameEventController;

constexpr int32_t kBattleCoinItemType = 1001;

const config::CfgItemBase* ItemRow(int32_t id) { return ConfigureManager::CfgTable().TbItemBase().GetOrDefault(id); }

// A missing row leaves the list as it is.
void ReadPrices(int32_t constantId, std::vector<int32_t>& prices) {
  if (const auto* row = config::FindConstant(constantId)) prices = row->ValueList;
}

// Callers that subtract widen to 64 bits first, so even the lowest int32 gives a negative index
// here instead of an overflow.
int32_t PriceAt(const std::vector<int32_t>& prices, int64_t index) {
  return index >= 0 && index < std::ssize(prices) ? prices[index] : BattleEconomy::kNoPrice;
}

game::ItemManager* Package() { return MainTeam() ? &MainTeam()->PackageManager() : nullptr; }

void AddChestTokens(EDropType kind, int32_t& count, int32_t value) {
  if (value <= 0) return;
  count += value;
  GameEventController::Instance().OnEvent(EGameEventEnum::FightChestUpdate, static_cast<int32_t>(kind), count);
}

// Full stacks, then the rest.
std::vector<int32_t> SplitIntoStacks(int32_t amount, const config::CfgItemBase& item) {
  // At least 1, as a limit of 0 would leave `amount` unchanged and the loop below without an end.
  const int32_t limit = std::max(item.OverlapMax, 1);
  std::vector<int32_t> stacks;
  // 250 with a limit of 99 gives 99, 99 and 52; an amount of 0 or less gives no stacks.
  for (; amount > 0; amount -= limit) stacks.push_back(std::min(amount, limit));
  return stacks;
}

}  // namespace

void BattleEconomy::ResetEconomy() {
  // Emptied before the lookup: without the constant no item type is kept, whereas a price list
  // without its row keeps the prices it had.
  m_addPackageItemType.clear();
  if (const auto* kept = config::FindConstant(config::constant::kBattlePackageItemTypes)) {
    m_addPackageItemType.insert(kept->ValueList.begin(), kept->ValueList.end());
  }
  ReadPrices(config::constant::kHeroChestPrices, m_openHeroChestNeedCoin);
  ReadPrices(config::constant::kBuffPrices, m_buyBuffNeedChest);
  ReadPrices(config::constant::kTowerUpgradePrices, m_heroTowerUpgradeNeedCoin);
  m_rewardCoin = m_pointCount = m_buyBuffCount = 0;
  m_sliverChestCount = m_goldChestCount = m_diamondChestCount = 0;
  m_addPackageItemCount = 0;
}

void BattleEconomy::AddCoin(int32_t addValue) {
  if (addValue <= 0) return;
  m_rewardCoin += addValue;
  GameEventController::Instance().OnEvent(EGameEventEnum::FightBattleCoinUpdate, GetCoin());
}

void BattleEconomy::MinusCoin(int32_t minusValue) {
  if (minusValue <= 0) return;
  // 5 coins less 8 leave 0, not a debt.
  m_rewardCoin = std::max(m_rewardCoin - minusValue, 0);
  GameEventController::Instance().OnEvent(EGameEventEnum::FightBattleCoinUpdate, GetCoin());
}

void BattleEconomy::AddPoint(int32_t addValue) {
  if (addValue <= 0) return;
  m_pointCount += addValue;
  GameEventController::Instance().OnEvent(EGameEventEnum::FightPointUpdate, m_pointCount);
}

void BattleEconomy::CashPoints(game::PropList& rewards) {
  const auto* constant = config::FindConstant(config::constant::kBattlePointItem);
  const auto* item = constant ? ItemRow(constant->ValueInt) : nullptr;
  if (!item) return;
  for (const int32_t count : SplitIntoStacks(m_pointCount, *item)) rewards.emplace_back(item->Id, count, false);
  if (m_pointCount > item->OverlapMax) m_pointCount = 0;
}

void BattleEconomy::AddSliverChest(int32_t value) { AddChestTokens(EDropType::SliverChest, m_sliverChestCount, value); }

void BattleEconomy::AddGoldChest(int32_t value) { AddChestTokens(EDropType::GoldChest, m_goldChestCount, value); }

void BattleEconomy::AddDiamondChest(int32_t value) {
  AddChestTokens(EDropType::DiamondChest, m_diamondChestCount, value);
}

int32_t BattleEconomy::GetOpenChestNeedCoin(int32_t unitCount) const {
  // A count of 1 reads index 0: with the default list 4 units give 20, while 0 or 10 units give
  // kNoPrice.
  return PriceAt(m_openHeroChestNeedCoin, int64_t{unitCount} - 1);
}

int32_t BattleEconomy::GetHeroTowerUpgradeCoin(int32_t targetLevel) const {
  // Level 2 is the first that is bought: by default it costs 30 and level 3 costs 100, while
  // levels 1 and 4 give kNoPrice.
  return PriceAt(m_heroTowerUpgradeNeedCoin, int64_t{targetLevel} - 2);
}

int32_t BattleEconomy::GetBuyBuffNeedCoin(int32_t buyCount) const {
  // buyCount is an index from 0. An empty list makes the bound -1, which PriceAt answers with
  // kNoPrice.
  return PriceAt(m_buyBuffNeedChest, std::min<int64_t>(buyCount, std::ssize(m_buyBuffNeedChest) - 1));
}

void BattleEconomy::AddItem(int32_t itemCfgId, int32_t itemNum, bool isBind) {
  const config::CfgItemBase* row = ItemRow(itemCfgId);
  if (!row) return;
  if (IsAddPackageItem(itemCfgId)) m_addPackageItemCount += itemNum;
  // Coins leave before the package is looked up, so they reach the balance even without a main
  // team, and raise the coin event instead of the item one.
  if (row->ItemType == kBattleCoinItemType) return AddCoin(itemNum);
  game::ItemManager* package = Package();
  if (!package) return;

  if (const game::ItemPtr stack = package->GetItem(itemCfgId); stack && !stack->IsOverLapMax()) {
    // A stack of 95 that holds 99 takes 4 of 10 items; the other 6 go into a new stack below.
    const int32_t fitting = std::min(itemNum, stack->MaxOverlap() - stack->Count);
    package->UpdateItem(stack->Id, stack->Count + fitting);
    itemNum -= fitting;
  }
  for (const int32_t count : SplitIntoStacks(itemNum, *row)) {
    package->AddItem(game::ItemUid{Clock::Main().NewUniqueId()}, itemCfgId, count, isBind);
  }
  GameEventController::Instance().OnEvent(EGameEventEnum::FightItemUpdate, itemCfgId);
}

void BattleEconomy::AddItem(game::ItemUid itemUid, int32_t itemCfgId, int32_t itemNum, bool isBind) {
  if (Package()) Package()->AddItem(itemUid, itemCfgId, itemNum, isBind);
}

void BattleEconomy::AddMaterial(int32_t itemId, int32_t addValue) {
  if (addValue > 0) AddItem(itemId, addValue, false);
}

void BattleEconomy::RemoveItem(int32_t itemCfgId, int32_t num) {
  if (GetItemNumber(itemCfgId) <= 0) return;
  // GetItemNumber gives 0 without a package, so past the check above Package() is not null.
  game::ItemList stacks = Package()->GetItemList(itemCfgId);
  std::ranges::stable_sort(stacks, {}, &game::Item::Count);
  for (const game::ItemPtr& stack : stacks) {
    // Kept apart because the calls below may change or remove the stack, and `num` must fall by
    // what it held before.
    const int32_t count = stack->Count;
    // To take 30 from stacks of 5, 20 and 50, the first two go and the last is left with 45.
    if (count <= num) {
      RemoveItem(stack->Id);
    } else {
      UpdateItem(stack->Id, count - num);
    }
    num -= count;
    if (num <= 0) break;
  }
  GameEventController::Instance().OnEvent(EGameEventEnum::FightItemUpdate, itemCfgId);
}

void BattleEconomy::RemoveItem(game::ItemUid itemUid) {
  if (Package()) Package()->Remove(itemUid);
}

void BattleEconomy::UpdateItem(game::ItemUid itemUid, int32_t itemNum) {
  if (Package()) Package()->UpdateItem(itemUid, itemNum);
}

int64_t BattleEconomy::GetItemNumber(int32_t itemId) const { return Package() ? Package()->GetItemNumber(itemId) : 0; }

bool BattleEconomy::IsAddPackageItem(int32_t itemId) const {
  const config::CfgItemBase* row = ItemRow(itemId);
  return row && m_addPackageItemType.contains(row->ItemType);
}

game::ItemList BattleEconomy::KeptItems() const {
  game::ItemList stacks = Package() ? Package()->GetItemList() : game::ItemList{};
  std::erase_if(stacks, [this](const game::ItemPtr& stack) {
    return !IsAddPackageItem(stack->ItemId) || stack->Info->IsFightTemp != 0;
  });
  return stacks;
}

bool BattleEconomy::AddItemBuff(SceneFighterObject* target, int32_t buffId) {
  MainTeamUnit* team = MainTeam();
  // Also false without a main team, or when the team refuses the buff.
  return team && !team->IsBuffPackageFull() && team->AddBuffToPackage(buffId);
}

}  // namespace emberwick::battle

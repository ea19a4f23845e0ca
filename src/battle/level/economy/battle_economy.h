// What the team earns and spends within one battle: coins, points, chest tokens and the battle package.
#pragma once

#include <set>
#include <vector>

#include "engine/base/object.h"
#include "game/bag/item_manager.h"
#include "game/bag/prop_data.h"

namespace emberwick::battle {

class SceneFighterObject;

class BattleEconomy : public Object {
 public:
  // The price of what is not for sale.
  static constexpr int32_t kNoPrice = 999;

  // Amounts of 0 or less are ignored; each change raises its game event.
  int64_t GetCoin() const { return m_rewardCoin; }
  void AddCoin(int32_t addValue);
  void MinusCoin(int32_t minusValue);
  int32_t PointCount() const { return m_pointCount; }
  void AddPoint(int32_t addValue);
  void AddSliverChest(int32_t value);
  void AddGoldChest(int32_t value);
  void AddDiamondChest(int32_t value);
  int32_t BuyBuffCount() const { return m_buyBuffCount; }
  void AddBuyBuffCount() { ++m_buyBuffCount; }

  int32_t GetOpenChestNeedCoin(int32_t unitCount) const;
  int32_t GetHeroTowerUpgradeCoin(int32_t targetLevel) const;
  // Stays at the last price of its list.
  int32_t GetBuyBuffNeedCoin(int32_t buyCount) const;

  // The battle package belongs to the main team unit; without one, nothing is stored. Coins go to the balance.
  void AddItem(int32_t itemCfgId, int32_t itemNum, bool isBind);
  // As one stack, whatever its size.
  void AddItem(game::ItemUid itemUid, int32_t itemCfgId, int32_t itemNum, bool isBind);
  void AddChopperValue(int32_t itemId, int32_t addValue) { AddMaterial(itemId, addValue); }
  void AddMuCai(int32_t itemId, int32_t addValue) { AddMaterial(itemId, addValue); }
  // Takes from the smallest stacks first.
  void RemoveItem(int32_t itemCfgId, int32_t num);
  void RemoveItem(game::ItemUid itemUid);
  void UpdateItem(game::ItemUid itemUid, int32_t itemNum);
  int64_t GetItemNumber(int32_t itemId) const;
  // Whether the item is of a type that the player takes home.
  bool IsAddPackageItem(int32_t itemId) const;
  int64_t AddPackageItemCount() const { return m_addPackageItemCount; }
  // False when the team's buff package is full.
  bool AddItemBuff(SceneFighterObject* target, int32_t buffId);

 protected:
  // Zeroes the balances and reads the price lists.
  void ResetEconomy();
  // The stacks that outlast the battle, in package order.
  game::ItemList KeptItems() const;
  // Adds the points to a reward list, in stacks of the item that they are paid in.
  void CashPoints(game::PropList& rewards);

 private:
  void AddMaterial(int32_t itemId, int32_t addValue);

  int32_t m_rewardCoin = 0;
  int32_t m_pointCount = 0;
  int32_t m_sliverChestCount = 0;
  int32_t m_goldChestCount = 0;
  int32_t m_diamondChestCount = 0;
  int32_t m_buyBuffCount = 0;
  int64_t m_addPackageItemCount = 0;
  std::set<int32_t> m_addPackageItemType;
  std::vector<int32_t> m_openHeroChestNeedCoin{3, 5, 10, 20, 40, 80, 200, 500, 999};
  std::vector<int32_t> m_buyBuffNeedChest = m_openHeroChestNeedCoin;
  std::vector<int32_t> m_heroTowerUpgradeNeedCoin{30, 100};
};

}  // namespace emberwick::battle

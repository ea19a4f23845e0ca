/*
 * Turns a client's wish into a checked and paid change. Each request first rejects what cannot be
 * done, then, where there is a price, hands it to Pay, and calls the SHeroManager only after
 * success. That order matters because the manager silently ignores what it cannot do and would not
 * give a payment back.
 */
#include "simserver/heroes/hero_requests.h"

#include <map>
#include <vector>

#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

struct Cost {
  int32_t itemId;
  int32_t count;
  int32_t errorWhenShort;
};

// Takes all the costs or none; the first that is short gives the code. An item may be named more than once.
int32_t Pay(SRolePlayer& player, std::vector<Cost> costs) {
  // Costs of zero or less are removed first, so a negative count can neither lower what is due for
  // an item nor reach RemoveItem.
  std::erase_if(costs, [](const Cost& cost) { return cost.count <= 0; });
  std::map<int32_t, int64_t> due;
  for (const Cost& cost : costs) {
    due[cost.itemId] += cost.count;
    // The sum so far is compared, not the single cost: with 100 held, costs of 60 and 50 for the
    // same item fail at the second, at 110. Nothing has been removed by then. The 64-bit sum keeps
    // large counts from overflowing.
    if (due[cost.itemId] > player.GetItemNumber(cost.itemId)) return cost.errorWhenShort;
  }
  for (const Cost& cost : costs) player.RemoveItem(cost.itemId, cost.count);
  return SErrorCode::Success;
}

// 0, which nobody holds, when the quality has none.
int32_t CommonShardOf(const config::Tables& tables, int32_t quality) {
  const auto* shards = tables.TbConstDefine().GetOrDefault(config::constant::kUniversalShards);
  const int32_t* itemId = shards ? shards->ValueListDic.Find(quality) : nullptr;
  return itemId ? *itemId : 0;
}

}  // namespace

int32_t RequestHeroOpen(SRolePlayer& player, int32_t heroCfgId) {
  const auto* row = player.Tables().TbHeroBase().GetOrDefault(heroCfgId);
  // An owned hero is refused before paying, because OpenHero would do nothing for it and the items
  // would be lost.
  if (!row || HeroMgr(player).GetHeroByCfgId(heroCfgId)) return SErrorCode::HeroOpenFailed;
  const int32_t error = Pay(player, {{row->NeedItem.Id, row->NeedItem.Num, SErrorCode::HeroOpenItemNotEnough}});
  if (error == SErrorCode::Success) HeroMgr(player).OpenHero(heroCfgId);
  return error;
}

int32_t RequestHeroLevelUp(SRolePlayer& player, int64_t heroId) {
  const SHeroData* hero = HeroMgr(player).GetHero(heroId);
  if (!hero) return kInvalidRequest;
  if (hero->IsMaxLevel()) return SErrorCode::HeroLevelUpgradeMaxLevel;

  // The row is not null here: IsMaxLevel is true when the current level has none.
  const auto& row = *hero->CfgLevelAttribute;
  std::vector<Cost> costs = {
      {SItemManager::ITEM_CURRENCY_TYPE_GOLD_ID, row.CostGold, SErrorCode::HeroLevelUpgradeGoldNotEnough},
      {SItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID, row.CostExp, SErrorCode::HeroLevelUpgradeExpNotEnough}};
  for (const auto& item : row.CostItems) {
    // Items follow gold and experience, so when several are short, the reply names gold first,
    // then experience.
    costs.push_back({item.Id, item.Num, SErrorCode::HeroLevelUpgradeItemNotEnough});
  }
  const int32_t error = Pay(player, costs);
  if (error == SErrorCode::Success) HeroMgr(player).LevelUp(heroId);
  return error;
}

int32_t RequestHeroStarUp(SRolePlayer& player, int64_t heroId, int32_t fillPieceCount) {
  const SHeroData* hero = HeroMgr(player).GetHero(heroId);
  if (!hero) return kInvalidRequest;
  if (hero->IsMaxStar()) return SErrorCode::HeroStarLevelUpgradeMaxLevel;

  // Both rows exist here, since IsMaxStar is true when the star row is missing, and a star row is
  // found only through a base row.
  const int32_t shardId = hero->CfgHeroBase->NeedItem.Id;
  // A hero without a shard item has a cost of 0, so only a fillPieceCount of 0 passes the next
  // check and the star is free.
  const int32_t cost = shardId > 0 ? hero->CfgStarAttribute->CostItemNum : 0;
  if (fillPieceCount < 0 || fillPieceCount > cost) return kInvalidRequest;
  constexpr int32_t kShort = SErrorCode::HeroStarLevelUpItemNotEnough;
  // With a cost of 10 and a fillPieceCount of 4, this takes 4 common shards and 6 of the hero's
  // own. If the quality has no common shard, a positive fill fails as short.
  const int32_t error = Pay(player, {{CommonShardOf(player.Tables(), hero->QualityType()), fillPieceCount, kShort},
                                     {shardId, cost - fillPieceCount, kShort}});
  if (error == SErrorCode::Success) HeroMgr(player).StarLevelUp(heroId);
  return error;
}

int32_t RequestHeroBattle(SRolePlayer& player, int64_t heroId, int32_t slot, bool isBattle) {
  const SHeroData* hero = HeroMgr(player).GetHero(heroId);
  if (!hero || !SBattleHeroGroup::IsSlot(slot)) return kInvalidRequest;
  // This also keeps a hero from standing in two slots, as GoBattle does not clear the slot it held
  // before.
  if (hero->IsBattle) return SErrorCode::HeroAlreadyBattle;
  // Withdrawing a hero who is not in battle would empty the slot of somebody who is.
  if (!isBattle) return kInvalidRequest;
  HeroMgr(player).GoBattle(heroId, slot, true);
  return SErrorCode::Success;
}

int32_t RequestChangeHeroGroup(SRolePlayer& player, int32_t groupId) {
  if (!SBattleHeroGroupMgr::IsGroup(groupId)) return kInvalidRequest;
  HeroMgr(player).ChangeUseGroup(groupId);
  return SErrorCode::Success;
}

}  // namespace emberwick::simserver

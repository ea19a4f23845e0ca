// The checks that HeroManager makes before it asks the server.
#include <algorithm>

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/shared_rules.h"
#include "features/heroes/hero_manager.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localize_key.h"
#include "game/bag/package_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

using config::ConfigureManager;
using framework::LocalizeKey;
using game::ItemDefine;
using game::ItemUid;
using game::RolePackage;

// Recipes of another Type do not count as mergeable here.
constexpr int32_t kEquipmentRecipe = 1;

// Worn pieces do not count.
bool CanMergeInPackage(const game::ItemPtr& item) {
  // A piece whose ComposeId has no recipe row is not mergeable.
  const auto* recipe = ConfigureManager::CfgTable().TbItemCompose().GetOrDefault(item->Info->ComposeId);
  // The count is of the config id, so each copy of one kind gives the same answer.
  return recipe && recipe->Type == kEquipmentRecipe &&
         RolePackage().GetItemNumber(item->ItemId) >= config::kPiecesPerMerge;
}

}  // namespace

// Keeps the hero's properties as they stand before a request changes them, so it is called ahead
// of the send. An unknown hero leaves the cache alone.
void HeroManager::CacheProperty(int64_t heroId) {
  if (const game::HeroPtr hero = GetHero(heroId)) m_heroPropertyCache.CacheProperty(*hero);
}

// Checks the level cap but no cost, so a request that went out is no proof that the level was
// affordable.
void HeroManager::LevelUp(int64_t heroId) {
  const game::HeroPtr hero = GetHero(heroId);
  if (!hero) return;
  if (hero->IsMaxLevel()) return game::ShowTip(LocalizeKey::TIPS_HERO_LEVEL_UPGRADE_FAIL_LEVEL_MAX);
  CacheProperty(heroId);
  HeroDispatcher.SendUpgradeHeroLevel(heroId);
}

// `fillCommonCount` is how many common pieces top up the hero's own. With a cost of 40 and 30 own
// pieces, a fill of 10 passes and a fill of 9 ends in the tip.
void HeroManager::StarLevelUp(int64_t heroId, int32_t fillCommonCount) {
  const game::HeroPtr hero = GetHero(heroId);
  if (!hero) return;
  if (hero->IsMaxStar()) return game::ShowTip(LocalizeKey::TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_LEVEL_MAX);

  int64_t pieces = RolePackage().GetItemNumber(hero->CfgHeroBase->NeedItem.Id);
  if (fillCommonCount > 0) {
    const auto* common = config::FindConstant(config::constant::kUniversalShards);
    if (!common) return game::ShowTipText("CountFind ConstDefine 1027");
    // The constant maps the hero's quality to the item id of the common piece, and the bag must
    // hold the whole fill.
    if (RolePackage().GetItemNumber(common->ValueListDic.ValueOr(hero->QualityType())) < fillCommonCount) {
      return game::ShowTip("ui_hero_m_level_star_commonpiece");
    }
    pieces += fillCommonCount;
  }
  if (pieces < hero->CfgStarAttribute->CostItemNum) {
    return game::ShowTip(LocalizeKey::TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_ITEM_NOT_ENOUGH);
  }
  CacheProperty(heroId);
  HeroDispatcher.SendUpgradeHeroStarLevel(heroId, fillCommonCount);
}

// Takes the config id, not the unique id. A hero that is already active is passed over without a
// tip.
void HeroManager::OpenHero(int32_t heroCfgId) {
  const game::HeroPtr hero = GetHeroByCfg(heroCfgId);
  if (hero && !hero->IsGetActive()) HeroDispatcher.SendHeroOpen(heroCfgId);
}

void HeroManager::RequestHeroEquipOn(int64_t heroId, int32_t partId, ItemUid itemId) {
  CacheProperty(heroId);
  HeroDispatcher.SendHeroEquipOn(heroId, partId, itemId);
}

void HeroManager::RequestHeroEquipOff(int64_t heroId, int32_t partId, ItemUid itemId) {
  HeroDispatcher.SendHeroEquipOff(heroId, partId, itemId);
}

void HeroManager::RequestHeroOneKeyEquipOn(int64_t heroId) {
  CacheProperty(heroId);
  HeroDispatcher.SendHeroOneKeyEquipOn(heroId);
}

void HeroManager::RequestHeroEquipCompose(ItemUid baseItemId, std::vector<ItemUid> materialIds, int64_t heroId) {
  HeroDispatcher.SendHeroEquipCompose(baseItemId, std::move(materialIds), heroId);
}

void HeroManager::RequestHeroEquipOneKeyCompose() {
  // A bag with no equipment at all ends here too, since none_of is true for an empty range.
  if (std::ranges::none_of(RolePackage().GetItemsByType(ItemDefine::ITEM_TYPE_EQUIPMENT), CanMergeInPackage)) {
    return game::ShowTip("ui_hero_equip_compsoe_not_have_compose");
  }
  HeroDispatcher.SendHeroEquipOneKeyCompose();
}

// Keeps the ids that are held and are hero shards, then works the queue off at once.
void HeroManager::CheckAutoUnlockHero(std::span<const int32_t> itemIds) {
  if (itemIds.empty()) return framework::KLog::Warning("CheckAutoUnlockHero Params Is null Or itemIds Count Equals 0");
  for (const int32_t itemId : itemIds) {
    const game::ItemPtr held = RolePackage().GetItem(itemId);
    if (held && held->ItemType() == ItemDefine::ITEM_TYPE_HERO_SHARD) {
      m_checkAutoUnlockHeroItemIdsQueue.push_back(itemId);
    }
  }
  DoExecuteAutoUnlockHero();
}

void HeroManager::DoExecuteAutoUnlockHero() {
  // The queue is emptied before the loop, so an id queued while it runs waits for the next call
  // and does not disturb the iteration.
  for (const int32_t itemId : std::exchange(m_checkAutoUnlockHeroItemIdsQueue, {})) {
    if (IsCanUnlockHeroByItemId(itemId)) OpenHero(GetHeroIdByUpgradeOrOpenItemId(itemId));
  }
}

}  // namespace emberwick::heroes

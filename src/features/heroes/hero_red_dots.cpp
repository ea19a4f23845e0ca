/*
 * Decides which red dots of the heroes are lit. Package, gold and experience events are reduced to
 * an item id, and OnAmountChange passes it to the checks that it can affect; a whole new package
 * goes through OnPackageInit. The checks work out their condition afresh from the current package
 * and hero record and write on or off, so repeating one does no harm. They have to run after the
 * record has changed, as the server's updates do.
 */
#include "features/heroes/hero_red_dots.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "config/shared_rules.h"
#include "engine/base/format.h"
#include "features/heroes/hero_manager.h"
#include "framework/core/events/event_controller.h"
#include "game/bag/package_manager.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::heroes {

namespace red_dot {

// A path is its parent's path plus `|` and a new part. For hero 7, StarUp gives
// h_root|h_card_7|h_star_r_7|h_star_up_7, while the new mark sits directly under h_root, outside
// the card. Changing a part here moves the paths built on it as well.
std::string NewFlag(int32_t hero) { return Format("h_root|h_flag_{0}", hero); }
std::string Card(int32_t hero) { return Format("h_root|h_card_{0}", hero); }
std::string StarTab(int32_t hero) { return Card(hero) + Format("|h_star_r_{0}", hero); }
std::string StarUp(int32_t hero) { return StarTab(hero) + Format("|h_star_up_{0}", hero); }
std::string LevelTab(int32_t hero) { return Card(hero) + Format("|h_pro_r_{0}", hero); }
std::string LevelUp(int32_t hero) { return LevelTab(hero) + Format("|h_pro_up_{0}", hero); }
std::string EquipTab(int32_t hero) { return Card(hero) + Format("|h_ep_r_{0}", hero); }
std::string EquipSlot(int32_t hero, int32_t part) { return EquipTab(hero) + Format("|h_ep_s_r_{0}", part); }
std::string Merge(int32_t hero) { return EquipTab(hero) + Format("|h_ep_m_r_{0}", hero); }
std::string MergePart(int32_t hero, int32_t part) { return Merge(hero) + Format("|h_ep_m_part_{0}", part); }

}  // namespace red_dot

namespace {

using config::ConfigureManager;
using game::ItemDefine;
using game::RolePackage;

void Light(const std::string& path, bool isLit) { game::RedDotManager::Instance().ChangeValue(path, isLit); }

// An empty slot asks for an item of the hero's career and that part. A filled one compares against
// the worn item, and gives false if that item has no EquipInfo.
bool HasSomethingToWear(const game::HeroData& hero, const game::EquipSlot& slot) {
  if (!slot.Item) return RolePackage().IsHaveEquipItem(hero.Career(), slot.PartId);
  const game::Item& worn = *slot.Item;
  return worn.EquipInfo && RolePackage().IsHaveBestEquipItem(worn.ItemId, worn.Quality(), worn.EquipInfo->Career,
                                                             worn.EquipInfo->Position);
}

}  // namespace

// Needs the hero records in place, since it ends by walking them. The handlers are bound to this
// manager, and OnDispose removes them by that owner.
void HeroManager::InitRedDots() {
  using enum framework::EGameEventEnum;
  auto& events = framework::GameEventController::Instance();
  events.AddEvent(PackageInfo, {this, &HeroManager::OnPackageInit});
  events.AddEvent(PackageUpdateItem, {this, &HeroManager::OnPackageItemChange});
  events.AddEvent(PackageAddItem, {this, &HeroManager::OnPackageItemChange});
  events.AddEvent(PackageRemoveItem, {this, &HeroManager::OnPackageRemoveItem});
  // Experience and gold have events of their own, so they are given their item ids here and share
  // the path of ordinary items.
  events.AddEvent(HeroExpChange, {this, [this] { OnAmountChange(ItemDefine::COMMON_ID_HERO_EXP); }});
  events.AddEvent(GoldMoneyChange, {this, [this] { OnAmountChange(ItemDefine::COMMON_ID_GOLD); }});

  const config::Tables& tables = ConfigureManager::CfgTable();
  // Without the config row the table stays empty, and CheckPropertyRedDot has no hero to look at.
  m_checkPropertyReddot.clear();
  if (const auto* row = tables.TbConstDefine().GetOrDefault(config::constant::kLevelUpRedDotLimits)) {
    m_checkPropertyReddot = row->ValueListDic;
  }
  for (const config::CfgHeroLevelAttribute& level : tables.TbHeroLevelAttribute().DataList()) {
    // Costs of 0 are left out because IsCanLevelUp ignores them, so a change in that amount can't
    // alter the dot.
    if (level.CostGold > 0) m_checkPropertyReddotByItemId.insert(ItemDefine::COMMON_ID_GOLD);
    if (level.CostExp > 0) m_checkPropertyReddotByItemId.insert(ItemDefine::COMMON_ID_HERO_EXP);
    for (const config::CfgNeedItem& cost : level.CostItems) m_checkPropertyReddotByItemId.insert(cost.Id);
  }
  for (const auto& [cfgId, hero] : m_heroDatas) game::RedDotManager::Instance().GetTreeNode(red_dot::Card(cfgId));
}

void HeroManager::CheckStarRedDot(int32_t heroCfgId) {
  const game::HeroPtr hero = GetHeroByCfg(heroCfgId);
  if (!hero) return;
  const config::CfgNeedItem& shards = hero->CfgHeroBase->NeedItem;
  // Locked and owned heroes spend the same shard item at different prices. With an unlock price of
  // 30, a locked hero's dot is dark at 29 shards and lit at 30; once owned, the current star's
  // cost counts instead.
  const int32_t cost = hero->IsGetActive() ? hero->CfgStarAttribute->CostItemNum : shards.Num;
  Light(red_dot::StarUp(heroCfgId), !hero->IsMaxStar() && RolePackage().GetItemNumber(shards.Id) >= cost);
}

void HeroManager::CheckPropertyRedDot() {
  for (const auto& [cfgId, lastLevel] : m_checkPropertyReddot) {
    if (const game::HeroPtr hero = GetHeroByCfg(cfgId)) {
      // The limit is inclusive: with a last level of 20, a hero at 20 who can pay is lit, and at
      // 21 stays dark.
      Light(red_dot::LevelUp(cfgId), hero->Level <= lastLevel && IsCanLevelUp(*hero) == 0);
    }
  }
}

void HeroManager::CheckEquipSlot(game::HeroData& hero) {
  for (const int32_t part : game::HeroDefine::kEquipParts) {
    Light(red_dot::EquipSlot(hero.CfgId, part), HasSomethingToWear(hero, hero.GetEquipSlot(part)));
  }
}

void HeroManager::CheckEquipCompose(game::HeroData& hero) {
  const game::PackageManager& package = RolePackage();
  for (const int32_t part : game::HeroDefine::kEquipParts) {
    const auto canMerge = [&](const game::ItemPtr& item) {
      // Worn pieces count along with those in the package. If a merge took 3, two in the package
      // and one worn would light the dot. Candidates come from the package's list, and one with
      // ComposeId 0 can't be merged.
      const int64_t pieces = package.GetItemNumber(item->ItemId) + hero.WornCount(part, item->ItemId);
      return item->Info->ComposeId > 0 && pieces >= config::kPiecesPerMerge;
    };
    Light(red_dot::MergePart(hero.CfgId, part),
          std::ranges::any_of(package.GetEquipItems(part, hero.Career(), part), canMerge));
  }
}

void HeroManager::CheckAllHeroEquipSlot() {
  for (const auto& [cfgId, hero] : m_heroDatas) {
    // Locked heroes are passed over, so their equipment dots are not touched here.
    if (!hero->IsGetActive()) continue;
    CheckEquipSlot(*hero);
    CheckEquipCompose(*hero);
  }
}

void HeroManager::OnPackageInit() {
  // Works through the shards in the package, so a hero with none of them there is not checked by
  // this loop.
  for (const game::ItemPtr& shards : RolePackage().GetItemsByType(ItemDefine::ITEM_TYPE_HERO_SHARD)) {
    OnPackageHeroItemChange(shards->ItemId);
  }
  CheckPropertyRedDot();
  CheckAllHeroEquipSlot();
}

// One item can matter twice: as a shard or equipment, and as a cost of levelling up.
void HeroManager::OnAmountChange(int32_t itemId) {
  OnPackageHeroItemChange(itemId);
  if (m_checkPropertyReddotByItemId.contains(itemId)) CheckPropertyRedDot();
}

void HeroManager::OnPackageHeroItemChange(int32_t itemId) {
  // Config id 0 means that the item is no hero's shard. A shard concerns one hero and ends here,
  // while equipment may suit several heroes and has all the owned ones checked.
  if (const int32_t heroCfgId = GetHeroIdByUpgradeOrOpenItemId(itemId)) return CheckStarRedDot(heroCfgId);
  const config::CfgItemBase* row = ConfigureManager::CfgTable().TbItemBase().GetOrDefault(itemId);
  if (row && row->ItemType == ItemDefine::ITEM_TYPE_EQUIPMENT) CheckAllHeroEquipSlot();
}

}  // namespace emberwick::heroes

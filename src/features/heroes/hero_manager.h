// The player's heroes: one record for every hero that there is, the battle groups, and all that can be done to them.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/base/ordered_map.h"
#include "features/heroes/battle_hero_group.h"
#include "features/heroes/hero_dispatcher.h"
#include "features/heroes/hero_property_cache.h"
#include "framework/core/singleton.h"
#include "game/role/hero_data.h"
#include "game/role/hero_roster.h"

namespace emberwick::live {
class S2C_HeroData;
class S2C_HeroEquipSlotInfo;
class S2C_HeroInfo;
}  // namespace emberwick::live

namespace emberwick::heroes {

// A source of heroes and groups other than the gate's pushes.
class IHeroManagerData {
 public:
  virtual ~IHeroManagerData() = default;
  virtual const live::S2C_HeroData& Heroes() const = 0;
  virtual const live::S2C_HeroGroupData& Groups() const = 0;
};

// An int64 names a hero by its unique id, an int32 by its config id. A lookup that finds nothing gives null or -1.
class HeroManager : public framework::Singleton<HeroManager>, public game::HeroRoster {
 public:
  // The text key of a career's name.
  static std::string_view GetHeroRoleName(int32_t career);
  // Whether the hero is locked and its shards are there.
  static bool CanOpen(const game::HeroData& hero);
  // 0, or the error that the server would answer with.
  static int32_t IsCanLevelUp(const game::HeroData& hero);

  void OnLogout();

  const OrderedMap<int32_t, game::HeroPtr>& HeroDatas() const { return m_heroDatas; }
  const std::unordered_map<int64_t, game::HeroPtr>& HeroDataByIdDic() const { return m_heroDataByIdDic; }
  BattleHeroGroupMgr& GroupMgr() { return m_groupMgr; }
  heroes::HeroPropertyCache& HeroPropertyCache() { return m_heroPropertyCache; }

  game::HeroPtr GetHero(int64_t id) const override;
  game::HeroPtr GetHeroByCfg(int32_t cfgId) const override { return m_heroDatas.ValueOr(cfgId); }
  game::HeroList GetHeroDatas() const { return m_heroDatas.Values(); }
  // Those outside the group in use, locked ones too.
  game::HeroList GetHeroDataList() const;
  // The same: first those that can be unlocked now, then the owned, then the rest.
  game::HeroList GetHeroDataListBySortOpen() const;
  // The group in use, in slot order.
  game::HeroList GetBattleHeroList() override;
  game::HeroPtr GetBattleHeroByCfg(int32_t cfgId) override;
  game::HeroPtr GroupLeader() override;
  const BattleHeroGroup::Slots& GetUseGroupHeroList() { return m_groupMgr.UseGroup().HeroList(); }

  // For paging through either list: an index beyond one end gives the hero at the other.
  game::HeroPtr GetHeroByIndex(int32_t index) const;
  game::HeroPtr GetBattleHeroByIndex(int32_t index) const;
  int32_t GetHeroIndexById(int32_t cfgId) const;
  int32_t GetBattleHeroIndexById(int64_t id) const;

  void CalcCareerHeroCount() override;
  int32_t GetCareerCount(int32_t career) const { return m_careerHeroCount.ValueOr(career); }

  // The config id of the hero whose shard this is, or 0.
  int32_t GetHeroIdByUpgradeOrOpenItemId(int32_t itemId) const {
    return m_upgradeOrOpenItemToHeroIdDic.ValueOr(itemId);
  }
  bool IsCanUnlockHero(int32_t heroCfgId) const;
  bool IsCanUnlockHeroByItemId(int32_t itemId) const override {
    return IsCanUnlockHero(GetHeroIdByUpgradeOrOpenItemId(itemId));
  }
  void UnlockHeroByItemId(int32_t itemId, Delegate<> finished) override;
  // The unlock show was closed: tells whoever waits for it.
  void OnUnlockShowClosed(int32_t heroCfgId);

  // Requests (hero_requests.cpp). One that the client can tell will fail shows a tip and is not sent.
  void LevelUp(int64_t heroId);
  // `fillCommonCount` of the cost is paid in the common pieces of the hero's quality.
  void StarLevelUp(int64_t heroId, int32_t fillCommonCount);
  void OpenHero(int32_t heroCfgId);
  void GoBattle(int64_t id, int32_t groupIndex) { HeroDispatcher.SendGoBattle(id, groupIndex); }
  void ChangeGroupRequest(int32_t groupId) { HeroDispatcher.ChangeGroupRequest(groupId); }
  void RequestHeroEquipOn(int64_t heroId, int32_t partId, game::ItemUid itemId) override;
  void RequestHeroEquipOff(int64_t heroId, int32_t partId, game::ItemUid itemId) override;
  void RequestHeroOneKeyEquipOn(int64_t heroId);
  void RequestHeroOneKeyEquipOff(int64_t heroId) { HeroDispatcher.SendHeroOneKeyEquipOff(heroId); }
  void RequestHeroEquipCompose(game::ItemUid baseItemId, std::vector<game::ItemUid> materialIds, int64_t heroId);
  void RequestHeroEquipOneKeyCompose();
  // Asks to unlock the heroes whose shards are among these items and suffice.
  void CheckAutoUnlockHero(std::span<const int32_t> itemIds) override;
  void DoExecuteAutoUnlockHero();

  // What the server says (hero_pushes.cpp). A message that names a missing row or slot is logged and skipped.
  void LoadData(const IHeroManagerData& data);
  void LoadHeroData(const live::S2C_HeroData& message);
  void LoadGroupData(const live::S2C_HeroGroupData& message);
  void OnS2CHeroInfoUpdate(const live::S2C_HeroInfo& info);
  void OnEquipSlotUpdate(const live::S2C_HeroEquipSlotInfo& message);
  // A hero who leaves empties slot `groupIndex`; one who enters takes the first empty slot.
  void SetBattle(int64_t id, int32_t groupIndex, int32_t battleStatus);
  void UseGroup(int32_t groupId, std::span<const int64_t> heroIds);
  void UpdateHeroList();

  // Presents a hero and marks it as new, unless it is marked already. The marks are kept on the device.
  // Whether it opened the unlock show.
  bool NewHero(int32_t heroCfgId);
  bool IsNewFlag(int32_t heroCfgId) const { return m_newFlags.contains(heroCfgId); }
  void RemoveNewFlag(int32_t heroCfgId);

  // Red dots (hero_red_dots.cpp).
  void CheckStarRedDot(int32_t heroCfgId);
  void CheckPropertyRedDot();
  void CheckEquipSlot(game::HeroData& hero);
  void CheckEquipCompose(game::HeroData& hero);
  void CheckAllHeroEquipSlot();

  heroes::HeroDispatcher HeroDispatcher{*this};

 private:
  void OnInit() override;
  void OnDispose() override;

  void CreateLockedHeroes();
  void CacheProperty(int64_t heroId);
  void LoadNewFlag();
  void SaveNewFlag() const;

  void InitRedDots();
  void OnPackageInit();
  void OnPackageItemChange(const game::Item& item) { OnAmountChange(item.ItemId); }
  void OnPackageRemoveItem(int32_t itemId, int32_t) { OnAmountChange(itemId); }
  void OnAmountChange(int32_t itemId);
  void OnPackageHeroItemChange(int32_t itemId);

  OrderedMap<int32_t, game::HeroPtr> m_heroDatas;
  std::unordered_map<int64_t, game::HeroPtr> m_heroDataByIdDic;
  BattleHeroGroupMgr m_groupMgr;
  OrderedMap<int32_t, int32_t> m_upgradeOrOpenItemToHeroIdDic;
  game::HeroList m_battleHeroList;
  game::HeroList m_heroList;
  heroes::HeroPropertyCache m_heroPropertyCache{*this};
  // The heroes who have a level-up red dot, each with the last level at which it shows.
  OrderedMap<int32_t, int32_t> m_checkPropertyReddot;
  // Whatever a level can cost.
  std::set<int32_t> m_checkPropertyReddotByItemId;
  std::set<int32_t> m_newFlags;
  OrderedMap<int32_t, int32_t> m_careerHeroCount;
  std::deque<int32_t> m_checkAutoUnlockHeroItemIdsQueue;
  // Who waits for the unlock show of a hero, by its config id.
  std::map<int32_t, Delegate<>> m_unlockShowWaiters;
};

// The role's heroes.
inline HeroManager& RoleHeroes() { return HeroManager::Instance(); }

}  // namespace emberwick::heroes

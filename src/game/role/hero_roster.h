// The role's heroes as the shared layer and the battle see them. The heroes feature keeps them and lends itself here
// while it lives; an int64 names a hero by its unique id, an int32 by its config id, and a miss gives null.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/delegate.h"
#include "game/bag/item_define.h"
#include "game/role/hero_data.h"

namespace emberwick::game {

class HeroRoster {
 public:
  virtual ~HeroRoster() = default;

  virtual HeroPtr GetHero(int64_t id) const = 0;
  virtual HeroPtr GetHeroByCfg(int32_t cfgId) const = 0;
  // The group in use, in slot order; its first hero leads.
  virtual HeroList GetBattleHeroList() = 0;
  virtual HeroPtr GetBattleHeroByCfg(int32_t cfgId) = 0;
  virtual HeroPtr GroupLeader() = 0;
  // Counts the heroes of each career again, for the screens that show them.
  virtual void CalcCareerHeroCount() = 0;
  // Unlocks the heroes whose shards are among these items, once there are enough.
  virtual void CheckAutoUnlockHero(std::span<const int32_t> itemIds) = 0;
  // Whether this item's hero is still locked and the role holds enough to unlock it.
  virtual bool IsCanUnlockHeroByItemId(int32_t itemId) const = 0;
  // Unlocks this item's hero through the server and shows it. `finished` runs once: when that show is closed, or at
  // once when no show comes, because the unlock was refused, failed or was not due.
  virtual void UnlockHeroByItemId(int32_t itemId, Delegate<> finished) = 0;
  virtual void RequestHeroEquipOn(int64_t heroId, int32_t partId, ItemUid itemId) = 0;
  virtual void RequestHeroEquipOff(int64_t heroId, int32_t partId, ItemUid itemId) = 0;
};

// The roster lent by the heroes feature. Using it while none is lent throws std::logic_error.
HeroRoster& Roster();
bool HasRoster();
// A roster lends itself on its feature's Init and takes itself back on Dispose.
void LendRoster(HeroRoster* roster);

}  // namespace emberwick::game

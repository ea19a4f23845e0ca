/*
 * Builds and tears down the row of battle slots; a slot's position in the vector equals its Index,
 * which the callbacks report back.
 */
#include "features/heroes/ui/list/battle_slots.h"

#include "features/heroes/battle_hero_group.h"

namespace emberwick::heroes {

BattleSlots CreateBattleSlots(const framework::UIViewBase& screen, const HeroCardHandler& onHero,
                              const Delegate<void(int32_t, int64_t)>& onEmpty) {
  const engine::Node* pattern = screen.GetObject("HeroBattleCardItem");
  engine::Node* parent = screen.GetObject("BattleHeroListRoot");
  BattleSlots slots;
  for (int32_t i = 0; i < BattleHeroGroup::kSlotCount; ++i) {
    HeroBattleCardItemView& slot = *slots.emplace_back(MakeOwned<HeroBattleCardItemView>());
    slot.Init(i, pattern->Clone(parent), onHero, onEmpty);
    slot.Show();
  }
  return slots;
}

void DisposeBattleSlots(BattleSlots& slots) {
  // The exchange empties the caller's list first, so a second call finds nothing to dispose. The
  // views themselves are freed when the loop ends.
  for (const auto& slot : std::exchange(slots, {})) slot->Dispose();
}

}  // namespace emberwick::heroes

// The ten places of a battle group, as the list and the group screen both show them.
#pragma once

#include <vector>

#include "features/heroes/ui/hero_card_item_view.h"

namespace emberwick::heroes {

using BattleSlots = std::vector<Owned<HeroBattleCardItemView>>;

// Copies the screen's "HeroBattleCardItem" under its "BattleHeroListRoot".
BattleSlots CreateBattleSlots(const framework::UIViewBase& screen, const HeroCardHandler& onHero,
                              const Delegate<void(int32_t, int64_t)>& onEmpty = {});
void DisposeBattleSlots(BattleSlots& slots);

}  // namespace emberwick::heroes

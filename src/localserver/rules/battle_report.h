// What the report of a won battle may pay: the items taken home, held against the most that the battle can bring.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "localserver/rules/loot.h"
#include "localserver/rules/rule_book.h"
#include "protocol/live/battle.h"

namespace emberwick::localserver {

// The most of an item that one battle can give to take home; 0 for one that it cannot give at all.
using MostLoot = std::function<int64_t(int32_t itemId)>;

// Nothing, after a line in the log that names `battle`, for a report that no such battle could have made.
std::optional<Loot> ReportedLoot(const Play& play, std::string_view battle, const MostLoot& most,
                                 const live::C2S_BattleEnd_Test& report);

// A new battle of a level or an activity starts: no kill counted yet, of at most `most` by monster id (none for a
// battle that can field none).
void StartBattle(Play& play, const std::map<int32_t, std::map<int32_t, int64_t>>& kills, int32_t battleId);

// The end of an activity's battle, which the campaign's rule for battle reports hands on by the report's kind.
int32_t EndActivityBattle(Play& play, const live::C2S_BattleEnd_Test& report);
// The same for a daily dungeon's battle.
int32_t EndDungeonBattle(Play& play, const live::C2S_BattleEnd_Test& report);
// And for the boss dungeon's, which that hands on.
int32_t EndBossBattle(Play& play, const live::C2S_BattleEnd_Test& report);

}  // namespace emberwick::localserver

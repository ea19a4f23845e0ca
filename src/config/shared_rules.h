// What no table says, but the client, the server and the content checks must agree on.
#pragma once

#include <cstdint>

namespace emberwick::config {

// The values of CfgItemBase::ItemType.
namespace item_type {
inline constexpr int32_t kHeroShard = 1;
inline constexpr int32_t kEquipment = 2;
inline constexpr int32_t kChestCard = 4;
inline constexpr int32_t kChoiceBox = 5;
inline constexpr int32_t kCurrency = 11;
inline constexpr int32_t kOfflineTime = 12;
}  // namespace item_type

// The item that stands for the role's gems, the currency bought with real money: like the other amounts held outside
// the package, a row of the item table that no column tells apart.
inline constexpr int32_t kGemItem = 99990002;

// The ids of the three daily dungeons, the rows of TbDailyCopyMapBase.
namespace daily_copy {
inline constexpr int32_t kNa = 1001;
inline constexpr int32_t kBoss = 1002;
inline constexpr int32_t kTower = 1003;
}  // namespace daily_copy

// How many pieces of one kind of equipment merge into one of the next.
inline constexpr int32_t kPiecesPerMerge = 3;

// A skill's id is its type times this, plus its level.
inline constexpr int32_t kLevelsPerSkill = 10;

// A role's name, as StringHelper::GetStringLength measures it.
inline constexpr int kShortestName = 4;
inline constexpr int kLongestName = 16;

constexpr bool IsNameCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0x4E00 && c <= 0x9FA5);
}

// The target kinds of quests, daily goals and seven-day tasks (their rows' TargetType) that something in the game
// makes happen, so that the server counts them; content uses no other. Watching adverts (16) never happens here.
constexpr bool IsCountedTargetKind(int32_t kind) { return kind >= 1 && kind <= 29 && kind != 16; }

}  // namespace emberwick::config

// The item types, item ids and attribute types that the game knows by name.
#pragma once

#include <cstdint>
#include <string>

#include "config/shared_rules.h"

namespace emberwick::game {

// The id of one stack, as against the id of its item row. Written `ItemUid{message.id()}`; `ItemUid{}` is none.
enum class ItemUid : int64_t {};
constexpr int64_t ValueOf(ItemUid id) { return static_cast<int64_t>(id); }

// HpAdd, AttackAdd and DefenseAdd raise the first three, in basis points.
enum class EAttributeType : int32_t {
  Hp = 1,
  Attack,
  Defense,
  HpAdd,
  AttackAdd,
  DefenseAdd,
  Crit,
  CritMiss,
  CritDamage,
  Hit,
  HitMiss,
  AttackSpeed,
  Max
};

inline constexpr EAttributeType kAttributeTypes[] = {
    EAttributeType::Hp,         EAttributeType::Attack,     EAttributeType::Defense, EAttributeType::HpAdd,
    EAttributeType::AttackAdd,  EAttributeType::DefenseAdd, EAttributeType::Crit,    EAttributeType::CritMiss,
    EAttributeType::CritDamage, EAttributeType::Hit,        EAttributeType::HitMiss, EAttributeType::AttackSpeed};

struct ItemDefine {
  static constexpr int32_t COMMON_ID_HERO_EXP = 99980001;
  static constexpr int32_t COMMON_ID_EXP = 99980002;
  static constexpr int32_t COMMON_ID_GOLD = 99990001;
  static constexpr int32_t COMMON_ID_GEM = config::kGemItem;
  static constexpr int32_t COMMON_ID_EN = 99990003;

  static constexpr int32_t ITEM_TYPE_HERO_SHARD = config::item_type::kHeroShard;
  static constexpr int32_t ITEM_TYPE_EQUIPMENT = config::item_type::kEquipment;
  static constexpr int32_t ITEM_TYPE_HERO_CHEST_CARD = config::item_type::kChestCard;
  static constexpr int32_t ITEM_TYPE_HERO_CHOOSE_CARD = config::item_type::kChoiceBox;
  static constexpr int32_t ITEM_TYPE_CURRENCY = config::item_type::kCurrency;
  static constexpr int32_t ITEM_TYPE_OFFLINE_REWARD = config::item_type::kOfflineTime;

  // The text key of a type's name; empty for a type that players never see.
  static std::string ItemTypeNameKey(int32_t type);
};

}  // namespace emberwick::game

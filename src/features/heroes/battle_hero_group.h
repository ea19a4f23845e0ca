// The line-ups that the player can take into battle.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace emberwick::live {
class S2C_HeroGroupData;
}  // namespace emberwick::live

namespace emberwick::heroes {

class BattleHeroGroup {
 public:
  static constexpr int32_t kSlotCount = 10;
  static constexpr int64_t kEmpty = -1;
  // Unique hero ids; any value up to 0 is an empty slot.
  using Slots = std::array<int64_t, kSlotCount>;

  static bool IsSlot(int32_t index) { return index >= 0 && index < kSlotCount; }

  explicit BattleHeroGroup(int32_t groupId = 0) : GroupId(groupId) { Clear(); }

  // False for an index that is no slot.
  bool AddHero(int32_t index, int64_t heroId);
  // Into the first empty slot; false when there is none.
  bool AddHero(int64_t heroId);
  void RemoveHero(int32_t index) { AddHero(index, kEmpty); }
  void Clear() { m_heroList.fill(kEmpty); }

  const Slots& HeroList() const { return m_heroList; }
  // Without the empty slots.
  std::vector<int64_t> GetBattleHero() const;

  int32_t GroupId;

 private:
  Slots m_heroList;
};

class BattleHeroGroupMgr {
 public:
  static constexpr int32_t GroupHeroNum = BattleHeroGroup::kSlotCount;

  // A group that is not known yet starts empty.
  BattleHeroGroup& GetGroup(int32_t groupId) { return m_heroDic.try_emplace(groupId, groupId).first->second; }
  BattleHeroGroup& UseGroup() { return GetGroup(m_useGroupId); }
  BattleHeroGroup& SetUseGroup(int32_t groupId);

  void LoadGroupData(const live::S2C_HeroGroupData& message);
  void ClearData() { m_heroDic.clear(); }

 private:
  std::map<int32_t, BattleHeroGroup> m_heroDic;
  int32_t m_useGroupId = 0;
};

}  // namespace emberwick::heroes

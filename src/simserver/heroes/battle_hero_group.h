// A role's five line-ups of ten heroes, one of which is in use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace emberwick::simserver {

// A slot holds a hero's id, or 0 when it is empty.
class SBattleHeroGroup {
 public:
  static constexpr int32_t GroupHeroNum = 10;
  static constexpr bool IsSlot(int32_t index) { return index >= 0 && index < GroupHeroNum; }

  // Into the first empty slot; false when there is none.
  bool AddHero(int64_t heroId);
  void AddHero(int32_t index, int64_t heroId) { m_heroList.at(static_cast<size_t>(index)) = heroId; }
  void RemoveHero(int32_t index) { AddHero(index, 0); }
  int64_t GetBattleHero(int32_t index) const { return m_heroList.at(static_cast<size_t>(index)); }
  // The filled slots, in order.
  std::vector<int64_t> GetBattleHeroList() const;
  bool IsFull() const { return GetBattleHeroList().size() == m_heroList.size(); }
  void Clear() { m_heroList = {}; }
  void CopyData(const SBattleHeroGroup& source) { m_heroList = source.m_heroList; }

  int32_t GroupId = 0;

 private:
  std::array<int64_t, GroupHeroNum> m_heroList = {};
};

class SBattleHeroGroupMgr {
 public:
  static constexpr int32_t GroupNum = 5;
  static constexpr bool IsGroup(int32_t groupId) { return groupId >= 0 && groupId < GroupNum; }

  SBattleHeroGroupMgr();

  SBattleHeroGroup& GetGroup(int32_t index) { return m_groupList.at(static_cast<size_t>(index)); }
  const std::array<SBattleHeroGroup, GroupNum>& GetAllGroup() const { return m_groupList; }
  SBattleHeroGroup& UseGroup() { return GetGroup(m_useGroupId); }
  int32_t UseGroupId() const { return m_useGroupId; }
  // An id outside the five groups changes nothing.
  void SetUseGroup(int32_t groupId);
  void ClearGroup(int32_t groupId) { GetGroup(groupId).Clear(); }

 private:
  std::array<SBattleHeroGroup, GroupNum> m_groupList;
  int32_t m_useGroupId = 0;
};

}  // namespace emberwick::simserver

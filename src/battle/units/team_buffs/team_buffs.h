// The buffs of the team as a whole: the list on screen, the effects that circle the team, and those kept for later.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"

namespace emberwick::framework {
class ParticleSystemBase;
}  // namespace emberwick::framework

namespace emberwick::battle {

// MainTeamBuffUpdate passes a pointer to one when a buff is listed, and null when one is taken off.
struct TeamBuffData {
  int32_t Id = 0;
  std::string DescKey;
  int32_t OverLayer = 1;
  bool IsShowUI = false;
  std::string Icon;
  std::string Border;
  std::string EffectAsset;
};

class TeamBuffAgent {
 public:
  // False for a buff without a row or a border, and for one that is already listed.
  bool AddBuff(int32_t buffId);
  bool RemoveBuff(int32_t buffId);
  // Good until the list changes.
  const TeamBuffData* GetBuff(int32_t buffId) const;
  // In the order of adding.
  const std::vector<TeamBuffData>& TeamBuffList() const { return m_teamBuffDatas; }
  void Dispose() { m_teamBuffDatas.clear(); }

 private:
  std::vector<TeamBuffData> m_teamBuffDatas;
};

class TeamBuffEffect : public Object {
 public:
  void Init(engine::Node* parent);
  // Turns the ring.
  void Update();
  // Nothing for an empty address or one that is already shown.
  void AddBuffEffect(const std::string& address);
  // The others keep their places.
  void RemoveEffect(const std::string& address);
  void Dispose();

 private:
  void CalculationPosition();

  Handle<engine::Node> m_effectRoot;
  OrderedMap<std::string, Handle<framework::ParticleSystemBase>> m_dicEffect;
};

class TeamUnitBuffPackage {
 public:
  static constexpr int32_t MAX_CAPACITY = 4;

  // 0 in an empty slot.
  const std::array<int32_t, MAX_CAPACITY>& BuffPackageList() const { return m_buffPackageList; }
  int32_t BuffCount() const;
  bool IsFull() const { return BuffCount() >= MAX_CAPACITY; }
  // The slot that it went into, or -1.
  int32_t AddBuff(int32_t buffId);
  // Whether that slot holds that buff.
  bool UseBuff(int32_t slotIndex, int32_t buffId) const;
  void RemoveBuff(int32_t slotIndex);

 private:
  std::array<int32_t, MAX_CAPACITY> m_buffPackageList{};
};

}  // namespace emberwick::battle

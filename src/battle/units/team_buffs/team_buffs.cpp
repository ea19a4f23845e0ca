/*
 * Keeps three separate stores for a team's buffs, none of which calls another here. The buff list
 * copies its display data from config rows; the effect ring holds one particle effect per asset
 * address under a root node that Update turns; the package is a fixed row of slots where 0 means
 * free. Init must run before the ring is updated or filled, since both use the root node.
 */
#include "battle/units/team_buffs/team_buffs.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "engine/base/clock.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::battle {

using framework::ParticleSystemManager;

bool TeamBuffAgent::AddBuff(int32_t buffId) {
  const config::CfgBuff* row = config::ConfigureManager::CfgTable().TbBuff().GetOrDefault(buffId);
  // Refusing an id that is already listed keeps ids unique, so GetBuff can stop at the first match
  // and RemoveBuff takes off at most one entry.
  if (!row || row->Border.empty() || GetBuff(buffId)) return false;
  m_teamBuffDatas.push_back({.Id = buffId,
                             .DescKey = row->DescKey,
                             .IsShowUI = row->IsShowUi > 0,
                             .Icon = row->Icon,
                             .Border = row->Border,
                             .EffectAsset = row->EffectAsset});
  return true;
}

bool TeamBuffAgent::RemoveBuff(int32_t buffId) {
  return std::erase_if(m_teamBuffDatas, [buffId](const TeamBuffData& buff) { return buff.Id == buffId; }) > 0;
}

const TeamBuffData* TeamBuffAgent::GetBuff(int32_t buffId) const {
  const auto found = std::ranges::find(m_teamBuffDatas, buffId, &TeamBuffData::Id);
  return found == m_teamBuffDatas.end() ? nullptr : &*found;
}

void TeamBuffEffect::Init(engine::Node* parent) {
  m_effectRoot = engine::Node::Create("effectRoot", parent);
  m_effectRoot->SetLocalPosition({0, 0.2f, 0});
}

void TeamBuffEffect::Update() {
  constexpr float kDegreesPerSecond = 60;
  // Scaled by the frame's time, so half a second gives 30 degrees at any frame rate. Normalizing
  // below stops rounding errors from building up over many frames.
  const Quat turn = FromYaw(Clock::Main().DeltaTime() * kDegreesPerSecond);
  m_effectRoot->SetLocalRotation(glm::normalize(m_effectRoot->LocalRotation() * turn));
}

void TeamBuffEffect::AddBuffEffect(const std::string& address) {
  if (address.empty() || m_dicEffect.contains(address)) return;
  // The effect is taken at once, not when its template arrives, so that one removed while it loads cannot stay behind.
  framework::ParticleSystemBase* effect = ParticleSystemManager::Instance().Play(address);
  if (!effect) return;
  engine::Node* node = effect->GetNode();
  node->SetParent(m_effectRoot.Get());
  node->SetLocalRotation(kNoRotation);
  node->SetLocalScale(kOne);
  // Stored before the ring is laid out, so the new effect gets a place and the division by the
  // count never meets zero.
  m_dicEffect[address] = effect;
  CalculationPosition();
}

void TeamBuffEffect::RemoveEffect(const std::string& address) {
  ParticleSystemManager::Instance().Remove(m_dicEffect.ValueOr(address).Get());
  m_dicEffect.erase(address);
}

void TeamBuffEffect::CalculationPosition() {
  constexpr float kRingRadius = 5;
  // Integer division, so seven effects stand 51 degrees apart and the last gap is 54.
  const auto wholeDegreesApart = static_cast<float>(360 / m_dicEffect.size());
  float degrees = 0;
  for (const auto& [address, effect] : m_dicEffect) {
    if (effect) effect->GetNode()->SetLocalPosition(FromYaw(-degrees) * kRight * kRingRadius);
    degrees += wholeDegreesApart;
  }
}

void TeamBuffEffect::Dispose() {
  for (const std::string& address : m_dicEffect.Keys()) RemoveEffect(address);
}

int32_t TeamUnitBuffPackage::BuffCount() const {
  return MAX_CAPACITY - static_cast<int32_t>(std::ranges::count(m_buffPackageList, 0));
}

int32_t TeamUnitBuffPackage::AddBuff(int32_t buffId) {
  const auto slot = std::ranges::find(m_buffPackageList, 0);
  if (slot == m_buffPackageList.end()) return -1;
  *slot = buffId;
  return static_cast<int32_t>(slot - m_buffPackageList.begin());
}

bool TeamUnitBuffPackage::UseBuff(int32_t slotIndex, int32_t buffId) const {
  // The test for 0 keeps an empty slot from matching. The slot is only checked, not emptied;
  // RemoveBuff does that.
  return slotIndex >= 0 && slotIndex < MAX_CAPACITY && buffId != 0 && m_buffPackageList[slotIndex] == buffId;
}

void TeamUnitBuffPackage::RemoveBuff(int32_t slotIndex) {
  if (slotIndex >= 0 && slotIndex < MAX_CAPACITY) m_buffPackageList[slotIndex] = 0;
}

}  // namespace emberwick::battle

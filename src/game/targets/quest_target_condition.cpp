/*
 * Builds quest conditions by kind number and keeps their counts. Create picks the class, Init
 * reads the row's parameters, and ProcessUpdate passes a pushed total to SetProgress, which stores
 * it and latches the met flag. Init has to come before the first count: until then the target of a
 * Level or Counted kind is 0, which even a count of 0 meets.
 */
#include "game/targets/quest_target_condition.h"

#include <cmath>
#include <limits>

#include "framework/core/text/localization_manager.h"

namespace emberwick::game {

std::unique_ptr<QuestTargetCondition> QuestTargetCondition::Create(int type) {
  switch (type) {
    case 2: return std::make_unique<QuestAnyHeroLevelCondition>();
    case 3: return std::make_unique<QuestHeroStarLevelCondition>();
    case 4: return std::make_unique<QuestBestHeroStarLevelCondition>();
    case 5: return std::make_unique<QuestMainChapterCondition>();
    case 6: return std::make_unique<QuestMainLevelCondition>();
    case 7: return std::make_unique<QuestChestCondition>();
    case 8: return std::make_unique<QuestChestPointCondition>();
    case 9: return std::make_unique<QuestKillMonsterCondition>();
    case 10: return std::make_unique<QuestKillBossMonsterCondition>();
    case 11: return std::make_unique<QuestGetOfflineRewardCountCondition>();
    case 12: return std::make_unique<QuestMainLevelCountCondition>();
    case 13: return std::make_unique<QuestFBCountCondition>();
    case 14: return std::make_unique<QuestAnyHeroUpgradeCountCondition>();
    case 15: return std::make_unique<QuestEquipComposeCountCondition>();
    case 16: return std::make_unique<QuestLookAdsCountCondition>();
    case 17: return std::make_unique<QuestPullCardCountCondition>();
    case 18: return std::make_unique<QuestHeroStarUpgradeCountCondition>();
    case 19: return std::make_unique<QuestRoleDayLoginCountCondition>();
    case 20: return std::make_unique<QuestMultiHeroLevelCountCondition>();
    case 21: return std::make_unique<QuestMultiHeroStarLevelCountCondition>();
    case 22:
    case 23:
    case 27:
    case 28: return std::make_unique<QuestOpenChestCountCondition>();
    case 24: return std::make_unique<QuestDailyCopyMapBossLevelCondition>();
    case 25: return std::make_unique<QuestDailyCopyMapNaLevelCondition>();
    case 26: return std::make_unique<QuestDailyCopyMapTowerLevelCondition>();
    case 29: return std::make_unique<QuestPayPullCountCondition>();
    // Kind 1 has no case of its own and lands here together with the unknown numbers.
    default: return std::make_unique<QuestHeroLevelCondition>();
  }
}

std::string QuestTargetCondition::GetDesc() const {
  if (m_desc.empty()) return {};
  // DescValue is virtual: a QuestReachedCondition puts its place in the text, not its target of 1.
  return framework::Localize(m_desc, DescValue());
}

float QuestTargetCondition::GetProgress() const {
  // Divided as floats, so a target of 0 gives NaN or an infinity for the checks below to catch. A
  // count of 1 over 3 ends as 33, and 5 over 3 as 166.
  const float percent = static_cast<float>(CurrentCount()) / static_cast<float>(TargetCount()) * 100.0f;
  if (std::isnan(percent)) return 0.0f;  // No count of no target.
  // A quotient that no 32-bit number holds, a count over a target of 0 among them, gives the lowest one.
  constexpr float kBound = 2147483648.0f;
  // The upper bound is itself refused, since the largest 32-bit number is one less. A count of 3
  // over a target of 0 is infinite and returns -2147483648.
  if (percent < -kBound || percent >= kBound) return static_cast<float>(std::numeric_limits<int32_t>::min());
  return std::trunc(percent);
}

void QuestTargetCondition::Reset() {
  // A kept count is not compared again here: a Level kind at 10 of 10 reads as unmet after a reset
  // until the next count arrives.
  m_isComplate = false;
  OnReset();
}

bool QuestCountedCondition::IsMetBy(int32_t count) const {
  if (m_kind == Kind::Reached || m_kind == Kind::ReachedCounted) return count > 0;
  return count >= TargetCount();
}

void QuestCountedCondition::SetProgress(int32_t progress) {
  m_alreadyCount = progress;
  // Only ever sets the flag. With a target of 5, a count of 5 and then a direct call with 2 leave
  // CurrentCount at 2 and the condition still met.
  if (IsMetBy(progress)) m_isComplate = true;
}

void QuestCountedCondition::ProcessUpdate(std::span<const int32_t> args) {
  if (args.empty()) return;
  // KeepsCounting holds for Counted alone, so a ReachedCounted kind also ignores pushes once met,
  // although its count is zeroed by a reset.
  if (m_isComplate && !KeepsCounting()) return;
  SetProgress(args[0]);
}

void QuestCountedCondition::OnReset() {
  if (m_kind == Kind::Counted || m_kind == Kind::ReachedCounted) m_alreadyCount = 0;
}

void QuestTargetOnlyCondition::Init(std::span<const int32_t> args) {
  if (!args.empty()) m_target = args[0];
}

void QuestTargetOfCondition::Init(std::span<const int32_t> args) {
  // Both values or neither: a short list leaves the target and its subject as they were.
  if (args.size() < 2) return;
  m_target = args[0];
  m_of = args[1];
}

void QuestReachedCondition::Init(std::span<const int32_t> args) {
  // The place serves the description only; IsMetBy looks for any count above 0.
  if (!args.empty()) m_place = args[0];
}

void QuestMultiHeroCondition::Init(std::span<const int32_t> args) {
  if (args.size() < 2) return;
  // The level comes first, the number of heroes second: {30, 5} is met by a count of 5, while the
  // description shows 30.
  m_targetLevel = args[0];
  m_target = args[1];
}

}  // namespace emberwick::game

// Whether one quest, daily goal or seven-day task is met. The server counts; a condition only keeps the count it was
// last sent (the new total, never an increment), compares it with the target of its row's parameters and latches.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace emberwick::game {

class QuestTargetCondition {
 public:
  virtual ~QuestTargetCondition() = default;

  // A condition of the kind's class; a kind below 1 or above 29 gives a hero-level condition.
  static std::unique_ptr<QuestTargetCondition> Create(int type);

  // The row's parameters.
  virtual void Init(std::span<const int32_t> args) { (void)args; }
  // A count from a push: element 0 is the new total. An empty list is ignored, and so is any count once a kind that
  // reaches a state (a level, a chapter) is met; a kind that accumulates keeps recording.
  virtual void ProcessUpdate(std::span<const int32_t> args) { (void)args; }
  // Stores the count even below the target; it may set the met flag, never clear it.
  virtual void SetProgress(int32_t progress) { (void)progress; }
  virtual bool Check() const { return false; }
  virtual void SetDesc(std::string descKey) { m_desc = std::move(descKey); }
  // The localised description with its value in "{0}"; empty without a key.
  virtual std::string GetDesc() const;
  virtual int32_t TargetCount() const { return 0; }
  virtual int32_t CurrentCount() const { return 0; }
  virtual void Dispose() {}

  // The count over the target in percent, truncated and not clamped. With a target of 0: 0 for a count of 0, else
  // the lowest 32-bit number.
  float GetProgress() const;
  // Clears the met flag; the kinds that accumulate also zero their count.
  void Reset();

 protected:
  virtual void OnReset() {}
  // What the description's "{0}" shows.
  virtual std::string DescValue() const { return std::to_string(TargetCount()); }

  bool m_isComplate = false;
  std::string m_desc;
};

// The shape that every kind shares: one count, one target.
class QuestCountedCondition : public QuestTargetCondition {
 public:
  void ProcessUpdate(std::span<const int32_t> args) override;
  void SetProgress(int32_t progress) override;
  bool Check() const override { return m_isComplate; }
  int32_t TargetCount() const override { return m_target; }
  int32_t CurrentCount() const override { return m_alreadyCount; }

 public:
  enum class Kind {
    Level,           // reaches a state once: counts stop after it is met, and a reset keeps the count
    Reached,         // a level kind met by any count above 0, its target always 1
    Counted,         // accumulates: counts go on after it is met, and a reset zeroes the count
    ReachedCounted,  // met by any count above 0, its target 1, and a reset zeroes the count
  };

 protected:
  explicit QuestCountedCondition(Kind kind) : m_kind(kind) {}
  bool IsMetBy(int32_t count) const;
  bool KeepsCounting() const { return m_kind == Kind::Counted; }
  void OnReset() override;

  Kind m_kind;
  int32_t m_alreadyCount = 0;
  int32_t m_target = 0;
};

// Kinds whose only parameter is the target.
class QuestTargetOnlyCondition : public QuestCountedCondition {
 public:
  void Init(std::span<const int32_t> args) override;

 protected:
  using QuestCountedCondition::QuestCountedCondition;
};

// Kinds 1, 3 and 6: the target and the hero or chapter it is about, read only when both are given.
class QuestTargetOfCondition : public QuestCountedCondition {
 public:
  void Init(std::span<const int32_t> args) override;

 protected:
  using QuestCountedCondition::QuestCountedCondition;
  int32_t m_of = 0;  // Stored, never read here: the server judges which hero or chapter counts.
};

// Kinds 5 and 24 to 26: a chapter or level reached, shown in the description.
class QuestReachedCondition : public QuestCountedCondition {
 public:
  void Init(std::span<const int32_t> args) override;
  int32_t TargetCount() const override { return 1; }

 protected:
  using QuestCountedCondition::QuestCountedCondition;
  std::string DescValue() const override { return std::to_string(m_place); }
  int32_t m_place = 0;
};

// Kinds 20 and 21: so many heroes at a level or star level; the description names the level.
class QuestMultiHeroCondition : public QuestCountedCondition {
 public:
  void Init(std::span<const int32_t> args) override;

 protected:
  using QuestCountedCondition::QuestCountedCondition;
  std::string DescValue() const override { return std::to_string(m_targetLevel); }
  int32_t m_targetLevel = 0;
};

using ConditionKind = QuestCountedCondition::Kind;

// One class a kind, named by the kind's number; kinds 22, 23, 27 and 28 share one.
template <class Shape, ConditionKind kKind, int kType>
class QuestCondition final : public Shape {
 public:
  QuestCondition() : Shape(kKind) {}
};

using QuestHeroLevelCondition = QuestCondition<QuestTargetOfCondition, ConditionKind::Level, 1>;
using QuestAnyHeroLevelCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Level, 2>;
using QuestHeroStarLevelCondition = QuestCondition<QuestTargetOfCondition, ConditionKind::Level, 3>;
using QuestBestHeroStarLevelCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Level, 4>;
using QuestMainChapterCondition = QuestCondition<QuestReachedCondition, ConditionKind::Reached, 5>;
using QuestMainLevelCondition = QuestCondition<QuestTargetOfCondition, ConditionKind::Level, 6>;
using QuestChestCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 7>;
using QuestChestPointCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 8>;
using QuestKillMonsterCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 9>;
using QuestKillBossMonsterCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 10>;
using QuestGetOfflineRewardCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 11>;
using QuestMainLevelCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 12>;
using QuestFBCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 13>;
using QuestAnyHeroUpgradeCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 14>;
using QuestEquipComposeCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 15>;
using QuestLookAdsCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 16>;
using QuestPullCardCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 17>;
using QuestHeroStarUpgradeCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 18>;
using QuestRoleDayLoginCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 19>;
using QuestOpenChestCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 22>;
using QuestDailyCopyMapBossLevelCondition = QuestCondition<QuestReachedCondition, ConditionKind::ReachedCounted, 24>;
using QuestDailyCopyMapNaLevelCondition = QuestCondition<QuestReachedCondition, ConditionKind::ReachedCounted, 25>;
using QuestDailyCopyMapTowerLevelCondition = QuestCondition<QuestReachedCondition, ConditionKind::ReachedCounted, 26>;
using QuestPayPullCountCondition = QuestCondition<QuestTargetOnlyCondition, ConditionKind::Counted, 29>;

// Kinds 20 and 21 differ only in what the server counts.
using QuestMultiHeroLevelCountCondition = QuestCondition<QuestMultiHeroCondition, ConditionKind::Counted, 20>;
using QuestMultiHeroStarLevelCountCondition = QuestCondition<QuestMultiHeroCondition, ConditionKind::Counted, 21>;

}  // namespace emberwick::game

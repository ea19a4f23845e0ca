// The watchers behind condition-triggered effects. Each is a child of the combat entity that it watches.
#pragma once

#include <cstdint>

#include "combat/entity/combat_entity_base.h"
#include "combat/entity/combat_events.h"
#include "combat/entity/task_slot.h"
#include "combat/records/trigger_types.h"

namespace emberwick::combat {

class ConditionWatcher : public CombatEntityBase {
 public:
  void StartListen(ConditionHandler callback) { m_callback = std::move(callback); }

 protected:
  CombatEntity& Watched() const;
  void Notify();

 private:
  ConditionHandler m_callback;
};

// Tests the hit points at each HealthUpdateEvent.
class HealthWatcher : public ConditionWatcher {
 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual bool IsMet(int64_t hp, int64_t hpMax) const = 0;

 private:
  void OnHealthUpdate(const HealthUpdateEvent&);
};

class ActionPointWatcher : public ConditionWatcher {
 protected:
  explicit ActionPointWatcher(ActionPointType point) : m_point(point) {}

  void Awake() override;
  void OnDestroy() override;
  virtual void OnAction(CombatEntityBase& action) = 0;

 private:
  ActionPointType m_point;
};

// At or below so many hit points.
class ConditionWhenHPLower : public HealthWatcher {
 public:
  explicit ConditionWhenHPLower(int32_t hp) : m_hpCheck(hp) {}

 private:
  bool IsMet(int64_t hp, int64_t) const override { return hp <= m_hpCheck; }

  int32_t m_hpCheck;
};

// Strictly below a share of the maximum.
class ConditionWhenHPPctLower : public HealthWatcher {
 public:
  explicit ConditionWhenHPPctLower(int32_t basisPoints) : m_pctCheck(static_cast<float>(basisPoints) * 0.01f) {}

 private:
  bool IsMet(int64_t hp, int64_t hpMax) const override;

  float m_pctCheck;
};

// Once for each quiet period of this length.
class ConditionWhenInTimeNoDamage : public ActionPointWatcher {
 public:
  explicit ConditionWhenInTimeNoDamage(float seconds)
      : ActionPointWatcher(ActionPointType::PostReceiveDamage), m_seconds(seconds) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAction(CombatEntityBase&) override { Rearm(); }
  void Rearm();

  float m_seconds;
  TaskSlot m_noDamageTimer;
};

// A period that is not positive means every frame.
class ConditionTimeInterval : public ConditionWatcher {
 public:
  explicit ConditionTimeInterval(float seconds) : m_seconds(seconds) {}

 protected:
  void Awake() override;
  void OnDestroy() override { m_intervalTimer.Cancel(); }

 private:
  float m_seconds;
  TaskSlot m_intervalTimer;
};

// Just before a blow lands that would kill.
class ConditionWhenHeroDead : public ActionPointWatcher {
 public:
  ConditionWhenHeroDead() : ActionPointWatcher(ActionPointType::PreReceiveDamage) {}

 private:
  void OnAction(CombatEntityBase& action) override;
};

// When a skill of this type is cast. A skill's type is its id without the last digit, which is its level.
class ConditionWhenCastSkill : public ActionPointWatcher {
 public:
  explicit ConditionWhenCastSkill(int32_t skillTypeId)
      : ActionPointWatcher(ActionPointType::PreSpell), m_skillTypeId(skillTypeId) {}

 private:
  void OnAction(CombatEntityBase& action) override;

  int32_t m_skillTypeId;
};

}  // namespace emberwick::combat

// A buff that ticks and runs out by the clock, apart from the statuses of the combat rules.
#pragma once

#include <cstdint>

#include "battle/units/base/scene_object_base.h"

namespace emberwick::battle {

class TeamUnit;

class Buff {
 public:
  virtual ~Buff() = default;

  void StartBuff();
  // Makes up every tick that fell due in this frame. True once the buff has ended.
  bool Update();
  void Dispose() const;
  void SetCaster(SceneObjectBase* caster) { Caster = caster; }

  // Seconds; 0 or less for no end.
  float Duration = 0;
  // Seconds between ticks; 0 or less for a tick in each update.
  float FrequencyTime = 0;
  int32_t Priority = 0;
  int32_t IdCfg = 0;
  Handle<SceneObjectBase> Caster;

 protected:
  virtual void OnStart() {}
  virtual void OnEnd();
  virtual void OnFrequencyTick();

 private:
  float m_curDurationTime = 0;
  float m_updateCount = 0;
  bool m_isStart = false;
};

// A buff with an amount, which ticks and ends in silence.
class Modifier : public Buff {
 public:
  float Value = 0;

 protected:
  Modifier() = default;
  void OnEnd() override {}
  void OnFrequencyTick() override {}
};

class HpModifier final : public Modifier {};

class MoveSpeedModifier final : public Modifier {
 public:
  // The caster, if that is a team.
  TeamUnit* Team() const { return m_team.Get(); }

 private:
  void OnStart() override;

  Handle<TeamUnit> m_team;
};

}  // namespace emberwick::battle

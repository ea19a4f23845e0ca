/*
 * Runs a buff on the clock: StartBuff arms it, and each Update adds the frame's time to one
 * counter for ticks and one for the duration. Update also returns true for a buff that is not
 * running, so its holder can drop it.
 */
#include "battle/units/buffs/buff.h"

#include "battle/units/team/team_unit.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/format.h"

namespace emberwick::battle {
namespace {

float Now() { return static_cast<float>(Clock::Main().RealTime()); }

}  // namespace

void Buff::StartBuff() {
  console::Error(Format("Buff:{0} DuringTime:{1} StartBuff AtTime:{2}", IdCfg, Duration, Now()));
  m_curDurationTime = 0;
  m_isStart = true;
  OnStart();
}

bool Buff::Update() {
  if (!m_isStart) return true;
  m_updateCount += Clock::Main().DeltaTime();
  m_curDurationTime += Clock::Main().DeltaTime();
  if (FrequencyTime <= 0) OnFrequencyTick();
  // The remainder carries over: with a FrequencyTime of 0.5, a first frame of 1.2 seconds ticks
  // twice and leaves 0.2.
  for (; FrequencyTime > 0 && m_updateCount >= FrequencyTime; m_updateCount -= FrequencyTime) OnFrequencyTick();

  // Checked after the ticks, so those due in the last frame still come before OnEnd.
  if (Duration <= 0 || m_curDurationTime < Duration) return false;
  OnEnd();
  m_isStart = false;
  return true;
}

void Buff::Dispose() const { console::Log(Format("Buff:{0} Dispose AtTime:{1}", IdCfg, Now())); }

void Buff::OnEnd() { console::Log(Format("Buff:{0} OnEndTick AtTime:{1}", IdCfg, Now())); }

void Buff::OnFrequencyTick() { console::Log(Format("Buff:{0} OnFrequencyTick AtTime:{1}", IdCfg, Now())); }

// Needs the caster to be set before StartBuff; a caster of another kind leaves the handle empty.
void MoveSpeedModifier::OnStart() { m_team = dynamic_cast<TeamUnit*>(Caster.Get()); }

}  // namespace emberwick::battle

/*
 * Switches between the two looks of the range circle, of which SetCircle leaves exactly one
 * active, and hides or shows the node that carries them.
 */
#include "battle/units/team/range_circle.h"

#include "engine/scene/fields.h"

namespace emberwick::battle {

void RangeCircle::SetCircle(RangeCircleType type) {
  m_rangeAttack->SetActive(type == RangeCircleType::Attack);
  m_rangeIdle->SetActive(type == RangeCircleType::Idle);
}

void RangeCircle::Show() { GetNode()->SetActive(true); }

void RangeCircle::Hide() { GetNode()->SetActive(false); }

void RangeCircle::Describe(engine::Fields& fields) {
  fields.Add("attack", m_rangeAttack);
  fields.Add("idle", m_rangeIdle);
}

}  // namespace emberwick::battle

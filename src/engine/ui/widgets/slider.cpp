#include "engine/ui/widgets/slider.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::engine {

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("value", m_value);
  fields.Add("min", m_min);
  fields.Add("max", m_max);
  fields.Add("whole", m_wholeNumbers);
  fields.Add("fill", m_fill);
  fields.Add("handle", m_handle);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  SetValueWithoutNotify(m_value);
}

void Slider::SetValue(float value) {
  const float before = m_value;
  SetValueWithoutNotify(value);
  if (m_value != before) m_onValueChanged.Emit(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // In this order, a value that is no number (0 of 0 done) comes out as the minimum.
  m_value = std::max(m_min, std::min(m_wholeNumbers ? std::round(value) : value, m_max));
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Interactable()) return;
  const auto& track = *m_handle->GetNode()->Parent()->GetComponentInParent<RectTransform>();
  const Rect area = track.LocalRect();
  SetValue(Lerp(m_min, m_max, (track.ScreenToLocal(event.position).x - area.min.x) / area.Width()));
}

void Slider::ShowValue() {
  // A range of one value leaves no choice but the whole of it, so the bar is full.
  const float fraction = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 1;
  if (m_fill) m_fill->SetFillAmount(fraction);
  if (m_handle) m_handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace emberwick::engine

// A value in a range, shown as a bar.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace emberwick::engine {

class Image;

// With a handle the player can drag it. Without one it is a progress bar, and the pointer passes through.
class Slider final : public Selectable {
 public:
  Slider() { m_pressedScale = 1; }

  float Value() const { return m_value; }
  // Kept within the range. Tells the listeners when this changes anything.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  void SetRange(float min, float max);
  Signal<float>& OnValueChanged() { return m_onValueChanged; }

  bool Takes(Gesture gesture, const PointerEvent&) const override { return m_handle && gesture != Gesture::Wheel; }
  std::optional<bool> CatchesPointer() const override { return m_handle ? std::optional(true) : std::nullopt; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  void ShowValue();

  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
  bool m_wholeNumbers = false;
  Handle<Image> m_fill;
  Handle<RectTransform> m_handle;  // Travels the width of its parent.
  Signal<float> m_onValueChanged;
};

}  // namespace emberwick::engine

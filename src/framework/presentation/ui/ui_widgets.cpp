/*
 * Runs the callbacks of small interface components. The localized text looks its key up again
 * whenever a language has loaded, and the repeat button records a press in its pointer callbacks
 * and leaves the repeating to a check made each frame. The sorting component gathers its renderers
 * once, on creation, and later changes of order go to that same list.
 */
#include "framework/presentation/ui/ui_widgets.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::framework {

using engine::PointerEvent;

void UILocalizedText::OnLocalize() {
  // With an empty key the text that is already set stays untouched.
  if (!m_keyString.empty()) SetText(Localize(m_keyString));
}

void UILocalizedText::Describe(engine::Fields& fields) {
  Text::Describe(fields);
  fields.Add("key", m_keyString);
}

void UILocalizedText::OnCreated() {
  LocalizationManager::Instance().LoadLanguageComplate.Add({this, &UILocalizedText::OnLocalize});
  Text::OnCreated();
}

void UILocalizedText::OnStarted() { OnLocalize(); }

void UILocalizedText::OnDestroyed() {
  // The pair removed must match the one added in OnCreated, or the manager would go on calling a
  // destroyed text. Nothing needs removing when no manager exists.
  if (auto* texts = LocalizationManager::Existing()) {
    texts->LoadLanguageComplate.Remove({this, &UILocalizedText::OnLocalize});
  }
}

void RepeatButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  m_curPointDownTime = Clock::Main().GameTime();
  m_isStartPress = true;
}

void RepeatButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  m_isStartPress = false;
}

void RepeatButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  m_isStartPress = false;
  m_currentIntervalTime = 0;
}

void RepeatButton::OnDisabled() {
  Button::OnDisabled();
  // Without this, a button disabled while held would resume repeating once enabled.
  m_isStartPress = false;
}

void RepeatButton::Describe(engine::Fields& fields) {
  Button::Describe(fields);
  fields.Add("longPressTime", LongPressTime);
  fields.Add("longPressInterval", LongPressIntervalTime);
}

void RepeatButton::CheckIsLongPress() {
  const double now = Clock::Main().GameTime();
  // With the default times, a press at 10.00 fires on the first frame after 10.20; if that is
  // 10.21, the next signal waits until after 10.26.
  if (!m_isStartPress || now <= m_curPointDownTime + LongPressTime) return;
  if (now <= m_currentIntervalTime + LongPressIntervalTime) return;
  m_currentIntervalTime = now;
  m_onLongPress.Emit();
}

bool UIEventListener::Takes(engine::Gesture gesture, Event) const {
  switch (gesture) {
    // One bound drag handler is enough to claim the whole gesture; onDrop does not count.
    case engine::Gesture::Drag: return onInitializePotentialDrag || onBeginDrag || onDrag || onEndDrag;
    case engine::Gesture::Wheel: return bool(onScroll);
    case engine::Gesture::Press: break;
  }
  return true;
}

void SortingOrderOverrider::SetSortingOrder(int order) {
  m_sortingOrder = order;
  for (const auto& renderer : m_renderers) {
    if (renderer) renderer->SetSortingOrder(order);
  }
}

void SortingOrderOverrider::Describe(engine::Fields& fields) { fields.Add("order", m_sortingOrder); }

void SortingOrderOverrider::OnCreated() {
  for (engine::Renderer* renderer : GetNode()->GetComponentsInChildren<engine::Renderer>()) {
    m_renderers.emplace_back(renderer);
  }
  // Applies the stored order to the renderers just found; those added beneath the node later are
  // not in the list.
  SetSortingOrder(m_sortingOrder);
}

void UIClickSound::OnPointerClick(const PointerEvent&) {
  if (!AssetName.empty()) OnClick(AssetName);
}

void UIClickSound::Describe(engine::Fields& fields) { fields.Add("sound", AssetName); }

}  // namespace emberwick::framework

/*
 * Applies one small change to a widget after checking that the widget is there. Overloads funnel
 * into a single one that does the work: labels into the plain Text setter, sliders into the float
 * setter. A missing target is skipped, with a logged warning from the label setters and
 * SetUIButton.
 */
#include "framework/presentation/ui/ui_common_method.h"

#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_widgets.h"

namespace emberwick::framework {

using engine::Button;
using engine::Node;
using engine::Slider;
using engine::Text;

void UICommonMethod::WarnOfMissingNode() { KLog::Warning("FindComponent Error"); }

void UICommonMethod::SetActive(MaybeNode node, bool isActive) {
  if (node) node->SetActive(isActive);
}

void UICommonMethod::SetActivePos(MaybeNode node, Vec3 localPosition) {
  if (node) node->SetLocalPosition(localPosition);
}

void UICommonMethod::SetLabel(Text* label, const std::string& text, bool isWarning) {
  if (!label && isWarning) KLog::Warning("SetLabel Error ->Text:" + text);
  // Text that already matches is not set again, so callers may refresh freely.
  if (label && label->GetText() != text) label->SetText(text);
}

void UICommonMethod::SetLabel(Node* label, const std::string& text, bool isWarning) {
  if (!label && isWarning) KLog::Warning("SetLabel Error, Text:" + text);
  // Passes false because a missing node was reported above; a node that lacks a Text is therefore
  // skipped silently.
  if (label) SetLabel(label->GetComponent<Text>(), text, false);
}

void UICommonMethod::SetLabel(Text* label, Color color, const std::string& text) {
  if (!label) return KLog::Warning("SetLabel Error, Text:" + text);
  SetLabel(label, text);
  label->SetColor(color);
}

void UICommonMethod::SetUIButton(Maybe<Button> button, bool isEnable) {
  if (!button) return KLog::Warning("SetUIButton Error");
  button->SetInteractable(isEnable);
}

void UICommonMethod::UIButtonAddOnClick(Maybe<Button> button, Delegate<> listener) {
  if (button) button->OnClick().Add(std::move(listener));
}

void UICommonMethod::UIButtonClear(Maybe<Button> button) {
  if (button) button->OnClick().Clear();
}

// The argument's type picks the scale: an int 50 sets 0.5, and an int 1 sets 0.01, while 1.f sets
// 1.
void UICommonMethod::SetSlider(Maybe<Slider> slider, int percent) { SetSlider(slider, percent * 0.01f); }

void UICommonMethod::SetSlider(Maybe<Slider> slider, float value) {
  if (slider) slider->SetValue(value);
}

void UICommonMethod::SetSlider(Maybe<Slider> slider, int64_t numerator, int64_t denominator) {
  // Both sides become floats before the division, so 3 of 4 gives 0.75 where whole numbers would
  // give 0.
  SetSlider(slider, denominator == 0 ? 0.f : static_cast<float>(numerator) / static_cast<float>(denominator));
}

void UICommonMethod::SetUiEventListenerClick(MaybeNode node, Delegate<void(Node*)> callback) {
  if (node) UIEventListener::Get(*node).onClick = std::move(callback);
}

void UICommonMethod::ClearUIEventListener(MaybeNode node) {
  // Removes the whole listener component, not just its click handler; a later
  // SetUiEventListenerClick adds a new one.
  if (auto* listener = node ? node->GetComponent<UIEventListener>() : nullptr) listener->DestroyComponent();
}

Vec3 UICommonMethod::GetWorldPos(const engine::Camera* camera, Vec2 screenPos) {
  // The third component is the distance ahead of the camera: one at z = -10 needs 10 to reach the
  // plane z = 0.
  return camera ? camera->ScreenToWorldPoint({screenPos, -camera->GetNode()->Position().z}) : kZero;
}

Vec3 UICommonMethod::GetScreenPos(const engine::Camera* camera, Vec3 worldPos) {
  return camera ? camera->WorldToScreenPoint(worldPos) : kZero;
}

}  // namespace emberwick::framework

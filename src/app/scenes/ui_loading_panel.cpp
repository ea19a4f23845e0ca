/*
 * Shows one progress value twice, as the slider's position and as a percentage.
 */
#include "app/scenes/ui_loading_panel.h"

#include "engine/ui/widgets/slider.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/localize_key.h"

namespace emberwick::app {

void UILoadingPanelView::SetPer(float progress) {
  const std::string caption = framework::Localize(framework::LocalizeKey::UI_LOADING_PROGRESS);
  framework::UICommonMethod::SetSlider(GetObject("Slider"), progress);
  // A progress of 0.5 reads as the localised caption followed by "...50%".
  SetText(GetObject("Progress"), Format("{0}...{1}%", caption, ToInt(progress * 100)));
}

}  // namespace emberwick::app

/*
 * Makes the interface's component types known to the scene's component registry, together with the
 * tweens that go with them.
 */
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_list.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace emberwick::engine {

void RegisterUIComponents(ComponentRegistry& registry) {
  registry.Add<RectTransform, Canvas, CanvasGroup, Mask, Graphic, Image, RawImage, Text>();
  registry.Add<Row, Column, Grid, LayoutItem, FitToText, Cover>();
  registry.Add<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView, ScrollList>();
  // The list is a vector filled during static initialisation, so a call from another static's
  // initialiser could find it still empty.
  registry.AddShorthands<RectTransform>(RectTransform::kPlacementFields);
  RegisterUITweens(registry);
}

}  // namespace emberwick::engine

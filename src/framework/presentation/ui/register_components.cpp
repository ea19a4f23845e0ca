/*
 * Adds the component classes that panels use to the caller's registry in a single call, and keeps
 * no state of its own.
 */
#include "framework/presentation/ui/register_components.h"

#include "framework/presentation/ui/ui_meta_table.h"
#include "framework/presentation/ui/ui_root_instance.h"
#include "framework/presentation/ui/ui_splash.h"
#include "framework/presentation/ui/ui_widgets.h"

namespace emberwick::framework {

void RegisterPanelComponents(engine::ComponentRegistry& registry) {
  registry.Add<UIRootInstance, UIMetaTable, UISplash, UILocalizedText, RepeatButton, UIBlock, UIEventListener,
               SortingOrderOverrider, UIClickSound>();
}

}  // namespace emberwick::framework

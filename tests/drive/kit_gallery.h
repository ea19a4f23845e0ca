// Panels that bring the templates of content/ui/gallery to life, so that a journey can work every widget.
#pragma once

#include "engine/scene/component_registry.h"

namespace emberwick::drive {

// Adds KitGallery and KitDialog. Each widget of the gallery says what happened to it in the text "Status".
void RegisterKitGallery(engine::ComponentRegistry& registry);

}  // namespace emberwick::drive

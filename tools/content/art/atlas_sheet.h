// A screen that shows what an atlas holds.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace emberwick::content {

// Every sprite of the atlas, with its name.
engine::AssetPtr<engine::Template> MakeAtlasSheet(std::string_view address);

}  // namespace emberwick::content

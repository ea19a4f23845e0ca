/*
 * Writes the text of a template with one labelled cell for each sprite name and parses it, so an
 * atlas can be staged like any other template; the current world must already have its assets
 * open.
 */
#include "content/art/atlas_sheet.h"

#include <fmt/format.h>

#include "engine/render/sprites/sprite_atlas.h"
#include "engine/scene/world.h"

namespace emberwick::content {

engine::AssetPtr<engine::Template> MakeAtlasSheet(std::string_view address) {
  constexpr int kSheetWidth = 1056;
  constexpr float kColumnsPerRow = 0.6f;  // Fills a portrait screen.
  constexpr const char* kCell = R"(  Cell inset=0
    Picture inset=9,9,9,27 +Image contain sprite={0}/{1}
    Name bottom=0 height=24 +Text font=20 min=8 wrap=false bold=false text={1}
)";

  const auto names = engine::World::Current().Assets().Require<engine::SpriteAtlas>(address)->SpriteNames();
  // 100 names give sqrt(60), rounded up to 8 columns of 132 units; 5 names still get 3 columns, of
  // 352.
  const int columns = std::max(3, CeilToInt(std::sqrt(static_cast<float>(names.size()) * kColumnsPerRow)));
  std::string text = fmt::format("Sheet +Grid gap=0 cell={} columns={} align=top\n", kSheetWidth / columns, columns);
  for (const std::string& name : names) text += fmt::format(kCell, address, name);
  return engine::Template::FromText(text);
}

}  // namespace emberwick::content

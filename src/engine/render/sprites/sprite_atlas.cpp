/*
 * Decodes an atlas outline into page textures and named sprites, and resolves "atlas/name" text to
 * one of those sprites. Each sprite holds its page's texture, so it stays usable after the atlas
 * is gone.
 */
#include "engine/render/sprites/sprite_atlas.h"

namespace emberwick::engine {

// The file lists its pages, which lie beside it, each with its sprites beneath it.
AssetPtr<SpriteAtlas> SpriteAtlas::Decode(AssetFile& file) {
  auto atlas = std::make_shared<SpriteAtlas>();
  const Outline pages = Outline::Parse(file.bytes);
  for (const Outline& page : pages.children) {
    const auto pageSize = page.Get<Vec2>("size");
    const TexturePtr texture =
        Texture::FromFile(file.path.parent_path() / page.Word(0), ToInt(pageSize.x), ToInt(pageSize.y));
    atlas->m_pages.push_back(texture);
    for (const Outline& line : page.children) {
      const auto corner = line.Get<Vec2>("at");
      const auto size = line.Get<Vec2>("size");
      const auto border = line.Get<Vec4>("border");
      const std::string name(line.Word(0));
      // The values follow the order of Sprite's members, and the border that of left, bottom,
      // right, top. `at` is the top left corner: on a 1024 by 512 page, (256, 128) with size (64,
      // 32) spans 0.25 to 0.3125 both ways. A repeated name replaces the earlier sprite, even
      // across pages.
      atlas->m_sprites[name] = std::make_shared<Sprite>(Sprite{name,
                                                               texture,
                                                               corner / pageSize,
                                                               (corner + size) / pageSize,
                                                               size,
                                                               {border[0], border[1], border[2], border[3]},
                                                               line.HasWord("plain")});
    }
  }
  return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = m_sprites.find(name);
  return found == m_sprites.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : m_sprites) names.push_back(name);
  return names;
}

void FieldCodec<SpritePtr>::Read(std::string_view text, SpritePtr& value, const FieldContext& context) {
  if (text.empty()) return value.reset();
  // Splits at the first slash, so any further slash belongs to the sprite's name.
  const size_t slash = text.find('/');
  if (slash == text.npos) throw ValueError(text, "of the form atlas/sprite");
  value = context.assets.Require<SpriteAtlas>(text.substr(0, slash))->GetSprite(text.substr(slash + 1));
  // By now the old value is already gone, and the field is null when this throws.
  if (!value) throw ValueError(text, "a sprite of that atlas");
}

}  // namespace emberwick::engine

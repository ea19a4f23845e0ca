// The sprites of one folder of content/pictures, packed onto shared textures.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprites/sprite.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {

class SpriteAtlas {
 public:
  static constexpr std::string_view kKind = "atlas";
  static AssetPtr<SpriteAtlas> Decode(AssetFile& file);

  // Null when the atlas has no such sprite.
  SpritePtr GetSprite(std::string_view name) const;
  std::vector<std::string> SpriteNames() const;
  const std::vector<TexturePtr>& Pages() const { return m_pages; }

 private:
  std::vector<TexturePtr> m_pages;
  std::map<std::string, SpritePtr, std::less<>> m_sprites;
};

// In a template a sprite is "atlas/name".
template <>
struct FieldCodec<SpritePtr> {
  static void Read(std::string_view text, SpritePtr& value, const FieldContext& context);
  static void Copy(const SpritePtr& from, SpritePtr& to, const CloneMap&) { to = from; }
};

}  // namespace emberwick::engine

/*
 * Groups the sources under the pictures folder by the subfolder they lie in, and makes one atlas
 * of each group: a text listing of sprites and the PNG pages that they lie on. CompileAtlas looks
 * for the finished atlas in the build's cache first, so the sources' draw functions run only when
 * their inputs are new. Listing and pages travel through the cache as one string, which is taken
 * apart again to emit them as separate assets. HasSprite instead reads the compiled atlases
 * through the current world, so it needs them open there.
 */
#include "content/pictures/atlases.h"

#include <fmt/format.h>

#include <map>

#include "content/art/portraits.h"
#include "content/pictures/atlas_packer.h"
#include "content/pictures/svg_picture.h"
#include "engine/base/files.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

constexpr std::string_view kFolder = "pictures";
// Begins every cache key. Change it along with the drawing, packing or listing format, or
// unchanged sources will go on yielding their old bundles.
constexpr std::string_view kCacheVersion = "atlas 2";

// The cache holds one text for an atlas: its listing and then its pages, each after its length.
std::string Bundle(std::string_view piece) { return fmt::format("{} {}", piece.size(), piece); }

// Undoes a chain of Bundle calls: "3 abc2 de" gives "abc" and "de". Going by length lets a piece
// hold spaces or binary data. The pieces are views into `bytes`, which must outlive them.
std::vector<std::string_view> Unbundle(std::string_view bytes) {
  std::vector<std::string_view> pieces;
  while (!bytes.empty()) {
    const size_t space = bytes.find(' ');
    pieces.push_back(bytes.substr(space + 1, ParseValue<size_t>(bytes.substr(0, space))));
    bytes.remove_prefix(space + 1 + pieces.back().size());
  }
  return pieces;
}

std::string PageName(const std::string& atlas, size_t page) { return fmt::format("{}.{}.png", atlas, page); }

std::string EncodePng(const engine::Bitmap& bitmap) {
  const files::TemporaryFolder folder;
  const auto path = folder.Path() / "page.png";
  if (!engine::SavePng(bitmap, path)) throw std::runtime_error("cannot write " + path.string());
  return files::Read(path).value();
}

// Tries every source even after a failure, so that one build reports all the broken ones, and only
// then throws, before an incomplete atlas can be packed. Names must be unique across the whole
// atlas, since its listing tells sprites apart by name alone.
std::vector<Picture> DrawAll(ContentBuild& build, const std::vector<PictureSource>& sources) {
  std::vector<Picture> pictures;
  std::set<std::string> names;
  bool allDrawn = true;
  for (const PictureSource& source : sources) {
    allDrawn &= build.Attempt(source.path, [&] {
      for (Picture& picture : source.draw()) {
        if (!names.insert(picture.name).second) throw std::runtime_error("there is another sprite " + picture.name);
        pictures.push_back(std::move(picture));
      }
    });
  }
  if (!allDrawn) throw std::runtime_error("the atlas has broken pictures");
  return pictures;
}

// Lists each page followed by the sprites on it. The listing is bundled first because CompileAtlas
// takes piece 0 for it.
std::string MakeAtlas(const std::string& name, const std::vector<Picture>& pictures) {
  const PackedAtlas atlas = PackAtlas(pictures);
  std::string listing;
  std::string pages;
  for (int page = 0; page < std::ssize(atlas.pages); ++page) {
    const engine::Bitmap& pixels = atlas.pages[page];
    pages += Bundle(EncodePng(pixels));
    listing += fmt::format("\"{}\" size={},{}\n", PageName(name, page), pixels.width, pixels.height);
    for (size_t i = 0; i < pictures.size(); ++i) {
      if (atlas.places[i].page != page) continue;
      const auto& [sprite, bitmap, border] = pictures[i];
      // Opaque white throughout, as its edges are spread into its padding: it samples as exactly one wherever it is
      // drawn, so that its colour alone gives the same pixels.
      const bool plain = std::ranges::all_of(bitmap.pixels, [](uint8_t channel) { return channel == 255; });
      listing += fmt::format("  \"{}\"{} at={},{} size={},{} border={},{},{},{}\n", sprite, plain ? " plain" : "",
                             atlas.places[i].x, atlas.places[i].y, bitmap.width, bitmap.height, border.left,
                             border.bottom, border.right, border.top);
    }
  }
  return Bundle(listing) + pages;
}

void CompileAtlas(ContentBuild& build, const std::string& name, const std::vector<PictureSource>& sources) {
  std::string inputs(kCacheVersion);
  // The lengths keep neighbouring texts apart in the key: "ab" and "c" give "2 ab1 c", while "a"
  // and "bc" give "1 a2 bc".
  for (const PictureSource& source : sources) inputs += Bundle(source.path.string()) + Bundle(source.inputs);
  const std::string bundle = build.Cached(inputs, [&] { return MakeAtlas(name, DrawAll(build, sources)); });

  const auto pieces = Unbundle(bundle);
  build.Emit(engine::SpriteAtlas::kKind, name, fmt::format("{}/{}.atlas", kFolder, name), pieces.at(0));
  // Page n is piece n + 1, after the listing.
  for (size_t page = 0; page + 1 < pieces.size(); ++page) {
    const std::string file = PageName(name, page);
    build.Emit("atlas-page", file, fmt::format("{}/{}", kFolder, file), pieces[page + 1]);
  }
}

// Folders within an atlas's folder are only for tidiness.
std::string AtlasOf(const Source& source) { return std::next(source.path.begin())->string(); }

}  // namespace

void CompileAtlases(ContentBuild& build) {
  std::map<std::string, std::vector<PictureSource>> atlases;
  for (const Source& svg : build.Sources(".svg", kFolder)) {
    // The function holds its own copy of the source, because it runs after this loop and its list
    // are gone.
    atlases[AtlasOf(svg)].push_back({svg.path, svg.text, [svg] { return DrawSvg(svg.Stem(), svg.text); }});
  }
  for (const Source& list : build.Sources(".portraits", kFolder)) {
    build.Attempt(list.path, [&] { atlases[AtlasOf(list)].push_back(ReadPortraits(build, list)); });
  }
  for (const auto& atlas : atlases) {
    build.Attempt(std::filesystem::path(kFolder) / atlas.first,
                  [&] { CompileAtlas(build, atlas.first, atlas.second); });
  }
}

// Splits at the first slash, so "ui/icon/star" means the sprite "icon/star" in the atlas "ui". Has
// comes before Require, so an unknown atlas gives false.
bool HasSprite(std::string_view reference) {
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  const size_t slash = reference.find('/');
  const std::string_view atlas = reference.substr(0, slash);
  return assets.Has<engine::SpriteAtlas>(atlas) &&
         assets.Require<engine::SpriteAtlas>(atlas)->GetSprite(reference.substr(slash + 1));
}

}  // namespace emberwick::content

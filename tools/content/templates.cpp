/*
 * Turns .node sources into expanded templates in two passes. Outlines are first parsed into one
 * library keyed by file stem, then each is expanded against it, so a template can refer to one
 * that is read later. The check step requires each template by that same stem.
 */
#include "content/templates.h"

#include <map>

#include "engine/scene/template.h"
#include "engine/scene/template_source.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

constexpr std::string_view kEnding = ".node";

}  // namespace

void CompileTemplates(ContentBuild& build) {
  struct Parsed {
    std::filesystem::path path;
    Outline outline;
  };
  std::map<std::string, Parsed, std::less<>> library;
  build.ForEach(kEnding, [&](const Source& source) {
    // When a stem repeats, try_emplace keeps the earlier entry, so the error can name the file
    // that took the address first.
    const auto [other, isNew] = library.try_emplace(source.Stem(), Parsed{source.path, Outline::Parse(source.text)});
    if (!isNew) throw std::runtime_error("it has the same address as " + other->second.path.string());
  });

  // Gives null for an unknown address. The pointers stay valid because the library no longer
  // changes once expansion starts.
  const engine::TemplateLookup lookup = [&](std::string_view address) {
    const auto found = library.find(address);
    return found == library.end() ? nullptr : &found->second.outline;
  };
  for (const auto& [address, parsed] : library) {
    build.Attempt(parsed.path, [&] {
      const std::string text = engine::WriteTemplate(engine::ExpandTemplate(parsed.outline, lookup));
      build.Emit(engine::Template::kKind, address, "templates/" + address + ".node", text);
    });
  }
}

void CheckTemplates(ContentBuild& build) {
  engine::AssetCatalogue& assets = engine::World::Current().Assets();
  build.ForEach(kEnding, [&](const Source& source) { assets.Require<engine::Template>(source.Stem()); });
}

}  // namespace emberwick::content

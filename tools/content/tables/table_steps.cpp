/*
 * Runs the table and text compilers as build steps, emits their bytes and turns findings into
 * build errors. Two further steps compare the names in the tables with what the build holds, so
 * the templates, sounds and other assets must be known to it by then. Both ask Missing, which
 * words the error by the kind of thing that was expected.
 */
#include "content/tables/table_steps.h"
#include "config/generated/heroes.h"
#include "config/generated/tables.h"

#include <fmt/core.h>

#include "content/pictures/atlases.h"
#include "content/tables/table_compiler.h"
#include "content/tables/text_compiler.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace emberwick::content {
namespace {

constexpr std::string_view kRowsEnding = ".rows";
constexpr std::string_view kTextEnding = ".text";

void Report(ContentBuild& build, const std::vector<Finding>& problems) {
  for (const Finding& problem : problems) build.Error(problem.path, problem.line, problem.text);
}

// What the name was expected to be, or nothing if it is there.
std::string_view Missing(const ContentBuild& build, const std::set<std::string>& textKeys, const NamedThing& thing) {
  // An empty answer means that the name is there or that its kind needs no check.
  switch (thing.kind) {
    case config::NameKind::Text: return textKeys.contains(thing.name) ? "" : "text";
    case config::NameKind::Template: return build.Has(engine::Template::kKind, thing.name) ? "" : "template";
    case config::NameKind::Sound: return build.Has(engine::AudioClip::kKind, thing.name) ? "" : "sound";
    case config::NameKind::Asset: return build.Index().KindsOf(thing.name).empty() ? "asset" : "";
    case config::NameKind::Sprite: return HasSprite(thing.name) ? "" : "sprite";
    case config::NameKind::Nothing: break;
  }
  return "";
}

}  // namespace

void CompileTableFiles(ContentBuild& build) {
  const CompiledTables compiled = CompileTables(build.Sources(kRowsEnding));
  Report(build, compiled.problems);
  // Rows that fail to read leave files empty. Findings of the later checks do not stop the emit:
  // the build gets both the errors and the bytes.
  for (const auto& [address, bytes] : compiled.files) {
    build.Emit(engine::TextAsset::kKind, address, "tables/" + address + ".bytes", bytes);
  }
}

void CompileTextFiles(ContentBuild& build) {
  const CompiledTexts compiled = CompileTexts(build.Sources(kTextEnding));
  Report(build, compiled.problems);
  build.Emit(engine::TextAsset::kKind, "LocalizationConfig", "text/LocalizationConfig.csv", compiled.csv);
}

void CheckNamesInTables(ContentBuild& build) {
  const std::set<std::string> textKeys = CompileTexts(build.Sources(kTextEnding)).keys;
  // Compiles afresh for the names alone; the findings are left to CompileTableFiles, which reports
  // them. named stays empty if the rows could not be read.
  for (const NamedThing& thing : CompileTables(build.Sources(kRowsEnding)).named) {
    const std::string_view missing = Missing(build, textKeys, thing);
    if (missing.empty()) continue;
    const Finding& place = thing.place;
    build.Error(place.path, place.line, fmt::format("{}there is no {} \"{}\"", place.text, missing, thing.name));
  }
}

void CheckHeroArt(ContentBuild& build) {
  config::Tables tables;
  // Reads the tables back from the output folder, so they must have been written there before this
  // step.
  tables.LoadFolder(build.OutputFolder() / "tables");
  for (const config::CfgHeroBase& hero : tables.TbHeroBase().DataList()) {
    const auto require = [&](config::NameKind kind, const std::string& name) {
      // No text keys are passed because only templates and sprites are asked for here; a Text name
      // would count as missing.
      const std::string_view missing = Missing(build, {}, {.kind = kind, .name = name});
      if (missing.empty()) return;
      // The loaded table knows no source lines, so the hero's Id marks the place.
      build.Error("tables/hero_base.rows", fmt::format("hero {}: there is no {} \"{}\"", hero.Id, missing, name));
    };
    // A hero with the model knight needs the templates knight_show and knight_2D.
    require(config::NameKind::Template, hero.ModelName + "_show");
    require(config::NameKind::Template, hero.ModelName + "_2D");
    require(config::NameKind::Sprite, "UIHeroHeadsmallAtlas/" + hero.HeadIcon + "_small");
  }
}

}  // namespace emberwick::content

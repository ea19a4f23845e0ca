#include "content/skills/skill_steps.h"

#include "combat/text/asset_readers.h"
#include "combat/text/skill_file.h"
#include "content/skills/skill_checker.h"

namespace emberwick::content {
namespace {

void Validate(const combat::AssetBlock& asset) {
  if (asset.Kind() == combat::SkillConfigObject::kKind) combat::ReadSkill(asset.block);
  if (asset.Kind() == combat::StatusConfigObject::kKind) combat::ReadStatus(asset.block);
  if (asset.Kind() == combat::ExecutionObject::kKind) combat::ReadExecution(asset.block);
}

// One mistake in a block is reported, and the file's other blocks are still looked at.
void ForEachAsset(ContentBuild& build, const std::function<void(const combat::AssetBlock&)>& work) {
  build.ForEach(".skill", [&](const Source& source) {
    int failedLine = 0;
    for (const combat::AssetBlock& asset : combat::SplitSkillFile(source.text)) {
      // The levels of a range share their lines, and would all repeat the first one's mistake.
      if (asset.block.line == failedLine) continue;
      if (!build.Attempt(source.path, [&] { work(asset); })) failedLine = asset.block.line;
    }
  });
}

}  // namespace

void CompileSkills(ContentBuild& build) {
  ForEachAsset(build, [&](const combat::AssetBlock& asset) {
    Validate(asset);
    if (build.Has(asset.Kind(), asset.address)) asset.block.Fail(asset.address + " is defined twice");
    build.Emit(asset.Kind(), asset.address, "skills/" + asset.address + "." + std::string(asset.Kind()),
               asset.ToText());
  });
}

void CheckSkills(ContentBuild& build) {
  const SkillChecker checker(build.Index());
  ForEachAsset(build, [&](const combat::AssetBlock& asset) {
    try {
      checker.Check(asset.Kind(), asset.address);
    } catch (const std::invalid_argument& mistake) {
      asset.block.Fail(asset.address + ": " + mistake.what());
    }
  });
}

}  // namespace emberwick::content

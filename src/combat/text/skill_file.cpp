/*
 * Cuts a skill file into asset blocks, one for each id that a skill or status block covers. Each
 * id gets its own copy of the block with the placeholders filled in, and only then is a nested
 * execution lifted out, so that its lines are filled in as well. A skill's execution lands in the
 * result just ahead of the skill. Executions at the top level are copied as they stand, without
 * placeholders being replaced.
 */
#include "combat/text/skill_file.h"

#include <algorithm>

#include "combat/formula/expression.h"
#include "combat/records/ability_records.h"
#include "config/shared_rules.h"

namespace emberwick::combat {
namespace {

// The last digit of a hero skill's id is its level, so a range covers the levels of one skill at most.
using config::kLevelsPerSkill;

void Substitute(Outline& line, const StatusParams& placeholders) {
  for (Outline::Token& token : line.tokens) token.value = ProcessReplaceKV(std::move(token.value), placeholders);
  for (Outline& child : line.children) Substitute(child, placeholders);
}

// Takes a copy, so every id of a range starts from the unfilled text. Relies on IdsOf having
// checked that a second token exists. Id 10013 gives level 3.
Outline ForId(Outline block, int32_t id) {
  block.tokens[1].value = std::to_string(id);
  Substitute(block, {{"{id}", std::to_string(id)},
                     {"{level}", std::to_string(id % kLevelsPerSkill)},
                     {"{attack}", std::string(kAttackParameter)},
                     {"{hpmax}", std::string(kHpMaxParameter)}});
  return block;
}

// "7", or "10011..10015".
std::vector<int32_t> IdsOf(const Outline& block) {
  const bool hasWord = block.tokens.size() > 1 && block.tokens[1].key.empty();
  const std::string_view word = hasWord ? block.Word(1) : "";
  const size_t dots = word.find("..");
  // Without dots the whole word is taken, and "7" becomes a range from 7 to 7.
  const auto first = ParseNumber<int32_t>(word.substr(0, dots));
  const auto last = dots == word.npos ? first : ParseNumber<int32_t>(word.substr(dots + 2));
  // The sign and the order are tested before the subtraction, which therefore cannot overflow.
  if (!first || !last || *first < 0 || *last < *first || *last - *first >= kLevelsPerSkill) {
    block.Fail("expected an id, or a range of up to ten such as 10011..10015");
  }
  std::vector<int32_t> ids;
  // Counts offsets instead of ids, so a range that ends at the largest int32_t still stops.
  for (int32_t offset = 0; offset <= *last - *first; ++offset) ids.push_back(*first + offset);
  return ids;
}

void AddSkill(std::vector<AssetBlock>& assets, Outline skill, int32_t id) {
  const auto isExecution = [](const Outline& line) { return line.Word(0) == "execution"; };
  const auto nested = std::find_if(skill.children.begin(), skill.children.end(), isExecution);
  if (nested != skill.children.end()) {
    // The address goes right behind the keyword, where ReadExecution expects the name: "execution
    // 2.5" becomes "execution", the address, then 2.5.
    nested->tokens.insert(nested->tokens.begin() + 1, Outline::Token{.value = ExecutionAddress(id)});
    assets.push_back({ExecutionAddress(id), std::move(*nested)});
    // Erased only after its content has moved to the new block. Just the first nested execution is
    // lifted.
    skill.children.erase(nested);
  } else if (skill.HasWord("passive")) {
    // Table rows name an execution for every skill, also for those that are never cast.
    assets.push_back(
        {ExecutionAddress(id), Outline::Parse("execution " + ExecutionAddress(id) + " 0").children.front()});
  }
  assets.push_back({SkillAddress(id), std::move(skill)});
}

}  // namespace

// The block is wrapped in an empty root, the shape that Outline::Parse returns.
std::string AssetBlock::ToText() const { return Outline{.children = {block}}.ToText(); }

std::vector<AssetBlock> SplitSkillFile(std::string_view text) {
  std::vector<AssetBlock> assets;
  for (const Outline& block : Outline::Parse(text).children) {
    const std::string_view kind = block.Word(0);
    if (kind == "execution") {
      assets.push_back({std::string(block.Word(1)), block});
    } else if (kind == "skill") {
      for (const int32_t id : IdsOf(block)) AddSkill(assets, ForId(block, id), id);
    } else if (kind == "status") {
      for (const int32_t id : IdsOf(block)) assets.push_back({StatusAddress(id), ForId(block, id)});
    } else {
      block.Fail("expected skill, status or execution");
    }
  }
  return assets;
}

}  // namespace emberwick::combat

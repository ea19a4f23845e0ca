// Splits a skill file into the assets that it defines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/outline.h"

namespace emberwick::combat {

struct AssetBlock {
  // "skill", "status" or "execution".
  std::string_view Kind() const { return block.Word(0); }
  // The compiled form, which parses back to the block.
  std::string ToText() const;

  std::string address;
  Outline block;  // Keeps the file's line numbers.
};

// Spells out id ranges and placeholders, and lifts each skill's execution into a block of its own.
// Throws ContentError.
std::vector<AssetBlock> SplitSkillFile(std::string_view text);

}  // namespace emberwick::combat

/*
 * Builds the one shared vocabulary at the first call, by passing an empty table through each
 * group's function, and hands out the same read-only object from then on.
 */
#include "drive/commands/vocabulary.h"

namespace emberwick::drive {

const Vocabulary& Vocabulary::Standard() {
  static const Vocabulary standard = [] {
    Vocabulary words;
    AddScriptCommands(words);
    AddAutopilotCommands(words);
    AddGrowthCommands(words);
    AddInputCommands(words);
    AddBattleCommands(words);
    AddRunCommands(words);
    AddSdkCommands(words);
    AddEnduranceCommands(words);
    AddRoleProbes(words);
    AddDemoCommands(words);
    return words;
  }();
  return standard;
}

}  // namespace emberwick::drive

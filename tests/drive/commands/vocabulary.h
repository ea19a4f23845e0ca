// The groups of commands and probes that journeys can use.
#pragma once

#include "drive/journey.h"
#include "localserver/role_preset.h"

namespace emberwick::drive {

// The condition that follows the command's name on a line.
std::function<bool()> ConditionOf(Journey& journey, const Outline& line);

void AddScriptCommands(Vocabulary& words);
void AddAutopilotCommands(Vocabulary& words);
void AddGrowthCommands(Vocabulary& words);
void AddInputCommands(Vocabulary& words);
void AddBattleCommands(Vocabulary& words);
void AddRunCommands(Vocabulary& words);
void AddSdkCommands(Vocabulary& words);
void AddEnduranceCommands(Vocabulary& words);
void AddRoleProbes(Vocabulary& words);
void AddDemoCommands(Vocabulary& words);

// The role of that name in roles.txt, with the line's own changes.
localserver::RolePreset NamedRole(std::string_view name, const Outline& changes);

}  // namespace emberwick::drive

// The features that the server answers, one file of rules each.
#pragma once

#include "localserver/rules/rule_book.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"

namespace emberwick::localserver {

using simserver::kInvalidRequest;
using simserver::SErrorCode;
using simserver::SRolePlayer;

void AddRoleRules(RuleBook& rules);
void AddHeroRules(RuleBook& rules);
void AddEquipmentRules(RuleBook& rules);
void AddItemRules(RuleBook& rules);
void AddLevelRules(RuleBook& rules);
void AddGuideRules(RuleBook& rules);
void AddChatCommands(RuleBook& rules);

// Everything that a client is told, unasked, as it enters the game.
void PushEntry(SRolePlayer& player);
void PushReachedChapters(SRolePlayer& player);

}  // namespace emberwick::localserver

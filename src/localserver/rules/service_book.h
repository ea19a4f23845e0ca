// What each service of the server declares in the one function that registers it: its rules, the live forms of what
// it pushes, what it tells a client that enters the game and its progress listeners. Its save sections register
// themselves, from the folder of the service's records.
#pragma once

#include <vector>

#include "localserver/live_messages.h"
#include "localserver/rules/rule_book.h"
#include "localserver/rules/sandbox_store.h"
#include "simserver/server_context.h"

namespace emberwick::localserver {

struct ServiceBook {
  using EntryStep = void (*)(simserver::SRolePlayer&);

  explicit ServiceBook(simserver::ServerContext& context)
      : progress(context.progress), keepsEnergy(context.keepsEnergy) {}

  // Tells a client, unasked, everything that it needs as it enters the game; then the store answers the orders that
  // an earlier run left open, whose grants the client can take in only once it holds the rest.
  void Enter(simserver::SRolePlayer& player) {
    for (const EntryStep step : entry) step(player);
    store.AnswerLeftOpen(player);
  }

  // Runs, in the order of the services, what each does before any rule of a role in the game.
  void BeforeRule(simserver::SRolePlayer& player) const {
    for (const EntryStep step : beforeRules) step(player);
  }

  RuleBook rules;
  LiveForms liveForms;
  std::vector<EntryStep> entry;  // In the order of the services.
  std::vector<EntryStep> beforeRules;
  simserver::ProgressFeed& progress;
  bool& keepsEnergy;
  // Where paid products place their orders, and what each kind does when its order is settled.
  SandboxStore store;
};

}  // namespace emberwick::localserver

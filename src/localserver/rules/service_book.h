// What each service of the server declares in the one function that registers it: the services that it follows, its
// rules, the live forms of what it pushes, what it tells a client that enters the game and its progress listeners.
// Its save sections register themselves, from the folder of the service's records.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "localserver/live_messages.h"
#include "localserver/rules/rule_book.h"
#include "localserver/rules/sandbox_store.h"
#include "simserver/server_context.h"

namespace emberwick::localserver {

struct ServiceBook;

// The one function of a service that registers all of it.
using AddService = void (*)(ServiceBook& services);

struct Service {
  std::string_view name;
  AddService add;
};

struct ServiceBook {
  using EntryStep = void (*)(simserver::SRolePlayer&);

  explicit ServiceBook(simserver::ServerContext& context)
      : progress(context.progress), keepsEnergy(context.keepsEnergy) {}

  // Adds the services in an order in which each follows those that it names in After, and otherwise keeps the order
  // given. That is the order in which their entry steps, their steps before a rule and their progress listeners run.
  // Throws std::logic_error for a service that follows one not given, or for services that wait for each other.
  void AddAll(std::span<const Service> services);
  // Where what a service tells or counts must follow what others do, its Add says so first, before it registers
  // anything. Outside AddAll, as when a test adds one service alone, it asks nothing.
  void After(std::initializer_list<AddService> earlier) const;
  // The names of the services that AddAll added, in the order in which it added them.
  const std::vector<std::string_view>& Order() const { return m_order; }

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

 private:
  // Adds the service unless it follows one that is not added yet.
  bool TryAdd(const Service& service);

  std::span<const Service> m_given;
  const Service* m_adding = nullptr;
  std::vector<AddService> m_added;
  std::vector<std::string_view> m_order;
};

}  // namespace emberwick::localserver

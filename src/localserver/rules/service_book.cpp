/*
 * Adds services so that each comes after those it names. AddAll keeps trying the waiting ones; a
 * service's add function calls After, which throws NotYet while a named service is still to come,
 * and TryAdd turns that into false for a later try.
 */
#include "localserver/rules/service_book.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace emberwick::localserver {
namespace {

// Thrown by After inside AddAll: the service is added later.
struct NotYet {};

}  // namespace

void ServiceBook::AddAll(std::span<const Service> services) {
  m_given = services;
  std::vector<const Service*> waiting;
  for (const Service& service : services) waiting.push_back(&service);
  while (!waiting.empty()) {
    // Each round starts again from the front. Given A, B, C where A follows C, the order becomes
    // B, C, A.
    const auto next = std::ranges::find_if(waiting, [this](const Service* service) { return TryAdd(*service); });
    // A whole round without a success means that no later round could succeed either.
    if (next == waiting.end()) {
      std::string names;
      for (const Service* service : waiting) names += (names.empty() ? "" : ", ") + std::string(service->name);
      throw std::logic_error("The services " + names + " wait for each other");
    }
    waiting.erase(next);
  }
  m_given = {};
}

void ServiceBook::After(std::initializer_list<AddService> earlier) const {
  if (!m_adding) return;
  for (const AddService service : earlier) {
    if (std::ranges::find(m_added, service) != m_added.end()) continue;
    // A service that was given may still come, so it is waited for; one that was not given ends
    // the start.
    if (std::ranges::find(m_given, service, &Service::add) == m_given.end()) {
      throw std::logic_error("The service " + std::string(m_adding->name) + " follows one that is not added");
    }
    throw NotYet();
  }
}

bool ServiceBook::TryAdd(const Service& service) {
  // An add function that stops at NotYet runs again later, so anything it had registered by then
  // would be registered twice.
  const size_t registered = rules.Count() + entry.size() + beforeRules.size();
  m_adding = &service;
  try {
    service.add(*this);
  } catch (const NotYet&) {
    m_adding = nullptr;
    if (rules.Count() + entry.size() + beforeRules.size() != registered) {
      throw std::logic_error("The service " + std::string(service.name) + " registers before it says what it follows");
    }
    return false;
  } catch (...) {
    m_adding = nullptr;
    throw;
  }
  m_adding = nullptr;
  m_added.push_back(service.add);
  m_order.push_back(service.name);
  return true;
}

}  // namespace emberwick::localserver

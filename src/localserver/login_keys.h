// The keys that carry a login from the account step to the realm, and from there to the gate.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/clock.h"
#include "simserver/account/account_mgr.h"

namespace emberwick::localserver {

// A key works once, and only for a minute.
class LoginKeys {
 public:
  explicit LoginKeys(const Clock& clock) : m_clock(clock) {}

  int64_t Issue(simserver::SAccountData& account) {
    ForgetExpired();
    const int64_t key = simserver::NewSecretKey();
    m_grants[key] = {&account, m_clock.RealTime() + kLifeSeconds};
    return key;
  }

  simserver::SAccountData* Redeem(int64_t key) {
    ForgetExpired();
    const auto grant = m_grants.extract(key);
    return grant ? grant.mapped().account : nullptr;
  }

 private:
  static constexpr double kLifeSeconds = 60;

  struct Grant {
    simserver::SAccountData* account;
    double expiry;
  };

  void ForgetExpired() {
    std::erase_if(m_grants, [now = m_clock.RealTime()](const auto& entry) { return entry.second.expiry < now; });
  }

  const Clock& m_clock;
  std::map<int64_t, Grant> m_grants;
};

}  // namespace emberwick::localserver

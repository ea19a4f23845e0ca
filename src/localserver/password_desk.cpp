#include "localserver/password_desk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/legacy/error_code.h"

namespace emberwick::localserver {
namespace {

using legacy::SErrorCode;

double WaitAfter(int failures) {
  if (failures < PasswordDesk::kFreeFailures) return 0;
  return std::min(std::ldexp(1.0, failures - PasswordDesk::kFreeFailures), PasswordDesk::kLongestWait);
}

}  // namespace

PasswordDesk::PasswordDesk(simserver::SAccountMgr& accounts, const Clock& clock, simserver::PasswordStrength strength)
    : m_accounts(accounts), m_clock(clock), m_strength(strength), m_thread([this] { Work(); }) {}

PasswordDesk::~PasswordDesk() { Stop(); }

void PasswordDesk::Stop() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_jobReady.notify_all();
  m_resultReady.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void PasswordDesk::Check(const std::string& name, const std::string& password, std::weak_ptr<void> caller, Done done) {
  if (const int32_t error = m_accounts.CheckForm(name, password)) return done(error, nullptr);
  m_names[name].waiting.push_back({password, std::move(caller), std::move(done)});
  // An answer can lead to the next attempt, which the Serve under way then starts.
  if (!m_isServing) Serve();
}

void PasswordDesk::Serve() {
  m_isServing = true;
  std::deque<std::function<void()>> results;
  {
    std::unique_lock lock(m_mutex);
    if (m_clock.IsStepped()) m_resultReady.wait(lock, [this] { return m_jobsUnderWay == 0 || m_stopping; });
    results.swap(m_results);
  }
  for (const std::function<void()>& result : results) result();

  const double now = m_clock.RealTime();
  for (auto entry = m_names.begin(); entry != m_names.end();) {
    Name& name = entry->second;
    // Those who went away are not worth a hash.
    std::erase_if(name.waiting, [](const Attempt& attempt) { return attempt.caller.expired(); });
    name.roundLeft = std::min(name.roundLeft, static_cast<int>(name.waiting.size()));
    if (!name.isBusy && !name.waiting.empty() && name.roundLeft == 0 && now >= name.notBefore) {
      name.roundLeft = std::min(static_cast<int>(name.waiting.size()), kMostPerRound);
    }
    if (!name.isBusy && !name.waiting.empty() && name.roundLeft > 0) Start(entry->first, name);
    const bool isForgotten = !name.isBusy && name.waiting.empty() && name.failures == 0;
    entry = isForgotten ? m_names.erase(entry) : std::next(entry);
  }
  m_isServing = false;
}

void PasswordDesk::Start(const std::string& name, Name& entry) {
  Attempt attempt = std::move(entry.waiting.front());
  entry.waiting.pop_front();
  --entry.roundLeft;
  simserver::SAccountData* account = nullptr;
  if (!console::Guard("finding an account", [&] { account = m_accounts.FindAccount(name); })) {
    return attempt.done(kFault, nullptr);
  }
  entry.isBusy = true;
  const simserver::PasswordStrength strength = m_strength;
  Queue(
      [this, name, attempt = std::move(attempt), stored = account ? account->Password : "", isNew = !account,
       strength]() mutable -> std::function<void()> {
        Result result{.name = name, .attempt = std::move(attempt), .isNew = isNew};
        try {
          if (isNew) {
            result.hash = simserver::HashPassword(result.attempt.password, strength);
          } else {
            result.matches = simserver::VerifyPassword(stored, result.attempt.password);
          }
        } catch (const std::exception& error) {
          result.failure = error.what();
        }
        return [this, result = std::move(result)]() mutable { Finish(std::move(result)); };
      },
      account != nullptr);
}

void PasswordDesk::Hash(std::string password, std::weak_ptr<void> caller,
                        std::function<void(const std::string&)> done) {
  Queue(
      [password = std::move(password), strength = m_strength, caller = std::move(caller),
       done = std::move(done)]() -> std::function<void()> {
        std::string hash, failure;
        try {
          hash = simserver::HashPassword(password, strength);
        } catch (const std::exception& error) {
          failure = error.what();
        }
        return [caller, done, hash = std::move(hash), failure = std::move(failure)] {
          if (!failure.empty()) console::Error("cannot hash a password: " + failure);
          if (!caller.expired()) done(hash);
        };
      },
      false);
}

void PasswordDesk::Verify(std::string stored, std::string password, std::weak_ptr<void> caller,
                          std::function<void(bool)> done) {
  Queue(
      [stored = std::move(stored), password = std::move(password), caller = std::move(caller),
       done = std::move(done)]() -> std::function<void()> {
        bool matches = false;
        std::string failure;
        try {
          matches = simserver::VerifyPassword(stored, password);
        } catch (const std::exception& error) {
          failure = error.what();
        }
        return [caller, done, matches, failure = std::move(failure)] {
          if (!failure.empty()) console::Error("cannot check a password: " + failure);
          if (!caller.expired()) done(matches);
        };
      },
      true);
}

void PasswordDesk::Queue(Job job, bool isUrgent) {
  {
    const std::lock_guard lock(m_mutex);
    (isUrgent ? m_urgentJobs : m_jobs).push_back(std::move(job));
    ++m_jobsUnderWay;
  }
  m_jobReady.notify_one();
}

void PasswordDesk::Finish(Result result) {
  Name& entry = m_names[result.name];
  entry.isBusy = false;
  simserver::SAccountData* account = nullptr;
  bool isRight = result.matches;
  if (!result.failure.empty()) console::Error("cannot check a password: " + result.failure);
  const bool found = result.failure.empty() && console::Guard("finding an account", [&] {
                       account = m_accounts.FindAccount(result.name);
                       if (result.isNew && !account) {
                         account = &m_accounts.AddAccount(result.name, std::move(result.hash));
                         isRight = true;
                       } else if (result.isNew) {
                         // Made meanwhile by another way in.
                         isRight = simserver::VerifyPassword(account->Password, result.attempt.password);
                       }
                     });
  const Done& done = result.attempt.done;
  const bool isWaited = !result.attempt.caller.expired();
  if (!found) {
    if (isWaited) done(kFault, nullptr);
    return;
  }
  entry.failures = isRight ? 0 : entry.failures + 1;
  entry.notBefore = m_clock.RealTime() + WaitAfter(entry.failures);
  if (isWaited) done(isRight ? SErrorCode::Success : SErrorCode::PasswordInValid, isRight ? account : nullptr);
}

void PasswordDesk::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      m_jobReady.wait(lock, [this] { return m_stopping || !m_urgentJobs.empty() || !m_jobs.empty(); });
      if (m_stopping) return;
      std::deque<Job>& jobs = m_urgentJobs.empty() ? m_jobs : m_urgentJobs;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    std::function<void()> result = job();
    {
      const std::lock_guard lock(m_mutex);
      m_results.push_back(std::move(result));
      --m_jobsUnderWay;
    }
    m_resultReady.notify_all();
    if (m_wake) m_wake();
  }
}

}  // namespace emberwick::localserver

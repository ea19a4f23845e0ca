// Password checks, hashed on a thread of their own so that the server goes on serving the others meanwhile, and
// slowed down for an account name after repeated failures. Each name has at most one check on the thread's list, so
// that guesses at one name, or a crowd of new accounts, never keep the others' checks waiting for long; checks of
// existing accounts go before the hashes of new ones.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/clock.h"
#include "simserver/account/account_mgr.h"

namespace emberwick::localserver {

class PasswordDesk {
 public:
  // A legacy error code, and the account when it is 0. A damaged account file gives kFault, after a line in the log.
  using Done = std::function<void(int32_t error, simserver::SAccountData* account)>;
  static constexpr int32_t kFault = -1;

  // After this many failures in a row, the attempts for that name wait 1 second, and each failure after it doubles the
  // wait, up to the longest. When the wait is over, the attempts that have come meanwhile are checked as one round, up
  // to kMostPerRound, and those that come during the round wait for the next. So someone who guesses at a name gets a
  // handful of answers every few seconds, and the name's owner is let in at the next round.
  static constexpr int kFreeFailures = 3;
  static constexpr double kLongestWait = 2;
  static constexpr int kMostPerRound = 8;

  PasswordDesk(simserver::SAccountMgr& accounts, const Clock& clock, simserver::PasswordStrength strength);
  ~PasswordDesk();

  // Called from the hashing thread when a result is ready; it should wake the loop, which then calls Serve.
  void SetWake(std::function<void()> wake) { m_wake = std::move(wake); }
  // Ends the hashing thread. Nothing is called afterwards.
  void Stop();

  // Attempts of one name are checked in turn. `done` is called inside a later Serve, unless `caller` has expired.
  void Check(const std::string& name, const std::string& password, std::weak_ptr<void> caller, Done done);
  // For the accounts that another desk of this server keeps: a new password's hash (empty when hashing failed, after a
  // line in the log), or whether a password matches its stored hash. `done` is called inside a later Serve, unless
  // `caller` has expired.
  void Hash(std::string password, std::weak_ptr<void> caller, std::function<void(const std::string& hash)> done);
  void Verify(std::string stored, std::string password, std::weak_ptr<void> caller,
              std::function<void(bool matches)> done);
  // Hands out the results that are ready, and starts the checks whose time has come. On a stepped clock, as in tests,
  // it first waits for the checks under way, so that a run with the same input repeats exactly.
  void Serve();

 private:
  struct Attempt {
    std::string password;
    std::weak_ptr<void> caller;
    Done done;
  };
  struct Name {
    std::deque<Attempt> waiting;
    bool isBusy = false;
    int roundLeft = 0;  // Attempts of the round under way that may still be started.
    int failures = 0;
    double notBefore = 0;
  };
  // What the hashing thread found: a new hash, or whether the password matched the stored one.
  struct Result {
    std::string name;
    Attempt attempt;
    bool isNew = false;
    bool matches = false;
    std::string hash;
    std::string failure;  // Why hashing failed, when it did.
  };

  // What the hashing thread runs: it gives what the loop then does with the outcome.
  using Job = std::function<std::function<void()>()>;

  void Start(const std::string& name, Name& entry);
  void Finish(Result result);
  // A check of an existing account's password is urgent; a new hash is not.
  void Queue(Job job, bool isUrgent);
  void Work();

  simserver::SAccountMgr& m_accounts;
  const Clock& m_clock;
  simserver::PasswordStrength m_strength;
  std::map<std::string, Name> m_names;
  std::function<void()> m_wake;
  bool m_isServing = false;

  std::mutex m_mutex;
  std::condition_variable m_jobReady;
  std::condition_variable m_resultReady;
  int m_jobsUnderWay = 0;
  std::deque<Job> m_urgentJobs;
  std::deque<Job> m_jobs;
  std::deque<std::function<void()>> m_results;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace emberwick::localserver

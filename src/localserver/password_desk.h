// Password checks, hashed on a thread of their own so that the server goes on serving the others meanwhile, and
// slowed down for an account name after repeated failures. Each name has at most one check on the thread's list, so
// that guesses at one name, or a crowd of new accounts, never keep the others' checks waiting for long. The thread
// takes the work of each source in turn, and of one source the checks of existing accounts before the hashes of new
// ones. The web port's accounts go through the same rounds as the game's, each under a name of its own desk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/clock.h"
#include "simserver/account/account_mgr.h"

namespace emberwick::localserver {

// Who waits for a check: what tells that it has gone, and the address that it came from.
struct Caller {
  std::weak_ptr<void> presence;
  std::string source;
};

class PasswordDesk {
 public:
  // A legacy error code, and the account when it is 0. A damaged account file gives kFault, after a line in the log.
  using Done = std::function<void(int32_t error, simserver::SAccountData* account)>;
  static constexpr int32_t kFault = -1;

  // After this many failures in a row for a name from one source, the attempts for that name from there wait 1
  // second, and each failure after it doubles the wait, up to the longest. When the wait is over, the attempts that
  // have come meanwhile are checked as one round, up to kMostPerRound, and those that come during the round wait for
  // the next. So someone who guesses at a name gets a handful of answers every few seconds, and the name's owner, from
  // elsewhere, is let in at once, or at the next round from the same place.
  static constexpr int kFreeFailures = 3;
  static constexpr double kLongestWait = 2;
  static constexpr int kMostPerRound = 16;

  PasswordDesk(simserver::SAccountMgr& accounts, const Clock& clock, simserver::PasswordStrength strength);
  ~PasswordDesk();

  // Called from the hashing thread when a result is ready; it should wake the loop, which then calls Serve.
  void SetWake(std::function<void()> wake) { m_wake = std::move(wake); }
  // Ends the hashing thread. Nothing is called afterwards.
  void Stop();

  // Attempts of one name are checked in turn. `done` is called inside a later Serve, unless the caller has gone, and
  // then no hash is worked out for it.
  void Check(const std::string& name, const std::string& password, Caller caller, Done done);
  // For the accounts that another desk of this server keeps, in the rounds of `name`, which that desk makes its own
  // (its path and the user's name): a new password's hash (empty when hashing failed, after a line in the log), or
  // whether a password matches its stored hash. `done` is called inside a later Serve, unless the caller has gone.
  void Hash(const std::string& name, std::string password, Caller caller,
            std::function<void(const std::string& hash)> done);
  void Verify(const std::string& name, std::string stored, std::string password, Caller caller,
              std::function<void(bool matches)> done);
  // Hands out the results that are ready, and starts the checks whose time has come. On a stepped clock, as in tests,
  // it first waits for the checks under way, so that a run with the same input repeats exactly.
  void Serve();

 private:
  // What the hashing thread found: a new hash, or whether the password matched the stored one. Nothing is worked out
  // for a caller that has gone by the time the thread comes to it.
  struct Outcome {
    bool isDropped = false;
    bool matches = false;
    std::string hash;
    std::string failure;  // Why hashing failed, when it did.
  };
  struct Attempt {
    std::string password;
    Caller caller;
    // The hash to check the password against. Without one, the game account of that name holds it, or a new one is
    // made.
    std::optional<std::string> stored;
    bool isNew = false;
    // Tells the caller inside Serve, and gives whether the password was right: nothing after a fault.
    std::function<std::optional<bool>(Attempt&, Outcome&)> finish;
  };
  // How the attempts from one source fare.
  struct Track {
    int roundLeft = 0;  // Attempts of the round under way that may still be started.
    int failures = 0;
    double notBefore = 0;
  };
  struct Name {
    std::deque<Attempt> waiting;
    bool isBusy = false;
    std::map<std::string, Track> tracks;  // by source
    std::string lastSource;
  };

  // What the hashing thread runs: it gives what the loop then does with the outcome.
  using Job = std::function<std::function<void()>()>;
  // The jobs of each source in turn, and of one source the urgent ones first.
  struct Line {
    struct Jobs {
      std::deque<Job> urgent;
      std::deque<Job> others;
    };
    std::map<std::string, Jobs> bySource;
    std::deque<std::string> turns;
    bool IsEmpty() const { return turns.empty(); }
    void Push(const std::string& source, Job job, bool isUrgent);
    Job Pop();
  };

  void Enqueue(const std::string& name, Attempt attempt);
  // The next attempt of the name that may start now: from a source whose round is open, another than the last one
  // when there is a choice.
  std::optional<size_t> NextOf(Name& name, double now);
  void Start(const std::string& name, Name& entry, size_t index);
  void Finish(const std::string& name, Attempt attempt, Outcome outcome);
  // A check of an existing account's password is urgent; a new hash is not.
  void Queue(const std::string& source, Job job, bool isUrgent);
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
  Line m_jobs;
  std::deque<std::function<void()>> m_results;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace emberwick::localserver

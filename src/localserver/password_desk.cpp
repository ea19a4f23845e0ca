/*
 * Passes each password attempt from the loop to the hashing thread and back. Attempts wait under
 * their name until Serve lets one start; Start turns it into a job, Work runs the job, and the
 * closure it returns is run by a later Serve, where Finish tells the caller and counts failures.
 * The names and the accounts are touched on the loop's side only, so the mutex guards just the job
 * line, the results, the count of jobs under way and the stop flag. A name has one job out at a
 * time, which keeps its failure count in step with its answers.
 */
#include "localserver/password_desk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/legacy/error_code.h"
#include "simserver/account/secrets.h"

namespace emberwick::localserver {
namespace {

using legacy::SErrorCode;

// Counted in seconds: 2 failures give 0, 3 give 2^0 = 1, 4 give 2^1 = 2, and 5 would give 4 but
// are held to kLongestWait, 2.
double WaitAfter(int failures) {
  if (failures < PasswordDesk::kFreeFailures) return 0;
  return std::min(std::ldexp(1.0, failures - PasswordDesk::kFreeFailures), PasswordDesk::kLongestWait);
}

}  // namespace

void PasswordDesk::Line::Push(const std::string& source, Job job, bool isUrgent) {
  Jobs& jobs = bySource[source];
  // A source stands in `turns` exactly once while it has jobs. The test must come before the push,
  // or a new source would never be enlisted.
  if (jobs.urgent.empty() && jobs.others.empty()) turns.push_back(source);
  (isUrgent ? jobs.urgent : jobs.others).push_back(std::move(job));
}

// Needs a line that is not empty. A source with work left goes to the back: with two jobs from A
// and then one from B, the order is A, B, A.
PasswordDesk::Job PasswordDesk::Line::Pop() {
  const std::string source = std::move(turns.front());
  turns.pop_front();
  const auto jobs = bySource.find(source);
  std::deque<Job>& first = jobs->second.urgent.empty() ? jobs->second.others : jobs->second.urgent;
  Job job = std::move(first.front());
  first.pop_front();
  if (jobs->second.urgent.empty() && jobs->second.others.empty()) {
    bySource.erase(jobs);
  } else {
    turns.push_back(source);
  }
  return job;
}

// m_thread is the last member, so the mutex, the conditions and the line exist before Work starts
// to use them.
PasswordDesk::PasswordDesk(simserver::SAccountMgr& accounts, const Clock& clock, simserver::PasswordStrength strength)
    : m_accounts(accounts), m_clock(clock), m_strength(strength), m_thread([this] { Work(); }) {}

PasswordDesk::~PasswordDesk() { Stop(); }

// A job under way is finished and waited for, while those still in line are dropped. A second call
// does no harm, which the destructor relies on after an earlier Stop.
void PasswordDesk::Stop() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_jobReady.notify_all();
  m_resultReady.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void PasswordDesk::Check(const std::string& name, const std::string& password, Caller caller, Done done) {
  // A malformed name or password is answered on the spot, with no hash and no mark against its
  // source.
  if (const int32_t error = m_accounts.CheckForm(name, password)) return done(error, nullptr);
  const auto finish = [this, name, done = std::move(done)](Attempt& attempt, Outcome& outcome) -> std::optional<bool> {
    if (!outcome.failure.empty()) console::Error("cannot check a password: " + outcome.failure);
    simserver::SAccountData* account = nullptr;
    bool isRight = outcome.matches;
    const bool found = outcome.failure.empty() && console::Guard("finding an account", [&] {
                         // Looked up again because Start ran before the hashing: the new hash
                         // becomes an account only if there is still none.
                         account = m_accounts.FindAccount(name);
                         if (attempt.isNew && !account) {
                           account = &m_accounts.AddAccount(name, std::move(outcome.hash));
                           isRight = true;
                         } else if (attempt.isNew) {
                           // Made meanwhile by another way in.
                           isRight = simserver::VerifyPassword(account->Password, attempt.password);
                         }
                       });
    if (!found) {
      done(kFault, nullptr);
      // Giving nothing makes Finish leave the failures and the wait as they were, so a fault on
      // the server's side does not slow the caller down.
      return std::nullopt;
    }
    done(isRight ? SErrorCode::Success : SErrorCode::PasswordInValid, isRight ? account : nullptr);
    return isRight;
  };
  Enqueue(name, {.password = password, .caller = std::move(caller), .finish = finish});
}

void PasswordDesk::Hash(const std::string& name, std::string password, Caller caller,
                        std::function<void(const std::string&)> done) {
  const auto finish = [done = std::move(done)](Attempt&, Outcome& outcome) -> std::optional<bool> {
    if (!outcome.failure.empty()) console::Error("cannot hash a password: " + outcome.failure);
    done(outcome.hash);
    return true;
  };
  // With isNew set here, Start skips the search for a game account, which would otherwise take
  // `name` for one of its own.
  Enqueue(name, {.password = std::move(password), .caller = std::move(caller), .isNew = true, .finish = finish});
}

void PasswordDesk::Verify(const std::string& name, std::string stored, std::string password, Caller caller,
                          std::function<void(bool)> done) {
  const auto finish = [done = std::move(done)](Attempt&, Outcome& outcome) -> std::optional<bool> {
    if (!outcome.failure.empty()) console::Error("cannot check a password: " + outcome.failure);
    done(outcome.matches);
    return outcome.matches;
  };
  Enqueue(
      name,
      {.password = std::move(password), .caller = std::move(caller), .stored = std::move(stored), .finish = finish});
}

void PasswordDesk::Enqueue(const std::string& name, Attempt attempt) {
  m_names[name].waiting.push_back(std::move(attempt));
  // An answer can lead to the next attempt, which the Serve under way then starts.
  if (!m_isServing) Serve();
}

void PasswordDesk::Serve() {
  m_isServing = true;
  std::deque<std::function<void()>> results;
  {
    std::unique_lock lock(m_mutex);
    if (m_clock.IsStepped()) m_resultReady.wait(lock, [this] { return m_jobsUnderWay == 0 || m_stopping; });
    // The results are swapped out and run after the lock is released, because they call back into
    // code that may queue another job, and Queue takes the same mutex.
    results.swap(m_results);
  }
  // Results go first: Finish clears isBusy, so the name's next attempt can start in this same
  // pass.
  for (const std::function<void()>& result : results) result();

  const double now = m_clock.RealTime();
  for (auto entry = m_names.begin(); entry != m_names.end();) {
    Name& name = entry->second;
    // Those who went away are not worth a hash.
    std::erase_if(name.waiting, [](const Attempt& attempt) { return attempt.caller.presence.expired(); });
    if (!name.isBusy) {
      if (const auto next = NextOf(name, now)) Start(entry->first, name, *next);
    }
    if (!name.isBusy) {
      // Only tracks without failures are dropped. One with failures stays even when nobody waits,
      // or a source could shed its delay by going away and coming back.
      std::erase_if(name.tracks, [&](const auto& track) {
        return track.second.failures == 0 && std::ranges::none_of(name.waiting, [&](const Attempt& attempt) {
                 return attempt.caller.source == track.first;
               });
      });
    }
    const bool isForgotten = !name.isBusy && name.waiting.empty() && name.tracks.empty();
    entry = isForgotten ? m_names.erase(entry) : std::next(entry);
  }
  m_isServing = false;
}

std::optional<size_t> PasswordDesk::NextOf(Name& name, double now) {
  std::map<std::string, int> waitingFrom;
  for (const Attempt& attempt : name.waiting) ++waitingFrom[attempt.caller.source];
  for (auto& [source, track] : name.tracks) {
    const auto waiting = waitingFrom.find(source);
    // Attempts whose callers left are no longer waiting, so the round shrinks to those that
    // remain; otherwise it could never be used up and would stay open past the delay.
    track.roundLeft = std::min(track.roundLeft, waiting == waitingFrom.end() ? 0 : waiting->second);
  }
  for (const auto& [source, count] : waitingFrom) {
    Track& track = name.tracks[source];
    // The delay is checked only when a round opens, so failures inside a round do not cut it
    // short. With 20 attempts waiting, 16 may start now, and the other 4 need a new round.
    if (track.roundLeft == 0 && now >= track.notBefore) track.roundLeft = std::min(count, kMostPerRound);
  }
  std::optional<size_t> next;
  for (size_t index = 0; index < name.waiting.size(); ++index) {
    const std::string& source = name.waiting[index].caller.source;
    if (name.tracks[source].roundLeft == 0) continue;
    // Remembers the oldest attempt that may start, in case no other source has one. With A, A, B
    // waiting and A served last, B at index 2 goes; if B's round is shut, index 0 does.
    if (!next) next = index;
    if (source != name.lastSource) return index;
  }
  return next;
}

void PasswordDesk::Start(const std::string& name, Name& entry, size_t index) {
  Attempt attempt = std::move(entry.waiting[index]);
  entry.waiting.erase(entry.waiting.begin() + static_cast<std::ptrdiff_t>(index));
  --entry.tracks[attempt.caller.source].roundLeft;
  entry.lastSource = attempt.caller.source;
  if (!attempt.stored && !attempt.isNew) {
    // A game account's: its stored hash, or a new one.
    simserver::SAccountData* account = nullptr;
    if (!console::Guard("finding an account", [&] { account = m_accounts.FindAccount(name); })) {
      Outcome outcome{.failure = "the account cannot be read"};
      // Answered without a job: isBusy was not set yet, and the failure count stays as it is.
      attempt.finish(attempt, outcome);
      return;
    }
    if (account) {
      attempt.stored = account->Password;
    } else {
      attempt.isNew = true;
    }
  }
  entry.isBusy = true;
  // Copied out, like isUrgent, because the attempt is moved into the job below.
  const std::string source = attempt.caller.source;
  const bool isUrgent = !attempt.isNew;
  // The job owns copies of what it hashes and leaves the names and accounts alone; the closure it
  // returns is what goes back to them, on the loop.
  Queue(
      source,
      [this, name, attempt = std::move(attempt), strength = m_strength]() mutable -> std::function<void()> {
        Outcome outcome;
        try {
          if (attempt.caller.presence.expired()) {
            // Its connection has gone while it waited for the thread.
            outcome.isDropped = true;
          } else if (attempt.isNew) {
            outcome.hash = simserver::HashPassword(attempt.password, strength);
          } else {
            outcome.matches = simserver::VerifyPassword(*attempt.stored, attempt.password);
          }
        } catch (const std::exception& error) {
          // An exception that left the thread would end the program, so it travels back as text.
          outcome.failure = error.what();
        }
        return [this, name, attempt = std::move(attempt), outcome = std::move(outcome)]() mutable {
          Finish(name, std::move(attempt), std::move(outcome));
        };
      },
      isUrgent);
}

void PasswordDesk::Queue(const std::string& source, Job job, bool isUrgent) {
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.Push(source, std::move(job), isUrgent);
    ++m_jobsUnderWay;
  }
  m_jobReady.notify_one();
}

void PasswordDesk::Finish(const std::string& name, Attempt attempt, Outcome outcome) {
  // Cleared before the early returns, since a name left busy would never start another attempt.
  m_names[name].isBusy = false;
  if (outcome.isDropped || attempt.caller.presence.expired()) return;
  const std::optional<bool> isRight = attempt.finish(attempt, outcome);
  if (!isRight) return;
  // The answer may have added attempts of the name, never removed it.
  Track& track = m_names[name].tracks[attempt.caller.source];
  // A third wrong password in a row makes this 3 and sets notBefore 1 second ahead; a right one
  // brings both back to no delay.
  track.failures = *isRight ? 0 : track.failures + 1;
  track.notBefore = m_clock.RealTime() + WaitAfter(track.failures);
}

void PasswordDesk::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      m_jobReady.wait(lock, [this] { return m_stopping || !m_jobs.IsEmpty(); });
      if (m_stopping) return;
      job = m_jobs.Pop();
    }
    // Runs without the lock, so the loop can queue jobs and collect results during a slow hash.
    std::function<void()> result = job();
    {
      const std::lock_guard lock(m_mutex);
      m_results.push_back(std::move(result));
      // Lowered under the same lock that adds the result, so a Serve that waits for 0 finds all
      // the results in place.
      --m_jobsUnderWay;
    }
    m_resultReady.notify_all();
    if (m_wake) m_wake();
  }
}

}  // namespace emberwick::localserver

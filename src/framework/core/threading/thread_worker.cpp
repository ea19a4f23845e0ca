/*
 * Repeats a worker's Work on the thread that calls Run until Stop, and runs single callbacks on a
 * few threads that share one queue. Those threads sleep in Next until a job or a stop request
 * arrives.
 */
#include "framework/core/threading/thread_worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/console.h"

namespace emberwick::framework {
namespace {

constexpr std::chrono::milliseconds kWorkerSleep{30};
constexpr int kSharedThreads = 4;

class SharedThreads {
 public:
  SharedThreads() {
    for (int i = 0; i < kSharedThreads; ++i) m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
  }

  void Add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_jobAdded.notify_one();
  }

 private:
  void Serve(const std::stop_token& stop) {
    while (const auto job = Next(stop)) console::Guard("pooled work", job);
  }

  std::function<void()> Next(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // False only when a stop is requested and the queue is empty, so jobs already queued still
    // run. The null returned then ends the loop in Serve.
    if (!m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); })) return nullptr;
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
  }

  std::mutex m_mutex;
  std::condition_variable_any m_jobAdded;
  std::deque<std::function<void()>> m_jobs;
  std::vector<std::jthread> m_threads;  // Last, so that they are joined before the rest goes.
};

}  // namespace

void IThreadWorkerBase::Run() {
  do {
    Work();
    std::this_thread::sleep_for(kWorkerSleep);
  } while (!m_shouldStop);
}

// The flag goes up before UnInit releases Work; the other way round, Run could enter Work again
// and wait anew.
void IThreadWorkerBase::Stop() {
  m_shouldStop = true;
  UnInit();
}

void ThreadWorkPool::AddWork(std::function<void()> callback) {
  static SharedThreads threads;
  // An empty function would look like the end to Serve and finish its thread.
  if (callback) threads.Add(std::move(callback));
}

void ThreadWorkPool::AddWork(std::function<void(const std::any&)> callback, std::any o) {
  AddWork([callback = std::move(callback), o = std::move(o)] { callback(o); });
}

}  // namespace emberwick::framework

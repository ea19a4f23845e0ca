// Work on other threads. Handles, delegates, singletons and KLog belong to the main thread and stay there.
#pragma once

#include <any>
#include <atomic>
#include <concepts>
#include <functional>
#include <thread>

namespace emberwick::framework {

class IThreadWorkerBase {
 public:
  virtual ~IThreadWorkerBase() = default;

  virtual void Init() = 0;
  virtual void Work() = 0;
  // Closes whatever Work waits on. It is called from another thread, and may be called twice.
  virtual void UnInit() = 0;

  // Forgets an earlier Stop. This is not left to the new thread, which could overwrite a Stop that is meant for it.
  void Rearm() { m_shouldStop = false; }
  // The thread's body: Work and a short sleep, again and again until Stop.
  void Run();
  void Stop();

 private:
  std::atomic<bool> m_shouldStop = false;
};

template <std::derived_from<IThreadWorkerBase> T>
class ThreadBase {
 public:
  ~ThreadBase() {
    if (m_thread.joinable()) Stop();
  }

  T& Worker() { return m_worker; }

  void Start() {
    if (m_thread.joinable()) return;
    m_worker.Init();
    m_worker.Rearm();
    m_thread = std::thread([this] { m_worker.Run(); });
  }
  // Returns once the thread has ended.
  void Stop() {
    m_worker.Stop();
    if (m_thread.joinable()) m_thread.join();
  }
  void Over() {
    Stop();
    m_worker.UnInit();
  }

 private:
  T m_worker;
  std::thread m_thread;
};

// A few shared threads, started on first use. A callback that throws is logged.
struct ThreadWorkPool {
  static void AddWork(std::function<void()> callback);
  static void AddWork(std::function<void(const std::any&)> callback, std::any o);
};

}  // namespace emberwick::framework

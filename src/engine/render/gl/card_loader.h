// A thread with a context of its own that shares the window's objects, for work on the card that must not hold up a
// frame. The software renderer clears a large picture's storage and copies its rows on the thread that asks for them,
// which for a full atlas takes longer than a frame has.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace emberwick::engine {

class CardLoader {
 public:
  using Work = std::function<void()>;

  // `enter` makes the second context current on the loading thread and says whether it could; `leave` lets it go.
  // Check Ready() before posting.
  CardLoader(std::function<bool()> enter, std::function<void()> leave);
  // Finishes the work under way; what has not started yet is dropped here, on the caller's thread.
  ~CardLoader();
  CardLoader(const CardLoader&) = delete;
  CardLoader& operator=(const CardLoader&) = delete;

  // The window's loader, which it opens when first asked for, as it costs the start a few milliseconds; null when there
  // is none to be had, and a frame has to do such work itself.
  static CardLoader* Current();
  // The loader if it is open; none before it is first asked for.
  static CardLoader* IfOpen();
  // Whether Current() gives a loader, or may once it is asked for.
  static bool MayOpen();
  // Set by the window: what opens its loader, once, with the window's context current; or nothing.
  static void SetOpener(std::function<CardLoader*()> open);

  bool Ready() const { return m_ready; }
  // Runs `work` on the loading thread, after what was posted before it. The work waits for the card to finish what it
  // asked of it before it tells the frame loop, since another context sees the objects only once they are complete.
  void Post(Work work);

 private:
  void Run(const std::function<bool()>& enter, const std::function<void()>& leave);

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Work> m_work;
  bool m_started = false;
  bool m_ready = false;
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace emberwick::engine

/*
 * Runs posted work in order on one thread, with the queue and the stop flag guarded by a mutex.
 * The constructor waits until that thread has tried to enter its context, so readiness is settled
 * when it returns. The current loader and its opener are plain globals without a lock.
 */
#include "engine/render/gl/card_loader.h"

#include <utility>

namespace emberwick::engine {
namespace {

CardLoader* current = nullptr;
std::function<CardLoader*()> opener;

}  // namespace

CardLoader::CardLoader(std::function<bool()> enter, std::function<void()> leave) {
  m_thread = std::thread([this, enter = std::move(enter), leave = std::move(leave)] { Run(enter, leave); });
  std::unique_lock lock(m_mutex);
  m_wake.wait(lock, [&] { return m_started; });
}

CardLoader::~CardLoader() {
  if (current == this) current = nullptr;
  {
    // Declared before the lock, so the dropped work is destroyed after the mutex is released.
    std::deque<Work> dropped;
    const std::scoped_lock lock(m_mutex);
    m_stopping = true;
    dropped.swap(m_work);
  }
  m_wake.notify_all();
  m_thread.join();
}

CardLoader* CardLoader::Current() {
  // The opener is emptied before it is called, so one that gives null is not tried again.
  if (!current && opener) current = std::exchange(opener, nullptr)();
  return current;
}

CardLoader* CardLoader::IfOpen() { return current; }

bool CardLoader::MayOpen() { return current || opener; }

void CardLoader::SetOpener(std::function<CardLoader*()> open) {
  current = nullptr;
  opener = std::move(open);
}

void CardLoader::Post(Work work) {
  {
    const std::scoped_lock lock(m_mutex);
    m_work.push_back(std::move(work));
  }
  m_wake.notify_one();
}

void CardLoader::Run(const std::function<bool()>& enter, const std::function<void()>& leave) {
  const bool entered = enter();
  {
    const std::scoped_lock lock(m_mutex);
    m_started = true;
    m_ready = entered;
  }
  m_wake.notify_all();
  if (!entered) return;
  for (;;) {
    Work work;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [&] { return m_stopping || !m_work.empty(); });
      if (m_stopping) break;
      work = std::move(m_work.front());
      m_work.pop_front();
    }
    // Run without the lock, so Post need not wait for it.
    work();
  }
  leave();
}

}  // namespace emberwick::engine

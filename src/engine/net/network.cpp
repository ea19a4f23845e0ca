/*
 * Moves all pending HTTP requests on once a frame, between waking those who awaited the poll and
 * emitting Polled. A request stays in m_fetches from Fetch until its transfer completes or its
 * deadline passes.
 */
#include "engine/net/network.h"

#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace emberwick::engine {

Network::PendingFetch::PendingFetch(const HttpRequest& request) : transfer(request) {
  if (request.timeoutSeconds > 0) deadline = Clock::Main().RealTime() + request.timeoutSeconds;
}

Network& Network::Instance() { return World::Current().Service<Network>(); }

Network::Network() {
  World::Current().On(Phase::Network).Add({this, &Network::Poll});
  World::Current().On(Phase::Sending).Add({this, [this] { Sending.Emit(); }});
}

GameTask<HttpResponse> Network::Fetch(const HttpRequest& request) {
  return m_fetches.emplace_back(request).response.Task();
}

void Network::Poll() {
  // The list is emptied first, so that a NextPoll called meanwhile waits for the next frame's
  // Poll.
  for (const TaskSource<>& waiter : std::exchange(m_waiters, {})) waiter.SetResult();
  PollFetches();
  Polled.Emit();
}

void Network::PollFetches() {
  // A completion may start another request, which waits for the next frame.
  auto fetch = m_fetches.begin();
  for (size_t left = m_fetches.size(); left > 0; --left) {
    std::optional<HttpResponse> response = fetch->transfer.Poll();
    const bool overdue = fetch->deadline && Clock::Main().RealTime() >= *fetch->deadline;
    if (!response && !overdue) {
      ++fetch;
      continue;
    }
    // A response that arrives together with the deadline still counts. Appending to a std::list
    // leaves `fetch` valid, so it can be erased afterwards.
    fetch->response.SetResult(response ? *std::move(response) : HttpTransfer::TimedOut());
    fetch = m_fetches.erase(fetch);
  }
}

}  // namespace emberwick::engine

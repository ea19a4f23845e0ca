// The network phase of a frame: the one moment at which connections are polled and HTTP requests complete. What is
// sent during a frame leaves at its end.
#pragma once

#include <list>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "engine/net/http_transfer.h"

namespace emberwick::engine {

class Network : public Object {
 public:
  static Network& Instance();

  Network();

  // Never fails: trouble, a time-out on the main clock included, is in the response.
  GameTask<HttpResponse> Fetch(const HttpRequest& request);

  GameTask<> NextPoll() { return m_waiters.emplace_back().Task(); }

  // Whoever owns a connection polls it here.
  Signal<> Polled;
  // And writes here, at the end of the frame, what the frame gave it to send.
  Signal<> Sending;

 private:
  struct PendingFetch {
    explicit PendingFetch(const HttpRequest& request);

    HttpTransfer transfer;
    std::optional<double> deadline;
    TaskSource<HttpResponse> response;
  };

  void Poll();
  void PollFetches();

  std::list<PendingFetch> m_fetches;
  std::vector<TaskSource<>> m_waiters;
};

}  // namespace emberwick::engine

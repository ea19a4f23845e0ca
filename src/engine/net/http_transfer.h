// One HTTP exchange, moved on by polling. Game code awaits HttpClient instead.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace emberwick::engine {

struct HttpRequest {
  std::string url;
  std::optional<std::string> body = std::nullopt;  // makes it a POST, by default of a URL-encoded form
  std::vector<std::string> headers = {};           // "Name: value"
  float timeoutSeconds = 10;                       // 0 waits without end
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string contentEncoding;
  std::string error;  // empty on success; a status of 400 or more is an error too

  bool Succeeded() const { return error.empty(); }
};

class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();

  // The response once it is complete. Does not watch the time-out: that belongs to the caller's clock.
  std::optional<HttpResponse> Poll();

  // Holds the thread until the response is complete or the request's time-out has passed in real time. The wait hook
  // runs between polls, so that a server sharing this thread, as in tests, can answer meanwhile.
  HttpResponse Wait();
  static void SetWaitHook(std::function<void()> hook);

  static HttpResponse TimedOut();

  // Opens the web client on a thread of its own, so that the first exchange finds it open.
  static void OpenClientAhead();

 private:
  struct Exchange;
  std::unique_ptr<Exchange> m_exchange;
};

}  // namespace emberwick::engine

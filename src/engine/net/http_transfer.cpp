#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <chrono>

namespace emberwick::engine {
namespace {

constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr int kFirstErrorStatus = 400;
constexpr int kWaitSliceMilliseconds = 50;

// Taking fewer bytes than offered aborts the transfer.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

std::function<void()>& WaitHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void HttpTransfer::SetWaitHook(std::function<void()> hook) { WaitHook() = std::move(hook); }

struct HttpTransfer::Exchange {
  ~Exchange() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_header* encoding = nullptr;
    if (curl_easy_header(easy, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
      response.contentEncoding = encoding->value;
    }
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = "HTTP " + std::to_string(status);
    }
    finished = true;
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  std::chrono::duration<float> timeout{};
  HttpResponse response;
  bool finished = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : m_exchange(std::make_unique<Exchange>()) {
  Exchange& exchange = *m_exchange;
  exchange.timeout = std::chrono::duration<float>(request.timeoutSeconds);
  exchange.headers = curl_slist_append(nullptr, "Connection: close");
  for (const std::string& header : request.headers) {
    exchange.headers = curl_slist_append(exchange.headers, header.c_str());
  }

  CURL* easy = exchange.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A proxy from the player's environment could not reach the local server.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange.response.body);
  if (request.body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  curl_multi_add_handle(exchange.multi, easy);
}

HttpTransfer::~HttpTransfer() = default;

std::optional<HttpResponse> HttpTransfer::Poll() {
  int count = 0;
  curl_multi_perform(m_exchange->multi, &count);
  if (const CURLMsg* done = curl_multi_info_read(m_exchange->multi, &count)) m_exchange->Finish(done->data.result);
  if (!m_exchange->finished) return std::nullopt;
  return m_exchange->response;
}

HttpResponse HttpTransfer::Wait() {
  const auto start = std::chrono::steady_clock::now();
  const bool limited = m_exchange->timeout.count() > 0;
  while (true) {
    if (std::optional<HttpResponse> response = Poll()) return *std::move(response);
    if (limited && std::chrono::steady_clock::now() - start >= m_exchange->timeout) return TimedOut();
    if (const std::function<void()> hook = WaitHook()) {
      hook();
      curl_multi_poll(m_exchange->multi, nullptr, 0, 1, nullptr);
      continue;
    }
    curl_multi_poll(m_exchange->multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
  }
}

HttpResponse HttpTransfer::TimedOut() {
  HttpResponse response;
  response.error = "Request timeout";
  return response;
}

}  // namespace emberwick::engine

/*
 * Runs a single HTTP request on libcurl, whose functions are looked up at run time. The
 * constructor sets up an Exchange, with one easy handle on a multi handle of its own; Poll then
 * moves the transfer on without blocking, and Wait repeats Poll until there is an answer or the
 * time is up. Failures of the library, the connection and the server alike end up in the
 * response's error text. Where the library did not open, the exchange is finished from the start,
 * so that Poll and Wait return at once.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <chrono>
#include <future>

#include "engine/base/shared_library.h"

namespace emberwick::engine {
namespace {

// The web client, opened by the first exchange rather than with the program.
struct Curl : LibraryTable<Curl> {
  SharedLibrary library{"libcurl.so.4"};
  EMBERWICK_LIBRARY_FUNCTION(easyInit, curl_easy_init);
  EMBERWICK_LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
  EMBERWICK_LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
  EMBERWICK_LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
  EMBERWICK_LIBRARY_FUNCTION(easyHeader, curl_easy_header);
  EMBERWICK_LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
  EMBERWICK_LIBRARY_FUNCTION(multiInit, curl_multi_init);
  EMBERWICK_LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
  EMBERWICK_LIBRARY_FUNCTION(multiAdd, curl_multi_add_handle);
  EMBERWICK_LIBRARY_FUNCTION(multiRemove, curl_multi_remove_handle);
  EMBERWICK_LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
  EMBERWICK_LIBRARY_FUNCTION(multiPoll, curl_multi_poll);
  EMBERWICK_LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
  EMBERWICK_LIBRARY_FUNCTION(slistAppend, curl_slist_append);
  EMBERWICK_LIBRARY_FUNCTION(slistFreeAll, curl_slist_free_all);
};

constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr int kFirstErrorStatus = 400;
constexpr int kWaitSliceMilliseconds = 50;

// Taking fewer bytes than offered aborts the transfer.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // The limit of 16 MiB (16 << 20 = 16,777,216 bytes) holds for the body so far plus this piece.
  // Going over it makes libcurl end with a write error, which Finish turns into the error text.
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
    if (!curl.library.IsOpen()) return;
    // The easy handle leaves the multi handle before either is cleaned up. The header list goes
    // last, as libcurl does not copy it but reads it in place.
    curl.multiRemove(multi, easy);
    curl.easyCleanup(easy);
    curl.multiCleanup(multi);
    curl.slistFreeAll(headers);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_header* encoding = nullptr;
    // After redirects, -1 picks the header of the last response, not of one that redirected.
    if (curl.easyHeader(easy, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
      response.contentEncoding = encoding->value;
    }
    // A failed transfer outranks the status: a 200 whose body broke off still reports an error.
    if (result != CURLE_OK) {
      response.error = curl.easyStrerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = "HTTP " + std::to_string(status);
    }
    finished = true;
  }

  // Must stay ahead of easy and multi, whose initialisers read it: members are initialised in the
  // order of their declaration.
  const Curl& curl = Curl::Get();
  CURL* easy = curl.library.IsOpen() ? curl.easyInit() : nullptr;
  CURLM* multi = curl.library.IsOpen() ? curl.multiInit() : nullptr;
  curl_slist* headers = nullptr;
  std::chrono::duration<float> timeout{};
  HttpResponse response;
  bool finished = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : m_exchange(std::make_unique<Exchange>()) {
  Exchange& exchange = *m_exchange;
  exchange.timeout = std::chrono::duration<float>(request.timeoutSeconds);
  const Curl& curl = exchange.curl;
  if (!curl.library.IsOpen()) {
    exchange.response.error = curl.library.Error();
    exchange.finished = true;
    return;
  }
  exchange.headers = curl.slistAppend(nullptr, "Connection: close");
  for (const std::string& header : request.headers) {
    exchange.headers = curl.slistAppend(exchange.headers, header.c_str());
  }

  CURL* easy = exchange.easy;
  const auto set = curl.easySetopt;
  set(easy, CURLOPT_URL, request.url.c_str());
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set(easy, CURLOPT_MAXREDIRS, 5L);
  set(easy, CURLOPT_NOSIGNAL, 1L);
  // A proxy from the player's environment could not reach the local server.
  set(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  set(easy, CURLOPT_HTTPHEADER, exchange.headers);
  set(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  set(easy, CURLOPT_WRITEDATA, &exchange.response.body);
  // The size goes first, as COPYPOSTFIELDS copies that many bytes at once. The body may thus
  // contain zero bytes, and the request need not outlive the constructor.
  if (request.body) {
    set(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    set(easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  curl.multiAdd(exchange.multi, easy);
}

HttpTransfer::~HttpTransfer() = default;

std::optional<HttpResponse> HttpTransfer::Poll() {
  Exchange& exchange = *m_exchange;
  if (!exchange.finished) {
    int count = 0;
    exchange.curl.multiPerform(exchange.multi, &count);
    if (const CURLMsg* done = exchange.curl.multiInfoRead(exchange.multi, &count)) exchange.Finish(done->data.result);
  }
  if (!exchange.finished) return std::nullopt;
  return exchange.response;
}

HttpResponse HttpTransfer::Wait() {
  const auto start = std::chrono::steady_clock::now();
  const bool limited = m_exchange->timeout.count() > 0;
  while (true) {
    if (std::optional<HttpResponse> response = Poll()) return *std::move(response);
    if (limited && std::chrono::steady_clock::now() - start >= m_exchange->timeout) return TimedOut();
    // The hook is copied, so it may set another while it runs. With a hook the pause is at most 1
    // ms instead of 50, so that its turn comes again soon.
    if (const std::function<void()> hook = WaitHook()) {
      hook();
      m_exchange->curl.multiPoll(m_exchange->multi, nullptr, 0, 1, nullptr);
      continue;
    }
    m_exchange->curl.multiPoll(m_exchange->multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
  }
}

void HttpTransfer::OpenClientAhead() {
  // The static future starts the thread once, however often this is called; a temporary one would
  // block in its destructor until the library had opened.
  static const std::future<void> opening = std::async(std::launch::async, [] { Curl::Get(); });
}

HttpResponse HttpTransfer::TimedOut() {
  HttpResponse response;
  response.error = "Request timeout";
  return response;
}

}  // namespace emberwick::engine

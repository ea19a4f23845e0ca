// The one request routine of the publisher web API: a form post whose JSON reply is read into a record.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/task.h"
#include "engine/net/http_transfer.h"

namespace emberwick::platform::publisher {

using Form = std::vector<std::pair<std::string, std::string>>;
using Headers = std::map<std::string, std::string>;

// Each value percent-encoded once, so that "&" or "+" in it arrive as written.
std::string EncodeForm(const Form& form);
std::string PercentEncode(std::string_view text);

// A reply text fit for the log: the values of tokens, secrets, keys, signatures and identity numbers are hidden.
std::string MaskedReply(std::string_view text);

struct WebHelper {
  using Transport = std::function<GameTask<engine::HttpResponse>(engine::HttpRequest)>;

  // Tests hand in their own; an empty one restores the network's.
  static void SetTransport(Transport transport);

  // Nothing when the request failed or the reply could not be read; that is logged as "PostAsync 失败: ...". The reply
  // is logged masked, unless `logReply` is false (for the login replies, which carry the token).
  template <class Record>
  static GameTask<std::optional<Record>> PostAsync(std::string url, Form form, std::optional<Headers> headers,
                                                   bool logReply = true);

 private:
  static GameTask<std::optional<std::string>> PostText(std::string url, Form form, std::optional<Headers> headers,
                                                       bool logReply);
};

}  // namespace emberwick::platform::publisher

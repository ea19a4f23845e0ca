// The game's SDK back-end as the local server plays it: the channel's stand-in accounts, each a name with a password
// of its own, the two login verifications and the two order forms. An order form is taken only when its signature holds
// over its decoded values, its order id is new, and it names a pending order of its account's role at that order's own
// price and product; the sandbox store then answers that order as its mode says. No callback address of a form is ever
// fetched.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/clock.h"

namespace emberwick::localserver {

struct Caller;
struct GameHost;

// The two signing keys, which the clients' settings hold too. Without a key nothing it signs is taken.
struct SdkKeys {
  std::string orderKey;
  std::string loginVerifyKey;
};

// "3100_@7_@u1": the account name that an SDK login gives, the channel, its sub-channel and the SDK's user id.
bool IsSdkAccountName(std::string_view name);

// The parts of a channel account name: `<channel>_@<sub-channel>_@<user>`, the two numbers in decimal without leading
// zeros. Nothing for a name of another form.
struct ChannelAccountName {
  int64_t channel = 0;
  int64_t subChannel = 0;
  std::string_view user;
};
std::optional<ChannelAccountName> ParseChannelAccountName(std::string_view name);

// Splits "a=1&b=%20" into decoded fields. Nothing when a field repeats or an escape is broken.
std::optional<std::map<std::string, std::string>> DecodeForm(std::string_view form);

class SdkServices {
 public:
  static constexpr double kSessionSeconds = 7 * 24 * 3600;

  // The channel whose accounts this server stands in for: its accounts' names begin with it. The app's own activity,
  // which signs in at the same stand-in, names its accounts as channel 0 and sub-channel 0, where the publisher's
  // names ("0_@0_@p1") are the publisher's alone.
  static constexpr int64_t kChannelId = 3100;

  static constexpr std::string_view kSignInPath = "/channel/signin";
  static constexpr size_t kShortestPassword = 6;

  // The stand-in's accounts are kept in `usersFile`.
  SdkServices(GameHost& host, const Clock& clock, SdkKeys keys, std::filesystem::path usersFile);

  // The reply body to a request on one of these paths; nothing for another path. `query` and `body` are as sent.
  std::optional<std::string> Answer(std::string_view method, std::string_view path, std::string_view query,
                                    std::string_view body);
  // The channel's sign-in, `user=NAME&password=PASSWORD`: the first sign-in of a name makes its account with that
  // password, and each later one needs it. Its reply body goes to `respond` from a later Serve of the password desk,
  // never once `caller` has gone. Its password is checked in the rounds of its name.
  void SignIn(std::string_view body, const Caller& caller, std::function<void(const std::string&)> respond);

  // Whether the channel user signed in with this token, within the last seven days.
  bool HoldsToken(const std::string& userId, const std::string& token) const;
  // Whether the token opens a channel account name of this server's channel, or of the app's own activity: a name of
  // its own user, at the one channel and sub-channel that the token opens, the first that it was used with. Never a
  // publisher's name.
  bool OpensAccount(std::string_view accountName, const std::string& token);
  // A publisher account's order, once its form is taken, waits for the publisher's payment instead of settling at
  // once. This forgets such an order and tells whether it was waiting.
  bool TakeAwaitedPayment(int64_t orderId) { return m_awaitingPayment.erase(orderId) > 0; }
  // Puts back an order that TakeAwaitedPayment took, whose payment could not be kept.
  void AwaitPaymentAgain(int64_t orderId) { m_awaitingPayment.insert(orderId); }

 private:
  struct Session {
    std::string tokenHash;
    double expiry = 0;
    // The channel and sub-channel whose account name the token opens, once it has opened one.
    std::optional<std::pair<int64_t, int64_t>> opened;
  };

  std::string NewSession(const std::string& user);
  void Load();
  void Save() const;
  std::string ChannelLogin(const std::map<std::string, std::string>& query) const;
  std::string LoginVerify(std::string_view body) const;
  // `channelForm` picks the 17-field form of the channel service; else the 20-field one.
  std::string CreateOrder(const std::map<std::string, std::string>& form, bool channelForm);

  GameHost& m_host;
  const Clock& m_clock;
  SdkKeys m_keys;
  std::filesystem::path m_usersFile;
  std::map<std::string, std::string> m_passwordHashes;  // by user id, which is the name signed in with
  std::map<std::string, Session> m_sessions;            // by user id
  std::set<std::string> m_takenOrderIds;
  std::set<int64_t> m_awaitingPayment;
};

}  // namespace emberwick::localserver

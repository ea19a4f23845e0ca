// The publisher's game API as this server answers it under its HTTP port: accounts with hashed passwords, sign-in
// tokens, the outside sign-in, the game's config and products, feedback, real-name checks, and orders settled by the
// sandbox store. It also tells the account server whether an SDK login's token is good.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "simserver/account/secrets.h"

namespace emberwick::localserver {

struct Caller;
struct GameHost;

// The root under which the publisher's paths lie, and the path of the time service.
inline constexpr std::string_view kPublisherRoot = "/api/game";
inline constexpr std::string_view kTimePath = "/time";
// The account-name prefix under which the game's account server knows a publisher user (channel 0, sub-channel 0).
inline constexpr std::string_view kPublisherAccountPrefix = "0_@0_@";

struct HttpAnswer {
  std::string status = "200 OK";
  std::string body;
};

class PublisherDesk {
 public:
  static constexpr int64_t kTokenLifeSeconds = 7 * 24 * 3600;

  // The app id and secret, and the sign-in service's key, come from the same settings as the client's:
  // EMBERWICK_PUBLISHER_APP_ID, EMBERWICK_PUBLISHER_APP_SECRET and EMBERWICK_SIGNIN_KEY. Unset, nothing matches them.
  explicit PublisherDesk(GameHost& host);

  using Respond = std::function<void(const HttpAnswer&)>;

  // False for a path that is not the publisher's. `webRoot` is this server's own address, for the legal pages. The
  // answer goes to `respond` at once, or, where a password is hashed or checked, from a later Serve of the password
  // desk, in the rounds of the account's name, so that the loop goes on serving the others meanwhile; never once
  // `caller` has gone.
  bool Answer(std::string_view path, const std::map<std::string, std::string>& headers, std::string_view body,
              const std::string& webRoot, const Caller& caller, const Respond& respond);

  // Whether the token is the current one of the publisher user that the account name names.
  bool IsTokenOf(std::string_view accountName, std::string_view token) const;

 private:
  struct Feedback {
    std::string content, contact;
    int64_t time = 0;
  };
  struct User {
    std::string id;
    std::string name;
    std::string passwordHash;  // empty for those of the outside sign-in
    std::string tokenHash;
    int64_t tokenExpiry = 0;
    // What the real-name check keeps: the birth date as YYYYMMDD, and whether it passed.
    std::string birthDate;
    bool verified = false;
    std::vector<Feedback> feedback;
  };
  using Fields = std::map<std::string, std::string>;

  std::string Route(std::string_view path, const std::map<std::string, std::string>& headers, const Fields& form,
                    const std::string& webRoot);
  // A new user is kept with its first token, or not at all.
  std::string SignIn(User& user, bool isNew = false);
  void Register(const Fields& form, const Caller& caller, const Respond& respond);
  void Login(const Fields& form, const Caller& caller, const Respond& respond);
  std::string ThirdLogin(const Fields& form);
  std::string RealVerify(User& user, const Fields& form);
  std::string CreateOrder(User& user, const Fields& form);
  std::string ProductList() const;
  std::string Config(const std::string& webRoot) const;
  bool IsPlayDay() const;
  int Age(const User& user) const;

  User* ByToken(const std::map<std::string, std::string>& headers);
  User* ByName(std::string_view name);
  User* ById(std::string_view id);
  // Each user is kept in a file of its own and each of its feedbacks in another, so that a request writes what it
  // changes; the counters are kept apart. A folder of an earlier build, whose one file held all the users, is read
  // and split up.
  void Load();
  void LoadUser(const std::filesystem::path& file);
  void SaveCounters() const;
  void SaveUser(const User& user) const;
  void SaveFeedback(const User& user, size_t index) const;
  void ForgetUser(const User& user) const;
  std::filesystem::path UserFile(const User& user) const;
  // Runs the writing; false, after a line in the log, when it fails. The caller then undoes its change.
  static bool Keep(const std::function<void()>& write);

  GameHost& m_host;
  Clock& m_clock;
  std::filesystem::path m_file;
  std::filesystem::path m_folder;
  simserver::PasswordStrength m_strength;
  std::string m_appId;
  std::string m_appSecret;
  std::string m_signInKey;
  std::vector<User> m_users;
  int64_t m_nextUser = 1;
  int64_t m_nextOrder = 1;
};

// "a=1&b=x%26y" read back into its fields: each value decoded once, "+" as a space.
std::map<std::string, std::string> ReadForm(std::string_view body);
// A Chinese resident identity number's birth date (YYYYMMDD), when its form and check digit are right.
std::optional<std::string> BirthDateOfIdNumber(std::string_view idNo);

}  // namespace emberwick::localserver

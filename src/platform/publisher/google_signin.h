// Sign-in with an outside account for the Google Play channel: the platform's sign-in service, a stand-in for it, and
// the manager that trades the signed-in identity for a publisher login. Also the small scene helpers of the SDK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/task.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/lumi_records.h"
#include "platform/publisher/lumi_view.h"

namespace emberwick::platform::publisher {

struct SignInConfiguration {
  bool useGameSignIn = false;
  std::string webClientId;
  bool requestIdToken = false;
};

enum class SignInStatus { Succeeded, Cancelled, Failed };

struct SignInResult {
  SignInStatus status = SignInStatus::Failed;
  std::string userId;
  std::string displayName;
  std::string idToken;                     // never logged
  std::optional<std::string> errorStatus;  // the name of the failure's status
  std::string errorMessage;
};

class SignInService {
 public:
  using Done = std::function<void(const SignInResult&)>;

  virtual ~SignInService() = default;
  SignInConfiguration configuration;
  // `done` runs on the main thread, never inside the call.
  virtual void SignIn(bool silently, Done done) = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
};

// The sign-in service of this desktop build: one account, whose ID tokens carry its id and an expiry, signed with the
// setting EMBERWICK_SIGNIN_KEY by HMAC-SHA256, as "id.expiry.mac". Without a key it signs nobody in.
class SignInStandIn : public SignInService {
 public:
  static constexpr int64_t kTokenLifeSeconds = 3600;

  SignInStandIn(std::string userId, std::string displayName, std::string key);
  // From the environment: EMBERWICK_SIGNIN_KEY, and the account of EMBERWICK_SIGNIN_USER (id and display name).
  static std::unique_ptr<SignInStandIn> FromSettings();

  void SignIn(bool silently, Done done) override;
  void SignOut() override { m_signedIn = false; }
  void Disconnect() override { m_signedIn = false; }
  // The user cancels the next sign-in.
  void CancelNext() { m_cancelNext = true; }

  static std::string MakeIdToken(const std::string& userId, int64_t expiry, const std::string& key);

 private:
  std::string m_userId;
  std::string m_displayName;
  std::string m_key;
  bool m_signedIn = false;
  bool m_cancelNext = false;
};

class GoogleSigninManager : public USingleton<GoogleSigninManager> {
 public:
  static constexpr std::string_view kObjectName = "GoogleSigninManager";
  static constexpr std::string_view kLoginType = "5";
  // The form field that carries the sign-in's ID token to the publisher, which verifies it.
  static constexpr std::string_view kIdTokenField = "idToken";

  static inline SdkEvent<Lumi::LoginEventHandler> OnLoginSuccess;
  static void SetService(std::shared_ptr<SignInService> service);
  static SignInService* Service();

  void OnSignIn();
  void OnSignInSilently();
  void OnGamesSignIn();
  void OnSignOut();
  void OnDisconnect();
  void OnAuthenticationFinished(const SignInResult& result);

  SignInConfiguration configuration;

 protected:
  void OnStarted() override;

 private:
  void Start(bool silently, std::optional<SignInConfiguration> installed, bool useGameSignIn, std::string_view logLine);
  GameTask<> ThirdLoginCoroutine(std::string loginId, std::string loginType, std::string idToken, uint64_t attempt);

  // A newer sign-in ends the publisher login of an older one.
  uint64_t m_attempt = 0;
};

// A button that starts the sign-in.
class GoogleSignInBtn : public engine::Component {
 protected:
  void OnCreated() override;
};

// One object that outlives scene changes; a second one removes itself.
class KeepAlive : public engine::Component {
 public:
  static KeepAlive* Existing() { return s_instance.Get(); }

 protected:
  void OnCreated() override;

 private:
  static inline Handle<KeepAlive> s_instance;
};

// The desktop store's client is not part of this build.
class SteamManager : public engine::Component {};

}  // namespace emberwick::platform::publisher

/*
 * Signs a player in through a replaceable sign-in service and trades the identity it returns for a
 * publisher login. The manager's entry points meet in Start, which sets the service's
 * configuration and passes a callback; OnAuthenticationFinished sorts the result, and a success
 * goes on to ThirdLoginCoroutine, which posts it, updates the token in Lumi and then emits
 * OnLoginSuccess. The service is shared state of the process, built from environment settings on
 * first use unless SetService put one there before. OnStarted copies the web client ID out of
 * Lumi's settings, so those must be loaded first.
 */
#include "platform/publisher/google_signin.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdlib>

#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/threading/action_list.h"
#include "platform/publisher/lumi.h"

namespace emberwick::platform::publisher {
namespace {

std::shared_ptr<SignInService>& CurrentService() {
  static std::shared_ptr<SignInService> service;
  return service;
}

// An unset variable gives a null pointer, from which no std::string may be built, so unset and
// empty look alike to callers.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

SignInStandIn::SignInStandIn(std::string userId, std::string displayName, std::string key)
    : m_userId(std::move(userId)), m_displayName(std::move(displayName)), m_key(std::move(key)) {}

std::unique_ptr<SignInStandIn> SignInStandIn::FromSettings() {
  std::string user = Setting("EMBERWICK_SIGNIN_USER");
  if (user.empty()) user = "player";
  return std::make_unique<SignInStandIn>("g-" + user, user, Setting("EMBERWICK_SIGNIN_KEY"));
}

// For the user "g-player" and the expiry 1000 the payload is "g-player.1000", followed by a dot
// and 64 hex digits. The width of two keeps the leading zero of small bytes. An id may contain
// dots itself, so a reader has to split from the right.
std::string SignInStandIn::MakeIdToken(const std::string& userId, int64_t expiry, const std::string& key) {
  const std::string payload = fmt::format("{}.{}", userId, expiry);
  std::array<unsigned char, 32> mac{};
  size_t length = 0;
  EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
            reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac.data(), mac.size(), &length);
  return fmt::format("{}.{:02x}", payload, fmt::join(mac, ""));
}

void SignInStandIn::SignIn(bool silently, Done done) {
  SignInResult result;
  // The exchange uses the cancellation up, so it affects one sign-in, and it comes before the
  // check for a key.
  if (std::exchange(m_cancelNext, false)) {
    result.status = SignInStatus::Cancelled;
  } else if (m_key.empty() || (silently && !m_signedIn)) {
    // The status stays at its default, Failed, so only the error fields are filled in.
    result.errorStatus = silently ? "SIGN_IN_REQUIRED" : "DEVELOPER_ERROR";
    result.errorMessage = m_key.empty() ? "the sign-in service has no key" : "no account is signed in";
  } else {
    m_signedIn = true;
    result = {.status = SignInStatus::Succeeded, .userId = m_userId, .displayName = m_displayName};
    if (configuration.requestIdToken) {
      const int64_t expiry = Clock::Main().UtcSeconds() + kTokenLifeSeconds;
      result.idToken = MakeIdToken(m_userId, expiry, m_key);
    }
  }
  // The service answers on a later frame, as a real one would.
  framework::ActionList::Instance().Add(Delegate<>::Unowned([done, result] { done(result); }));
}

void GoogleSigninManager::SetService(std::shared_ptr<SignInService> service) { CurrentService() = std::move(service); }

// The shared pointer keeps ownership; the raw pointer is good until SetService replaces the
// service.
SignInService* GoogleSigninManager::Service() {
  if (!CurrentService()) CurrentService() = SignInStandIn::FromSettings();
  return CurrentService().get();
}

void GoogleSigninManager::OnStarted() {
  configuration = {.webClientId = Lumi::Instance().Settings.Android.webClientId, .requestIdToken = true};
  Service()->configuration = configuration;
}

// Passing no configuration leaves the service with the one it has, apart from the two flags that
// Start sets.
void GoogleSigninManager::OnSignIn() { Start(false, std::nullopt, false, "登录"); }

void GoogleSigninManager::OnSignInSilently() { Start(true, configuration, false, "静默登录"); }

void GoogleSigninManager::OnGamesSignIn() { Start(false, configuration, true, "游戏登录"); }

void GoogleSigninManager::Start(bool silently, std::optional<SignInConfiguration> installed, bool useGameSignIn,
                                std::string_view logLine) {
  SignInService& service = *Service();
  if (installed) service.configuration = *installed;
  // These flags come after the installed configuration because they override it: the manager's own
  // copy asks for an ID token, and a games sign-in must not.
  service.configuration.useGameSignIn = useGameSignIn;
  service.configuration.requestIdToken = !useGameSignIn;
  console::Log(logLine);
  // The answer comes after this call has returned, so the callback holds a handle and checks it,
  // in case the manager is gone by then.
  service.SignIn(silently, [self = Handle<GoogleSigninManager>(this)](const SignInResult& result) {
    if (self) self->OnAuthenticationFinished(result);
  });
}

void GoogleSigninManager::OnSignOut() {
  console::Log("登出");
  Service()->SignOut();
}

void GoogleSigninManager::OnDisconnect() {
  console::Log("取消连接");
  Service()->Disconnect();
}

void GoogleSigninManager::OnAuthenticationFinished(const SignInResult& result) {
  if (result.status == SignInStatus::Failed) {
    if (!result.errorStatus) return console::Log("Got Unexpected Exception?!? " + result.errorMessage);
    return console::Log("Got Error:>> " + *result.errorStatus + " message:>>" + result.errorMessage);
  }
  if (result.status == SignInStatus::Cancelled) return console::Log("登录取消");
  ThirdLoginCoroutine(result.userId, std::string(kLoginType), result.idToken, ++m_attempt);
  console::Log("谷歌登陆成功: " + result.displayName + "!");
}

GameTask<> GoogleSigninManager::ThirdLoginCoroutine(std::string loginId, std::string loginType, std::string idToken,
                                                    uint64_t attempt) {
  Lumi& lumi = Lumi::Instance();
  const Form form{{"loginId", loginId},
                  {"loginType", loginType},
                  {"pubcid", lumi.Settings.pubCid()},
                  {std::string(kIdTokenField), idToken}};
  const std::optional<AuthResponse> reply =
      co_await WebHelper::PostAsync<AuthResponse>(LumiApi::ThirdLogin(), form, lumi.RequestHeaders, false);
  // If attempt 2 begins while attempt 1 waits here, m_attempt is 2 and the reply to 1 is dropped
  // without a toast or a token change.
  if (attempt != m_attempt) co_return;
  if (!reply) {
    console::Log("游戏登录失败");
    lumi.ToastUnreachable();
    co_return;
  }
  console::Log(fmt::format("游戏登陆成功: code {} {}", reply->Code.value_or(0), reply->Msg));
  // UpdateToken ignores a refused reply, and it runs before the event so that listeners find the
  // new token in place.
  lumi.UpdateToken(*reply);
  if (reply->Succeeded()) OnLoginSuccess.Emit(*reply);
}

void GoogleSignInBtn::OnCreated() {
  if (auto* button = GetNode()->GetComponent<engine::Button>()) {
    button->OnClick().Add({this, [] { GoogleSigninManager::Instance().OnSignIn(); }});
  }
}

void KeepAlive::OnCreated() {
  GetNode()->MakePersistent();
  if (!s_instance) {
    s_instance = Handle<KeepAlive>(this);
  } else {
    // The whole node goes, with whatever other components it carries.
    GetNode()->Destroy();
  }
}

}  // namespace emberwick::platform::publisher

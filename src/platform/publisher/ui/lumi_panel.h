// The publisher SDK's screens on the game's kit: login and registration, the account menu, feedback and its history,
// real-name verification, the anti-addiction notice, the payment-method picker, privacy consent, the floating account
// button and the toast line. They lie in one panel; the kit's view root says which of them stand open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "platform/publisher/lumi_view.h"
#include "platform/publisher/ui/lumi_views.h"

namespace emberwick::platform::publisher {

// The windows of the panel, by the names of their nodes.
namespace lumi_screen {
inline constexpr std::string_view kLogin = "Login";
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kFeedback = "Feedback";
inline constexpr std::string_view kFeedbackRecord = "FeedbackRecord";
inline constexpr std::string_view kVerify = "Verify";
inline constexpr std::string_view kAntiAddiction = "AntiAddiction";
inline constexpr std::string_view kPayment = "Payment";
inline constexpr std::string_view kPrivacy = "Privacy";
}  // namespace lumi_screen

class UILumiPanelView : public framework::UIPanelView {
 public:
  // Makes the panel show what the view root holds open.
  void Apply();

  Owned<LoginView> loginView;
  Owned<MenuView> menuView;
  Owned<FeedbackView> feedbackView;
  Owned<FeedbackRecordView> feedbackRecordView;
  Owned<VerifyView> verifyView;
  Owned<PaymentView> paymentView;
  Owned<PrivacyView> privacyView;
  Owned<ToastView> toastView;

 protected:
  void OnInit() override;
  void OnShow() override { Apply(); }

 private:
  template <class T>
  Owned<T> StartView(std::string_view window);
  LumiWindowView* ViewOf(std::string_view window) const;
  void ShowTexts() const;
  void Close(std::string_view name);

  std::vector<UIText> m_texts;
  std::set<std::string, std::less<>> m_shown;
};

class UILumiPanel : public framework::UIPanelBase<UILumiPanelView> {
 public:
  UILumiPanel() : UIPanelBase("UILumiPanel") {}
};

// The view root with the kit's screens behind it, and the desktop's stand-in for the store's rating service behind the
// facade when it has none.
class LumiKitView : public LumiView {
 public:
  static constexpr double kToastSeconds = 1;

  void ShowLoginView() override;
  void ShowVerifyView() override { Open(lumi_screen::kVerify); }
  void ShowAntiAddictionView() override { Open(lumi_screen::kAntiAddiction); }
  void ShowToast(const std::string& text) override;
  void ShowFloatingWidget() override;
  void HideFloatingWidget() override;
  void ShowPaymentView() override { Open(lumi_screen::kPayment); }
  void HidePaymentView() override { Close(lumi_screen::kPayment); }
  void ShowPrivacy() override;

  // Opens a server-supplied page: only http and https, and never through a shell.
  static bool OpenPage(const std::string& url);
  static void SetBrowser(std::function<void(const std::string&)> browser);

  void Open(std::string_view name);
  void Close(std::string_view name);

  std::set<std::string, std::less<>> open;
  bool floating = false;
  std::string toast;
  double toastUntil = 0;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void Refresh();
};

}  // namespace emberwick::platform::publisher

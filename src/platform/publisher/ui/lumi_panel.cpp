/*
 * Keeps the list of open windows, the floating button and the toast in the view root, and makes
 * one panel match it. A change to that state ends in Refresh, which hides the panel when nothing
 * is left to show, or else shows it and calls Apply. Apply compares the wanted windows with
 * m_shown, switches the nodes and tells the views what changed. The panel's buttons do not switch
 * windows themselves: they go back through Open and Close of the root, so its state stays the one
 * source.
 */
#include "platform/publisher/ui/lumi_panel.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "platform/publisher/google_signin.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/ui/floating_widget.h"
#include "platform/publisher/ui/rating_prompt.h"

extern char** environ;

namespace emberwick::platform::publisher {
namespace {

using framework::UIMgr;

// Apply walks this list, so a window missing here would stay as it is even when its name is in the
// root's open set.
constexpr std::string_view kWindows[] = {
    lumi_screen::kLogin,  lumi_screen::kMenu,          lumi_screen::kFeedback, lumi_screen::kFeedbackRecord,
    lumi_screen::kVerify, lumi_screen::kAntiAddiction, lumi_screen::kPayment,  lumi_screen::kPrivacy};

// The labels that take their text from the SDK's table each time the panel shows.
struct Label {
  std::string_view node;
  std::string_view key;
};
constexpr Label kLabels[] = {
    {"LoginTitle", "lumi_login_title"},
    {"LoginLabel", "lumi_login_btn"},
    {"ToRegisterLabel", "lumi_to_register"},
    {"GoogleLabel", "lumi_google"},
    {"SignUpTitle", "lumi_register_title"},
    {"RegisterLabel", "lumi_register_btn"},
    {"BackToLoginLabel", "lumi_to_login"},
    {"MenuTitle", "lumi_account_title"},
    {"SignInLabel", "lumi_sign_in"},
    {"FeedbackLabel", "lumi_feedback"},
    {"HistoryLabel", "lumi_feedback_history"},
    {"SignOutLabel", "lumi_sign_out"},
    {"DeleteAccLabel", "lumi_delete_account"},
    {"DeleteNote", "lumi_delete_note"},
    {"DeleteLabel", "lumi_delete_confirm"},
    {"FeedbackTitle", "lumi_feedback"},
    {"SubmitLabel", "lumi_submit"},
    {"RecordTitle", "lumi_feedback_history"},
    {"VerifyTitle", "lumi_verify_title"},
    {"VerifyNote", "lumi_verify_note"},
    {"VerifySubmitLabel", "lumi_submit"},
    {"AntiTitle", "lumi_anti_title"},
    {"AntiText", "lumi_anti_text"},
    {"AntiOkLabel", "lumi_ok"},
    {"PaymentTitle", "lumi_pay_title"},
    {"WechatLabel", "lumi_wechat"},
    {"AlipayLabel", "lumi_alipay"},
    {"PaypalLabel", "lumi_paypal"},
    {"PrivacyTitle", "lumi_privacy_title"},
    {"PrivacyText", "lumi_privacy_text"},
    {"PrivacyLinkLabel", "lumi_privacy_link"},
    {"TacLabel", "lumi_terms_link"},
    {"AgreeLabel", "lumi_agree"},
    {"QuitLabel", "lumi_quit"},
};
// These nodes are input fields; OnInit puts the text on their View/Hint child, not on the node
// itself.
constexpr Label kHints[] = {
    {"UserNameLogin", "lumi_username"},
    {"PasswordLogin", "lumi_password"},
    {"UserNameRegister", "lumi_username"},
    {"PasswordRegister", "lumi_password"},
    {"PasswordConfirm", "lumi_confirm"},
    {"FeedbackTextField", "lumi_feedback_hint"},
    {"ContactTextField", "lumi_contact_hint"},
    {"NameField", "lumi_real_name"},
    {"IdField", "lumi_id_number"},
};

// Null when the current view root is of another kind.
LumiKitView* KitView() { return dynamic_cast<LumiKitView*>(&LumiView::Instance()); }

// Returned by reference, so that SetBrowser replaces the very function that OpenPage calls.
std::function<void(const std::string&)>& Browser() {
  // The page goes to the desktop's opener as one argument; no shell ever reads it.
  static std::function<void(const std::string&)> browser = [](const std::string& url) {
    char opener[] = "xdg-open";
    // posix_spawnp takes mutable char pointers, hence the copy of the address and the local array
    // for the opener's name.
    std::string argument = url;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) console::Warning("no page opener");
  };
  return browser;
}

}  // namespace

// -- The view root --------------------------------------------------------------------------------------------------

void LumiKitView::OnCreated() {
  LumiView::OnCreated();
  Lumi& lumi = Lumi::Instance();
  if (!lumi.HasStoreRating()) lumi.SetStoreRating(std::make_shared<StandInStoreRating>());
}

void LumiKitView::OnStarted() {
  const std::string channel = Lumi::Instance().Settings.pubCid();
  console::Log("PUBCID: " + channel);
  // Only the Google Play build signs in with the outside account; the panel hides its button on the others.
  if (channel == "6" && !GoogleSigninManager::Existing()) GetNode()->AddComponent<GoogleSigninManager>();
}

void LumiKitView::ShowLoginView() {
  Close(lumi_screen::kVerify);
  Close(lumi_screen::kAntiAddiction);
  Open(lumi_screen::kLogin);
}

void LumiKitView::ShowToast(const std::string& text) {
  Note("toast");
  lastToast = text;
  toast = text;
  // A toast shown at 10.0 s goes in the first frame at or after 11.0. Another at 10.5 replaces its
  // text and moves the end to 11.5.
  toastUntil = Clock::Main().RealTime() + kToastSeconds;
  Refresh();
}

void LumiKitView::ShowFloatingWidget() {
  Note("floating");
  floating = true;
  Refresh();
}

// The menu goes with the button that opens it.
void LumiKitView::HideFloatingWidget() {
  floating = false;
  Close(lumi_screen::kMenu);
  Refresh();
}

void LumiKitView::ShowPrivacy() {
  LumiView::ShowPrivacy();
  Open(lumi_screen::kPrivacy);
}

void LumiKitView::Open(std::string_view name) {
  Note(std::string(name));
  // The set holds a name once, so opening a window twice still needs a single Close.
  open.emplace(name);
  Refresh();
}

void LumiKitView::Close(std::string_view name) {
  // The set's transparent comparison finds a string_view without building a string. A name that is
  // not open is no error.
  if (const auto found = open.find(name); found != open.end()) open.erase(found);
  Refresh();
}

void LumiKitView::OnFrame() {
  if (!toast.empty() && Clock::Main().RealTime() >= toastUntil) {
    toast.clear();
    // With the toast gone the panel may have nothing left to show, and Refresh then hides it.
    return Refresh();
  }
  // A change of scene takes the game's panels away, this one too; what stands open comes back.
  const UILumiPanel* panel = UIMgr::Instance().FindPanel<UILumiPanel>();
  if (!(open.empty() && !floating && toast.empty()) && (!panel || !panel->IsShow())) Refresh();
}

void LumiKitView::Refresh() {
  UIMgr& panels = UIMgr::Instance();
  if (open.empty() && !floating && toast.empty()) {
    if (panels.FindPanel<UILumiPanel>()) panels.HidePanel<UILumiPanel>();
    return;
  }
  UILumiPanel* panel = panels.ShowPanel<UILumiPanel>();
  // Apply needs the nodes of a loaded view. OnShow of the panel's view calls it as well, which
  // serves a view that was not loaded here.
  if (panel && panel->View().IsLoaded()) panel->View().Apply();
}

bool LumiKitView::OpenPage(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    console::Warning("Only web pages are opened, and this address is none");
    return false;
  }
  Browser()(url);
  return true;
}

// Must not be given an empty function, as OpenPage calls it unchecked and std::function would then
// throw.
void LumiKitView::SetBrowser(std::function<void(const std::string&)> browser) { Browser() = std::move(browser); }

// -- The panel ------------------------------------------------------------------------------------------------------

template <class T>
Owned<T> UILumiPanelView::StartView(std::string_view window) {
  // The view is made on its window's node, but Start gets the whole panel, where it looks up its
  // controls by name.
  Owned<T> view = CreateView<T>(GetObject(window));
  if (view) view->Start(*this);
  return view;
}

void UILumiPanelView::OnInit() {
  loginView = StartView<LoginView>(lumi_screen::kLogin);
  menuView = StartView<MenuView>(lumi_screen::kMenu);
  feedbackView = StartView<FeedbackView>(lumi_screen::kFeedback);
  feedbackRecordView = StartView<FeedbackRecordView>(lumi_screen::kFeedbackRecord);
  verifyView = StartView<VerifyView>(lumi_screen::kVerify);
  paymentView = StartView<PaymentView>(lumi_screen::kPayment);
  privacyView = StartView<PrivacyView>(lumi_screen::kPrivacy);
  toastView = CreateView<ToastView>(GetObject("Toast"));
  if (toastView) toastView->Start(*this);
  // The temporary may go at once: its constructor has already attached the handler, which belongs
  // to the button.
  SignOutButton{GetObject<engine::Button>("SignOutBtn")};

  // What leads from one window to another lies with the panel.
  const auto on = [this](std::string_view button, auto action) {
    AddUIButtonOnClick(GetObject(button), {this, action});
  };
  on("ToRegisterBtn", [this] { SetActive(GetObject("SignUpView"), true); });
  on("BackToLoginBtn", [this] { SetActive(GetObject("SignUpView"), false); });
  on("GoogleSignInBtn", [] { GoogleSigninManager::Instance().OnSignIn(); });
  on("LoginCloseBtn", [this] { Close(lumi_screen::kLogin); });
  on("MenuCloseBtn", [this] { Close(lumi_screen::kMenu); });
  on("SignInBtn", [this] {
    Close(lumi_screen::kMenu);
    Lumi::Instance().ShowLoginDialog();
  });
  on("FeedbackBtn", [] { KitView()->Open(lumi_screen::kFeedback); });
  on("HistoryBtn", [] { KitView()->Open(lumi_screen::kFeedbackRecord); });
  on("DeleteAccBtn", [this] { SetActive(GetObject("DeleteView"), true); });
  on("FeedbackCloseBtn", [this] { Close(lumi_screen::kFeedback); });
  on("RecordCloseBtn", [this] { Close(lumi_screen::kFeedbackRecord); });
  on("VerifyCloseBtn", [this] { Close(lumi_screen::kVerify); });
  on("AntiOkBtn", [this] { Close(lumi_screen::kAntiAddiction); });
  on("AntiCloseBtn", [this] { Close(lumi_screen::kAntiAddiction); });
  on("PaymentCloseBtn", [this] { Close(lumi_screen::kPayment); });
  on("PrivacyCloseBtn", [this] { Close(lumi_screen::kPrivacy); });
  on("FloatingBtn", [] { KitView()->Open(lumi_screen::kMenu); });

  // GetOrAddComponent keeps a widget that the node already carries, so there are never two of them
  // from here.
  if (engine::Node* widget = GetObject("FloatingWidget")) widget->GetOrAddComponent<FloatingWidget>();
  // The Google Play build signs in with the outside account too; the others show the shorter panel.
  SetActive(GetObject("GoogleSignInBtn"), Lumi::Instance().Settings.pubCid() == "6");

  // An entry whose text component is not found does no harm, since UIText::OnShown passes over it.
  for (const Label& label : kLabels) m_texts.emplace_back(std::string(label.key), GetObject<engine::Text>(label.node));
  for (const Label& hint : kHints) {
    m_texts.emplace_back(std::string(hint.key), FindComponent<engine::Text>(GetObject(hint.node), "View/Hint"));
  }
  ShowTexts();
}

void UILumiPanelView::ShowTexts() const {
  for (const UIText& text : m_texts) text.OnShown();
}

// Matches by the name of the view's root node. The anti-addiction notice has no view class, so it
// gives null here and is merely switched on and off.
LumiWindowView* UILumiPanelView::ViewOf(std::string_view window) const {
  LumiWindowView* const views[] = {loginView.get(),  menuView.get(),    feedbackView.get(), feedbackRecordView.get(),
                                   verifyView.get(), paymentView.get(), privacyView.get()};
  for (LumiWindowView* view : views) {
    if (view && view->Root() && view->Root()->Name() == window) return view;
  }
  return nullptr;
}

// With Menu and Feedback open and only Menu in m_shown, Feedback alone gets OnShown; a window that
// stays open is not told again. This lets Refresh call Apply as often as it likes without clearing
// fields that the player is filling in.
void UILumiPanelView::Apply() {
  const LumiKitView* root = KitView();
  if (!root) return;
  bool anyOpen = false;
  for (const std::string_view name : kWindows) {
    const bool wanted = root->open.contains(name);
    anyOpen = anyOpen || wanted;
    const bool was = m_shown.contains(name);
    SetActive(GetObject(name), wanted);
    LumiWindowView* view = ViewOf(name);
    if (wanted && !was) {
      // Recorded before the hook runs: should OnShown lead back into Apply, the window already
      // counts as shown and the hook does not run twice. The erase below comes before OnHidden for
      // the same reason.
      m_shown.emplace(name);
      ShowTexts();
      if (view) view->OnShown();
    } else if (!wanted && was) {
      m_shown.erase(m_shown.find(name));
      if (view) view->OnHidden();
    }
  }
  // Only a window brings up the shade; the floating button or a toast alone leaves it off.
  SetActive(GetObject("Shade"), anyOpen);
  SetActive(GetObject("FloatingWidget"), root->floating);
  if (!toastView) return;
  if (root->toast.empty()) {
    toastView->Dismiss();
  } else {
    toastView->ShowText(root->toast);
  }
}

void UILumiPanelView::Close(std::string_view name) {
  if (LumiKitView* root = KitView()) root->Close(name);
}

}  // namespace emberwick::platform::publisher

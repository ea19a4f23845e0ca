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

extern char** environ;

namespace emberwick::platform::publisher {
namespace {

using framework::UIMgr;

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

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

LumiKitView* KitView() { return dynamic_cast<LumiKitView*>(&LumiView::Instance()); }

void Toast(const std::string& text) { LumiView::Instance().ShowToast(text); }
void ToastKey(std::string_view key) { Toast(LumiLocalization::GetText(key)); }

std::function<void(const std::string&)>& Browser() {
  // The page goes to the desktop's opener as one argument; no shell ever reads it.
  static std::function<void(const std::string&)> browser = [](const std::string& url) {
    char opener[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) console::Warning("no page opener");
  };
  return browser;
}

}  // namespace

// -- The view root --------------------------------------------------------------------------------------------------

void LumiKitView::ShowLoginView() {
  Close(lumi_screen::kVerify);
  Close(lumi_screen::kAntiAddiction);
  Open(lumi_screen::kLogin);
}

void LumiKitView::ShowToast(const std::string& text) {
  Note("toast");
  lastToast = text;
  toast = text;
  toastUntil = Clock::Main().RealTime() + kToastSeconds;
  Refresh();
}

void LumiKitView::ShowFloatingWidget() {
  Note("floating");
  floating = true;
  Refresh();
}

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
  open.emplace(name);
  Refresh();
}

void LumiKitView::Close(std::string_view name) {
  if (const auto found = open.find(name); found != open.end()) open.erase(found);
  Refresh();
}

void LumiKitView::OnFrame() {
  if (!toast.empty() && Clock::Main().RealTime() >= toastUntil) {
    toast.clear();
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

void LumiKitView::SetBrowser(std::function<void(const std::string&)> browser) { Browser() = std::move(browser); }

// -- The panel ------------------------------------------------------------------------------------------------------

void UILumiPanelView::OnInit() {
  const auto on = [this](std::string_view button, auto action) {
    AddUIButtonOnClick(GetObject(button), {this, action});
  };
  on("LoginButton", [this] { Login(); });
  on("ToRegisterBtn", [this] { SetActive(GetObject("SignUpView"), true); });
  on("BackToLoginBtn", [this] { SetActive(GetObject("SignUpView"), false); });
  on("RegisterButton", [this] { Register(); });
  on("GoogleSignInBtn", [] { GoogleSigninManager::Instance().OnSignIn(); });
  on("LoginCloseBtn", [this] { Close(lumi_screen::kLogin); });

  on("MenuCloseBtn", [this] { Close(lumi_screen::kMenu); });
  on("SignInBtn", [this] {
    Close(lumi_screen::kMenu);
    Lumi::Instance().ShowLoginDialog();
  });
  on("FeedbackBtn", [] { KitView()->Open(lumi_screen::kFeedback); });
  on("HistoryBtn", [] { KitView()->Open(lumi_screen::kFeedbackRecord); });
  on("SignOutBtn", [] { Lumi::Instance().SignOut(true); });
  on("DeleteAccBtn", [this] { SetActive(GetObject("DeleteView"), true); });
  on("DeleteBtn", [] { Lumi::Instance().DeleteAccount(); });

  on("SubmitButton", [this] { SubmitFeedback(); });
  on("FeedbackCloseBtn", [this] { Close(lumi_screen::kFeedback); });
  on("RecordCloseBtn", [this] { Close(lumi_screen::kFeedbackRecord); });
  on("VerifySubmit", [this] { SubmitVerify(); });
  on("VerifyCloseBtn", [this] { Close(lumi_screen::kVerify); });
  on("AntiOkBtn", [this] { Close(lumi_screen::kAntiAddiction); });
  on("AntiCloseBtn", [this] { Close(lumi_screen::kAntiAddiction); });

  const auto pay = [this](int payType) {
    Close(lumi_screen::kPayment);
    PaymentView::OnPaymentMethod.Emit(payType);
  };
  on("WechatButton", [pay] { pay(pay_type::kWeChat); });
  on("AlipayButton", [pay] { pay(pay_type::kAlipay); });
  // Only the channel that takes it shows PayPal.
  const bool paypal = Lumi::Instance().Settings.pubCid() == "13";
  SetActive(GetObject("PaypalButton"), paypal);
  if (paypal) on("PaypalButton", [pay] { pay(pay_type::kPayPal); });
  on("PaymentCloseBtn", [this] { Close(lumi_screen::kPayment); });

  on("PrivacyBtn", [] {
    if (Lumi::Instance().Config && Lumi::Instance().Config->PrivacyBlock) {
      LumiKitView::OpenPage(Lumi::Instance().Config->PrivacyBlock->PrivacyUrl);
    }
  });
  on("TacBtn", [] {
    if (Lumi::Instance().Config && Lumi::Instance().Config->PrivacyBlock) {
      LumiKitView::OpenPage(Lumi::Instance().Config->PrivacyBlock->TermsUrl);
    }
  });
  on("AgreeBtn", [this] {
    engine::Preferences& prefs = engine::Device::Current().Prefs();
    prefs.SetString("isFirstTime", "0");
    prefs.Commit();
    Close(lumi_screen::kPrivacy);
  });
  on("QuitBtn", [] { engine::World::Current().RequestQuit(); });
  on("PrivacyCloseBtn", [this] { Close(lumi_screen::kPrivacy); });
  on("FloatingBtn", [] { KitView()->Open(lumi_screen::kMenu); });

  if (engine::Node* widget = GetObject("FloatingWidget")) widget->GetOrAddComponent<FloatingWidget>();
  if (auto* records = GetObject<engine::Text>("RecordText")) records->SetRichText(true);

  const auto loggedIn = [this](const AuthResponse&) {
    SetActive(GetObject("SignUpView"), false);
    Close(lumi_screen::kLogin);
    ToastKey("login_success");
    UpdateMenu();
  };
  Lumi::Instance().OnLoginSuccess.Add({this, loggedIn});
  GoogleSigninManager::OnLoginSuccess.Add({this, loggedIn});
  // The Google Play build signs in with the outside account too; the others show the shorter panel.
  SetActive(GetObject("GoogleSignInBtn"), Lumi::Instance().Settings.pubCid() == "6");
  FillTexts();
}

void UILumiPanelView::FillTexts() {
  for (const Label& label : kLabels) SetText(GetObject<engine::Text>(label.node), LumiLocalization::GetText(label.key));
  for (const Label& hint : kHints) {
    SetText(FindComponent<engine::Text>(GetObject(hint.node), "View/Hint"), LumiLocalization::GetText(hint.key));
  }
}

void UILumiPanelView::Apply() {
  const LumiKitView* root = KitView();
  if (!root) return;
  bool anyOpen = false;
  for (const std::string_view name : kWindows) {
    const bool wanted = root->open.contains(name);
    anyOpen = anyOpen || wanted;
    const bool was = m_shown.contains(name);
    SetActive(GetObject(name), wanted);
    if (wanted && !was) {
      m_shown.emplace(name);
      OnWindowShown(name);
    } else if (!wanted && was) {
      m_shown.erase(m_shown.find(name));
      // The identity number must not outlive the form.
      if (name == lumi_screen::kVerify) {
        if (auto* field = GetObject<engine::InputField>("IdField")) field->SetText("");
        if (auto* field = GetObject<engine::InputField>("NameField")) field->SetText("");
      }
    }
  }
  SetActive(GetObject("Shade"), anyOpen);
  SetActive(GetObject("FloatingWidget"), root->floating);
  SetActive(GetObject("Toast"), !root->toast.empty());
  SetText(GetObject<engine::Text>("ToastText"), root->toast);
}

void UILumiPanelView::OnWindowShown(std::string_view name) {
  FillTexts();
  if (name == lumi_screen::kLogin) {
    for (const char* field : {"UserNameLogin", "PasswordLogin"}) {
      if (auto* input = GetObject<engine::InputField>(field)) input->SetText("");
    }
    SetActive(GetObject("SignUpView"), false);
    ShowContacts();
  } else if (name == lumi_screen::kMenu) {
    SetActive(GetObject("DeleteView"), false);
    UpdateMenu();
  } else if (name == lumi_screen::kFeedbackRecord) {
    ShowRecords();
  }
}

void UILumiPanelView::ShowContacts() {
  Lumi::Instance().FetchConfig({[this, self = Handle<Object>(this)](const ConfigResponse& reply) {
    if (!self) return;
    Lumi::Instance().Config = reply.Result;
    SetText(GetObject<engine::Text>("ContactText"), reply.Result ? reply.Result->ContactLines() : "");
  }});
}

void UILumiPanelView::Login() {
  const std::string name = GetObject<engine::InputField>("UserNameLogin")->GetText();
  const std::string password = GetObject<engine::InputField>("PasswordLogin")->GetText();
  if (IsBlank(name) || IsBlank(password)) return ToastKey("enter_username_password");
  ToastKey("on_login");
  Lumi::Instance().Login(name, password, [](const AuthResponse& reply) {
    if (!reply.Succeeded()) Toast(reply.Msg);
  });
}

void UILumiPanelView::Register() {
  const std::string name = GetObject<engine::InputField>("UserNameRegister")->GetText();
  const std::string password = GetObject<engine::InputField>("PasswordRegister")->GetText();
  const std::string confirm = GetObject<engine::InputField>("PasswordConfirm")->GetText();
  if (IsBlank(name)) return ToastKey("enter_username");
  if (IsBlank(password) || IsBlank(confirm)) return ToastKey("enter_password");
  if (password != confirm) return ToastKey("password_not_same");
  Lumi::Instance().Register(name, password, [this, self = Handle<Object>(this)](const AuthResponse& reply) {
    Toast(reply.Msg);
    if (self && reply.Succeeded()) Close(lumi_screen::kLogin);
  });
}

void UILumiPanelView::SubmitFeedback() {
  const std::string content = GetObject<engine::InputField>("FeedbackTextField")->GetText();
  if (IsBlank(content)) return ToastKey("submit_error");
  const std::string contact = GetObject<engine::InputField>("ContactTextField")->GetText();
  Lumi::Instance().AddFeedBack(content, contact, [this, self = Handle<Object>(this)](const BaseResponse& reply) {
    if (!reply.Succeeded()) return;
    Toast(reply.Msg);
    if (self) Close(lumi_screen::kFeedback);
  });
}

void UILumiPanelView::SubmitVerify() {
  const std::string name = GetObject<engine::InputField>("NameField")->GetText();
  const std::string idNo = GetObject<engine::InputField>("IdField")->GetText();
  if (IsBlank(name) || IsBlank(idNo)) return Toast("请输入名字和身份证");
  Lumi::Instance().RealVerify(name, idNo, [this, self = Handle<Object>(this)](const RealVerifyResponse& reply) {
    Toast(reply.Msg);
    if (self && reply.Succeeded()) Close(lumi_screen::kVerify);
  });
}

void UILumiPanelView::UpdateMenu() {
  const Lumi& lumi = Lumi::Instance();
  const bool in = lumi.IsLogin;
  SetText(GetObject<engine::Text>("MenuText"), in ? (lumi.UserName().empty() ? lumi.NickName() : lumi.UserName()) : "");
  SetText(GetObject<engine::Text>("IdText"), in ? "ID:" + lumi.UserId() : "");
  SetText(GetObject<engine::Text>("ContactLines"), in && lumi.Config ? lumi.Config->ContactLines() : "");
  SetActive(GetObject("SignInBtn"), !in);
  for (const char* button : {"FeedbackBtn", "HistoryBtn", "SignOutBtn", "DeleteAccBtn"}) {
    SetActive(GetObject(button), in);
  }
}

void UILumiPanelView::ShowRecords() {
  Lumi::Instance().FeedbackList([this, self = Handle<Object>(this)](const FeedbackResponse& reply) {
    if (!self) return;
    std::string text;
    for (const FeedbackResult& entry : reply.Result) {
      if (!entry.Title.empty()) text += "<b>" + entry.Title + "</b>\n";
      text += entry.Content + "\n\n";
    }
    SetText(GetObject<engine::Text>("RecordText"), text);
  });
}

void UILumiPanelView::Close(std::string_view name) {
  if (LumiKitView* root = KitView()) root->Close(name);
}

}  // namespace emberwick::platform::publisher

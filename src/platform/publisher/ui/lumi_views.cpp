/*
 * Connects the controls of the SDK's windows with the Lumi facade. Start finds the controls by
 * name in the panel and attaches the handlers, so it must run before a view's other methods. Input
 * is checked here first, and a refusal is a toast with nothing sent. Replies may come after a view
 * is gone, so those that touch one test a Handle to it before using `this`. A window closes
 * through HideSelf, which changes the view root's state and lets the panel follow.
 */
#include "platform/publisher/ui/lumi_views.h"

#include <algorithm>
#include <cctype>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "platform/publisher/google_signin.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/ui/lumi_panel.h"
#include "platform/publisher/ui/underline_text.h"

namespace emberwick::platform::publisher {
namespace {

// True for an empty string too. The cast matters because std::isspace is undefined for negative
// values, which the bytes of UTF-8 text can be where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// A missing field reads as empty, so the blank checks refuse it like one left unfilled.
std::string TextOf(const Handle<engine::InputField>& field) { return field ? field->GetText() : std::string(); }
void Clear(const Handle<engine::InputField>& field) {
  if (field) field->SetText("");
}

void Toast(const std::string& text) { LumiView::Instance().ShowToast(text); }
void ToastKey(std::string_view key) { Toast(LumiLocalization::GetText(key)); }

std::string ContactLines() {
  // Config is unset until a FetchConfig reply has been stored, and the contact line stays empty
  // until then.
  const Lumi& lumi = Lumi::Instance();
  return lumi.Config ? lumi.Config->ContactLines() : "";
}

}  // namespace

// A title "Crash" with the content "Fixed" gives "<b>Crash</b>", a line break, "Fixed" and a blank
// line. An entry without a title starts with its content, and no entries give an empty text.
std::string FeedbackRecordView::RecordText(const FeedbackResponse& reply) {
  std::string text;
  for (const FeedbackResult& entry : reply.Result) {
    if (!entry.Title.empty()) text += "<b>" + entry.Title + "</b>\n";
    text += entry.Content + "\n\n";
  }
  return text;
}

// Closes by the root node's name, which is also the window's name in the open set. Switching the
// node off directly would not last, since the next Apply would show it again.
void LumiWindowView::HideSelf() const {
  if (auto* hub = dynamic_cast<LumiKitView*>(&LumiView::Instance()); hub && Root()) hub->Close(Root()->Name());
}

void UIText::OnShown() const {
  // The key is looked up at each call, not once, so the text follows what the table gives at that
  // moment.
  if (text) text->SetText(LumiLocalization::GetText(key));
}

UIQuitButton::UIQuitButton(engine::Button* button) {
  // The button owns the handler, not this wrapper, which may be a temporary that is gone before
  // the first click.
  framework::UIViewBase::AddUIButtonOnClick(button, {button, [] { engine::World::Current().RequestQuit(); }});
}

SignOutButton::SignOutButton(engine::Button* button) {
  framework::UIViewBase::AddUIButtonOnClick(button, {button, [] { Lumi::Instance().SignOut(true); }});
}

// -- Login and registration -----------------------------------------------------------------------------------------

void LoginView::Start(const framework::UIViewBase& panel) {
  userNameLoginField = panel.GetObject<engine::InputField>("UserNameLogin");
  passwordLoginField = panel.GetObject<engine::InputField>("PasswordLogin");
  userNameRegisterField = panel.GetObject<engine::InputField>("UserNameRegister");
  passwordRegisterField = panel.GetObject<engine::InputField>("PasswordRegister");
  passwordConfirmField = panel.GetObject<engine::InputField>("PasswordConfirm");
  loginButton = panel.GetObject<engine::Button>("LoginButton");
  registerButton = panel.GetObject<engine::Button>("RegisterButton");
  signUpView = panel.GetObject("SignUpView");
  signInPanel = panel.GetObject("SignInPanel");
  contactText = panel.GetObject<engine::Text>("ContactText");

  // Needs contactText, so it comes after the lookups.
  UpdateInfo();
  AddUIButtonOnClick(loginButton, {this, [this] { Login(); }});
  AddUIButtonOnClick(registerButton, {this, [this] { Register(); }});
  // Shared by both ways of signing in, the SDK's own and the outside account. Login relies on it
  // to close the window on success.
  const auto loggedIn = [this](const AuthResponse&) {
    SetActive(signUpView, false);
    HideSelf();
    ToastKey("login_success");
  };
  Lumi::Instance().OnLoginSuccess.Add({this, loggedIn});
  // This event is static and the Lumi one belongs to the single instance, so both can outlive the
  // view; the handlers are therefore added with the view as their owner.
  GoogleSigninManager::OnLoginSuccess.Add({this, loggedIn});
}

void LoginView::OnShown() {
  Clear(userNameLoginField);
  Clear(passwordLoginField);
  SetActive(signUpView, false);
  UpdateInfo();
}

void LoginView::UpdateInfo() {
  Lumi::Instance().FetchConfig([self = Handle<Object>(this), this](const ConfigResponse& reply) {
    // Stored even when the view is gone, because the menu and the privacy links read Config as
    // well.
    Lumi::Instance().Config = reply.Result;
    if (self) SetText(contactText, ContactLines());
  });
}

// The callback reports failures only and so needs no handle to the view: success arrives through
// the OnLoginSuccess listener added in Start.
void LoginView::Login() {
  const std::string name = TextOf(userNameLoginField);
  const std::string password = TextOf(passwordLoginField);
  if (IsBlank(name) || IsBlank(password)) return ToastKey("enter_username_password");
  ToastKey("on_login");
  Lumi::Instance().Login(name, password, [](const AuthResponse& reply) {
    if (!reply.Succeeded()) Toast(reply.Msg);
  });
}

// The first failing check decides the toast: name, then passwords, then whether the two match.
// Nothing is trimmed, so "abc" and "abc " count as different.
void LoginView::Register() {
  const std::string name = TextOf(userNameRegisterField);
  const std::string password = TextOf(passwordRegisterField);
  const std::string confirm = TextOf(passwordConfirmField);
  if (IsBlank(name)) return ToastKey("enter_username");
  if (IsBlank(password) || IsBlank(confirm)) return ToastKey("enter_password");
  if (password != confirm) return ToastKey("password_not_same");
  Lumi::Instance().Register(name, password, [self = Handle<Object>(this), this](const AuthResponse& reply) {
    // The server's message is shown for success and failure alike, even if the view is gone; only
    // success closes the window.
    Toast(reply.Msg);
    if (self && reply.Succeeded()) HideSelf();
  });
}

// -- The account menu -----------------------------------------------------------------------------------------------

void MenuView::Start(const framework::UIViewBase& panel) {
  menuText = panel.GetObject<engine::Text>("MenuText");
  idText = panel.GetObject<engine::Text>("IdText");
  contactText = panel.GetObject<engine::Text>("ContactLines");
  signInBtn = panel.GetObject("SignInBtn");
  contactBtn = panel.GetObject("FeedbackBtn");
  historyBtn = panel.GetObject("HistoryBtn");
  signOutBtn = panel.GetObject("SignOutBtn");
  deleteAccBtn = panel.GetObject("DeleteAccBtn");
  deleteView = panel.GetObject("DeleteView");
  deleteBtn = panel.GetObject<engine::Button>("DeleteBtn");

  // Brings the menu up to date when a sign-in succeeds while it is open, as OnShown runs only when
  // it opens.
  const auto update = [this](const AuthResponse&) { UpdateInfo(); };
  Lumi::Instance().OnLoginSuccess.Add({this, update});
  GoogleSigninManager::OnLoginSuccess.Add({this, update});
  AddUIButtonOnClick(deleteBtn, {this, [] { Lumi::Instance().DeleteAccount(); }});
}

void MenuView::OnShown() {
  UpdateInfo();
  SetActive(accountView, false);
  SetActive(contentView, false);
  // The confirmation part is folded away at each opening, so a menu left at that step does not
  // come back with the delete button showing.
  SetActive(deleteView, false);
}

void MenuView::UpdateInfo() {
  const Lumi& lumi = Lumi::Instance();
  if (lumi.IsLogin) {
    SetText(contactText, ContactLines());
    // The nickname stands in when the account has no user name.
    SetText(menuText, lumi.UserName().empty() ? lumi.NickName() : lumi.UserName());
    SetText(idText, "ID:" + lumi.UserId());
  } else {
    SetText(menuText, "");
    SetText(idText, "");
    SetText(contactText, "");
  }
  // Sign-in shows exactly when the four account buttons are hidden, so the two groups never stand
  // together.
  SetActive(signInBtn, !lumi.IsLogin);
  for (const Handle<engine::Node>& button : {contactBtn, historyBtn, signOutBtn, deleteAccBtn}) {
    SetActive(button, lumi.IsLogin);
  }
}

// -- Feedback -------------------------------------------------------------------------------------------------------

void FeedbackView::Start(const framework::UIViewBase& panel) {
  submitButton = panel.GetObject<engine::Button>("SubmitButton");
  feedbackTextField = panel.GetObject<engine::InputField>("FeedbackTextField");
  contactTextField = panel.GetObject<engine::InputField>("ContactTextField");
  AddUIButtonOnClick(submitButton, {this, [this] { Submit(); }});
}

// Only the feedback itself is required; the contact is passed on as it stands, blank or not. A
// reply that did not succeed leaves the window open with the text still in it.
void FeedbackView::Submit() {
  const std::string content = TextOf(feedbackTextField);
  if (IsBlank(content)) return ToastKey("submit_error");
  Lumi::Instance().AddFeedBack(content, TextOf(contactTextField),
                               [self = Handle<Object>(this), this](const BaseResponse& reply) {
                                 if (!reply.Succeeded()) return;
                                 Toast(reply.Msg);
                                 if (self) HideSelf();
                               });
}

void FeedbackRecordView::Start(const framework::UIViewBase& panel) {
  _text = panel.GetObject<engine::Text>("RecordText");
  // RecordText marks titles with <b>, which would appear as plain characters without rich text.
  if (_text) _text->SetRichText(true);
}

// Asks for the list at each opening, so new answers appear; the former text stands until the reply
// comes.
void FeedbackRecordView::OnShown() {
  Lumi::Instance().FeedbackList([self = Handle<Object>(this), this](const FeedbackResponse& reply) {
    if (self) SetText(_text, RecordText(reply));
  });
}

// -- Real-name verification -----------------------------------------------------------------------------------------

void VerifyView::Start(const framework::UIViewBase& panel) {
  nameField = panel.GetObject<engine::InputField>("NameField");
  idField = panel.GetObject<engine::InputField>("IdField");
  AddUIButtonOnClick(panel.GetObject<engine::Button>("VerifySubmit"), {this, [this] { Submit(); }});
}

void VerifyView::OnHidden() {
  Clear(idField);
  Clear(nameField);
}

void VerifyView::Submit() {
  const std::string name = TextOf(nameField);
  const std::string idNo = TextOf(idField);
  if (IsBlank(name) || IsBlank(idNo)) return Toast("请输入名字和身份证");
  // A refusal leaves the window open with the entries in place, so the player can correct them and
  // send again.
  Lumi::Instance().RealVerify(name, idNo, [self = Handle<Object>(this), this](const RealVerifyResponse& reply) {
    Toast(reply.Msg);
    if (self && reply.Succeeded()) HideSelf();
  });
}

// -- The payment-method picker --------------------------------------------------------------------------------------

void PaymentView::Start(const framework::UIViewBase& panel) {
  wechatButton = panel.GetObject<engine::Button>("WechatButton");
  alipayButton = panel.GetObject<engine::Button>("AlipayButton");
  paypalButton = panel.GetObject<engine::Button>("PaypalButton");
  AddUIButtonOnClick(wechatButton, {this, [this] { Choose(pay_type::kWeChat); }});
  AddUIButtonOnClick(alipayButton, {this, [this] { Choose(pay_type::kAlipay); }});
  // Only the channel that takes it shows PayPal.
  const bool paypal = Lumi::Instance().Settings.pubCid() == "13";
  // Decided once, in Start; the button gets its handler only when it is shown.
  SetActive(paypalButton, paypal);
  if (paypal) AddUIButtonOnClick(paypalButton, {this, [this] { Choose(pay_type::kPayPal); }});
}

void PaymentView::Choose(int payType) const {
  // Listeners hear the choice while the window is still open. If one of them closes it, the
  // HideSelf below finds nothing to erase, which Close allows.
  OnPaymentMethod.Emit(payType);
  HideSelf();
}

// -- Privacy consent ------------------------------------------------------------------------------------------------

void PrivacyView::Start(const framework::UIViewBase& panel) {
  privacyBtn = panel.GetObject<engine::Button>("PrivacyBtn");
  tacBtn = panel.GetObject<engine::Button>("TacBtn");
  agreeBtn = panel.GetObject<engine::Button>("AgreeBtn");
  quitBtn = panel.GetObject<engine::Button>("QuitBtn");
  // Config is read at the click, not in Start, since its reply may come later. Until it holds a
  // privacy block, the two links do nothing.
  AddUIButtonOnClick(privacyBtn, {this, [] {
                                    const Lumi& lumi = Lumi::Instance();
                                    if (lumi.Config && lumi.Config->PrivacyBlock) {
                                      LumiKitView::OpenPage(lumi.Config->PrivacyBlock->PrivacyUrl);
                                    }
                                  }});
  AddUIButtonOnClick(tacBtn, {this, [] {
                                const Lumi& lumi = Lumi::Instance();
                                if (lumi.Config && lumi.Config->PrivacyBlock) {
                                  LumiKitView::OpenPage(lumi.Config->PrivacyBlock->TermsUrl);
                                }
                              }});
  // The two links are underlined.
  for (const char* link : {"PrivacyLinkLabel", "TacLabel"}) {
    if (engine::Node* label = panel.GetObject(link)) label->GetOrAddComponent<UIUnderlineText>();
  }
  AddUIButtonOnClick(agreeBtn, {this, [this] { Agree(); }});
  UIQuitButton{quitBtn.Get()};
}

// The answer is written and committed before the window closes. The panel's own close button
// writes nothing, so closing that way does not count as consent here.
void PrivacyView::Agree() const {
  engine::Preferences& prefs = engine::Device::Current().Prefs();
  prefs.SetString("isFirstTime", "0");
  prefs.Commit();
  HideSelf();
}

// -- The toast line -------------------------------------------------------------------------------------------------

void ToastView::Start(const framework::UIViewBase& panel) {
  // The time limit is not kept here: LumiKitView clears its toast when the time is up, and Apply
  // then calls Dismiss.
  _view = panel.GetObject("Toast");
  _text = panel.GetObject<engine::Text>("ToastText");
}

void ToastView::ShowText(const std::string& text) const {
  // The text is set before the line is switched on, so the previous toast does not show through.
  // Apply may repeat this call while a toast stands, with the same result.
  SetText(_text, text);
  SetActive(_view, true);
}

void ToastView::Dismiss() const { SetActive(_view, false); }

}  // namespace emberwick::platform::publisher

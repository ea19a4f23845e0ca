// The publisher SDK's views, one class per window of the SDK's panel. Each is bound to its window's node and takes its
// controls from the panel that holds it; the panel tells it when its window shows and hides.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widgets/input_field.h"
#include "framework/presentation/ui/ui_view_base.h"
#include "platform/publisher/lumi_records.h"
#include "platform/publisher/sdk_event.h"

namespace emberwick::platform::publisher {

// A view of one window: Start binds it once, OnShown and OnHidden follow its window.
class LumiWindowView : public framework::UIViewBase {
 public:
  // `panel` finds the window's controls by name.
  virtual void Start(const framework::UIViewBase& panel) {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // Hides this view's window through the view hub.
  void HideSelf() const;
};

// A label whose text comes from the SDK's text table each time it shows.
class UIText {
 public:
  UIText(std::string key, engine::Text* label) : key(std::move(key)), text(label) {}
  void OnShown() const;

  std::string key;
  Handle<engine::Text> text;
};

// A button that quits the app.
class UIQuitButton {
 public:
  explicit UIQuitButton(engine::Button* button);
};

// A button that signs out and shows the login view again.
class SignOutButton {
 public:
  explicit SignOutButton(engine::Button* button);
};

class LoginView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  void OnShown() override;
  void UpdateInfo();
  void Login();
  void Register();

  Handle<engine::InputField> userNameLoginField, passwordLoginField;
  Handle<engine::InputField> userNameRegisterField, passwordRegisterField, passwordConfirmField;
  Handle<engine::Button> loginButton, registerButton, contactButton;
  Handle<engine::Node> signUpView;
  Handle<engine::Node> signInPanel;
  Handle<engine::Text> contactText;
};

class MenuView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  void OnShown() override;
  void UpdateInfo();

  Handle<engine::Text> menuText, idText, contactText;
  Handle<engine::Node> signInBtn, contactBtn, historyBtn, signOutBtn, deleteAccBtn;
  Handle<engine::Node> accountView, contentView, deleteView;
  Handle<engine::Button> deleteBtn;
};

class FeedbackView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  void Submit();

  Handle<engine::Button> submitButton;
  Handle<engine::InputField> feedbackTextField, contactTextField;
};

class FeedbackRecordView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  void OnShown() override;
  // Each entry in the server's order: its title in bold when it has one, its content, and an empty line.
  static std::string RecordText(const FeedbackResponse& reply);

  Handle<engine::Text> _text;
};

class VerifyView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  // The identity number must not outlive the form.
  void OnHidden() override;
  void Submit();

  Handle<engine::InputField> nameField, idField;
};

// Raises the pay type that the player chose: 3 WeChat, 4 Alipay, 6 PayPal.
class PaymentView : public LumiWindowView {
 public:
  using PayEventHandler = Delegate<void(int)>;
  static inline SdkEvent<PayEventHandler> OnPaymentMethod;

  void Start(const framework::UIViewBase& panel) override;
  void Choose(int payType) const;

  Handle<engine::Button> wechatButton, alipayButton, paypalButton;
};

class PrivacyView : public LumiWindowView {
 public:
  void Start(const framework::UIViewBase& panel) override;
  void Agree() const;

  Handle<engine::Button> privacyBtn, tacBtn, agreeBtn, quitBtn;
};

// The toast line. The hub keeps its second; the view shows and hides the text.
class ToastView : public framework::UIViewBase {
 public:
  void Start(const framework::UIViewBase& panel);
  void ShowText(const std::string& text) const;
  void Dismiss() const;

  Handle<engine::Text> _text;
  Handle<engine::Node> _view;
};

}  // namespace emberwick::platform::publisher

/*
 * Offers the ways to log in and passes the chosen credentials to LoginMgr. A typed pair is
 * checked, saved and sent; a guest's pair is derived from the device, shown in a dialog, and saved
 * and sent on confirmation. The platform button goes straight to LoginMgr, whose chain starts
 * later, on the VerifyLogin event. The age notice is separate from all this and shares one tween
 * helper for opening and closing.
 */
#include "app/login/ui/login_panel.h"

#include "app/login/login_mgr.h"
#include "engine/device/device.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "game/tips/tips_system_manager.h"
#include "platform/sdk/sdk_manager.h"

namespace emberwick::app {
namespace {

using framework::LocalizationManager;
using framework::LocallySaveData;
using framework::UIMgr;

constexpr float kAgeTipSeconds = 0.2f;

}  // namespace

void UILoginPanelView::OnInit() {
  m_account = GetObject<engine::InputField>("InputField_AccName");
  m_password = GetObject<engine::InputField>("InputField_Password");
  m_ageTipPanel = GetObject("AgeTipPanel");
  m_ageBorder = GetObject("AgeBorder");
  m_ageTouch = GetObject<engine::Image>("AgeTouch");
  m_scrollRect = GetObject<engine::ScrollView>("AgeScrollView");

  AddUIButtonOnClick(GetObject("LoginBtn"), {this, &UILoginPanelView::OnLoginBtnClick});
  AddUIButtonOnClick(GetObject("TouristLogin"), {this, &UILoginPanelView::OnTouristLogin});
  AddUIButtonOnClick(GetObject("Age"), {this, &UILoginPanelView::OnAgeTipClick});
  AddUIButtonOnClick(GetObject("AgeCloseBtn"), {this, &UILoginPanelView::OnAgeTipClose});
  AddUIButtonOnClick(GetObject("SDKLoginBtn"), {&LoginMgr::Instance(), &LoginMgr::SDKLogin});

  // Filled in once, from the last saved login. OnShow leaves the fields alone, so text typed
  // before the panel was hidden is still there.
  m_account->SetText(LocallySaveData::Instance().Account());
  m_password->SetText(LocallySaveData::Instance().Password());
}

void UILoginPanelView::OnShow() {
  SetActive(GetObject("SDKPop"), true);
  // A back-end with a login of its own replaces the typed one.
  const bool platformLogin = platform::KSDKManager::Instance().HasPlatformLogin();
  SetActive(GetObject("SDKLoginBtn"), platformLogin);
  // Form and platform button are opposites, so exactly one of them is offered.
  SetActive(GetObject("Form"), !platformLogin);
  SetActive(GetObject("AccountPop"), false);
  SetActive(GetObject("Age"), LocalizationManager::Instance().CureentLanguage() == framework::ELanguageType::zh_cn);
}

void UILoginPanelView::OnLoginBtnClick() {
  const Credentials typed{m_account->GetText(), m_password->GetText()};
  // Nothing is saved or sent while there is an objection; the first one found is shown as the tip.
  if (const auto objection = typed.Objection()) return game::ShowTip(*objection);
  // Saved before the server has answered, so a refused pair is also the one filled in next time.
  LocallySaveData::Instance().SetLoginData(typed.account, typed.password);
  LoginMgr::Instance().Login2(LoginMgr::AccountServerAddress(), typed.account, typed.password);
}

// The dialog shows the password on purpose: it is the guest's only way into the account from another device.
void UILoginPanelView::OnTouristLogin() {
  const LocalizationManager& texts = LocalizationManager::Instance();
  // Derived anew at each click and not stored yet. That is enough, because the same device id
  // gives the same pair.
  const Credentials guest = Credentials::ForGuest(engine::Device::Current().DeviceId());
  UIMgr::Instance().ShowPanel<game::UICommonHint>()->SetHint(
      game::HintType::Text | game::HintType::Center | game::HintType::TouchExit,
      texts.GetValue("游客账号：") + guest.account + '\n' + texts.GetValue("游客密码：") + guest.password,
      texts.GetValue("确定"), {this, [this, guest] { LogInAsGuest(guest); }}, texts.GetValue("ui_login_guest"));
}

// Runs when the guest dialog is confirmed. It works on the copy captured by the lambda, since the
// local pair in OnTouristLogin is gone by then. The dialog is hidden here because the confirm
// action does nothing else to close it.
void UILoginPanelView::LogInAsGuest(const Credentials& guest) {
  UIMgr::Instance().HidePanel<game::UICommonHint>();
  // The form shows the guest's pair too, so a later click on the login button sends the same
  // account.
  m_account->SetText(guest.account);
  m_password->SetText(guest.password);
  LocallySaveData::Instance().SetLoginData(guest.account, guest.password);
  LoginMgr::Instance().Login(guest.account, guest.password);
}

void UILoginPanelView::OnAgeTipClick() {
  SetActive(m_ageTipPanel, true);
  // Border and backdrop start from nothing at every opening, so the tween to 1 runs its full way
  // wherever an earlier one ended.
  m_ageBorder->SetLocalScale(kZero);
  m_ageTouch->SetColor(m_ageTouch->GetColor().WithAlpha(0));
  // The text goes back to position 0 once the opening has finished.
  TweenAgeTip(1, {this, [this] { m_scrollRect->SetScrollPosition(0); }});
}

void UILoginPanelView::OnAgeTipClose() {
  // The panel stays active until the tween has ended; switched off at once, it would vanish
  // without the closing animation.
  TweenAgeTip(0, {this, [this] { SetActive(m_ageTipPanel, false); }});
}

// Scales the border and fades the backdrop together, to 1 for opening and to 0 for closing. Both
// take the same time, so the callback hangs on the fade alone and runs once.
void UILoginPanelView::TweenAgeTip(float end, Delegate<> done) {
  engine::TweenScale(*m_ageBorder, end, kAgeTipSeconds);
  engine::TweenAlpha(*m_ageTouch, end, kAgeTipSeconds).OnComplete(std::move(done));
}

}  // namespace emberwick::app

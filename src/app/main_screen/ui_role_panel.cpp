/*
 * Shows the player's details and settings, and swaps places with the main screen. The view wires
 * its buttons once in OnInit and refills names, level and switches in OnShow. A switch changes the
 * audio and the saved data in memory at once, but only OnClose asks for that data to be saved. The
 * smaller settings panel shares the language list.
 */
#include "app/main_screen/ui_role_panel.h"

#include "app/launcher/loader_info.h"
#include "app/login/login_mgr.h"
#include "app/main_screen/ui_main_panel.h"
#include "engine/render/display/window.h"
#include "engine/ui/widgets/dropdown.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"
#include "platform/sdk/sdk_manager.h"

namespace emberwick::app {
namespace {

using framework::AudioManager;
using framework::LocalizationManager;
using framework::LocallySaveData;
using framework::UIMgr;

// By ELanguageType.
constexpr const char* kLanguageNames[] = {"简体中文", "繁体中文", "English", "日文", "韩文"};
// The role panel offers this many names from the front of the list, so the languages it offers
// must come first there.
constexpr size_t kTranslatedLanguages = 3;

// The chosen index is cast straight to ELanguageType, so the options must be an unbroken run from
// the start of the list: picking the third, index 2, gives ELanguageType{2}. Each call adds
// another handler, so call it once per dropdown.
void OfferLanguages(engine::Dropdown& dropdown, size_t count) {
  dropdown.SetOptions({kLanguageNames, kLanguageNames + count});
  dropdown.OnValueChanged().Add(
      {&dropdown, [](int index) { LocalizationManager::Instance().ChangeLanguage(framework::ELanguageType{index}); }});
}

// The path is joined to the host as it stands, so it brings its own leading slash.
void OpenWebPage(const std::string& path) { engine::Window::OpenInBrowser(LoaderInfo::Current().WebHost() + path); }

}  // namespace

void UIRolePanelView::OnInit() {
  m_sfxToggleView.Init(GetObject("SoundToggle"), {this, &UIRolePanelView::OnSfxToggle});
  m_musicToggleView.Init(GetObject("MusicToggle"), {this, &UIRolePanelView::OnMusicToggle});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, &UIRolePanelView::OnClose});
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, &UIRolePanelView::OnClose});
  AddUIButtonOnClick(GetObject("UserProtocol"), {this, [] { OpenWebPage("/game/user.html"); }});
  AddUIButtonOnClick(GetObject("PrivateProtocol"), {this, [] { OpenWebPage("/game/privacy.html"); }});
  AddUIButtonOnClick(GetObject("LogoutBtn"), {this, [] { LoginMgr::Instance().SDKLogout(); }});
  SetActive(GetObject("LogoutBtn"), platform::KSDKManager::Instance().HasPlatformLogin());
  // The buttons that features bring, such as gift codes and announcements.
  for (const game::ScreenEntry* entry : game::Features().EntriesOf("UIRolePanel")) {
    engine::Node* button = GetObject(entry->button);
    // An entry without a `shows` test is always visible. The test runs here only, not each time
    // the panel is shown.
    SetActive(button, !entry->shows || entry->shows());
    // Copies the callable, so the handler does not depend on the entry.
    AddUIButtonOnClick(button, {this, [open = entry->open] { open(); }});
  }

  auto& dropdown = *GetObject<engine::Dropdown>("Dropdown");
  // The options go in before the value that selects one of them.
  OfferLanguages(dropdown, kTranslatedLanguages);
  // The saved language, or the device's while none is saved.
  dropdown.SetValueWithoutNotify(static_cast<int>(LocalizationManager::Instance().CureentLanguage()));
}

void UIRolePanelView::OnShow() {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  SetText(GetObject("RoleName"), role.Name);
  SetText(GetObject("RoleLevel"), std::to_string(role.Level));
  SetText(GetObject("AccValue"), std::to_string(role.RoleId));
  const framework::LocalAccountData& saved = LocallySaveData::Instance().Data();
  // Volumes are numbers but the switches have two states: 1 or more counts as on, so 0.5 would
  // show as off.
  m_sfxToggleView.SetStatus(saved.SFXVolume >= 1);
  m_musicToggleView.SetStatus(saved.SoundVolume >= 1);
}

// Receives the status before the tap: true means switch off, so the volume becomes 0; false makes
// it 1.
void UIRolePanelView::OnSfxToggle(bool wasOn) {
  const float volume = wasOn ? 0.f : 1.f;
  m_sfxToggleView.SetStatus(!wasOn);
  AudioManager::Instance().SetSFXVolume(volume);
  LocallySaveData::Instance().Data().SFXVolume = volume;
}

// Works as OnSfxToggle does, but the music's volume is kept in the field SoundVolume.
void UIRolePanelView::OnMusicToggle(bool wasOn) {
  const float volume = wasOn ? 0.f : 1.f;
  m_musicToggleView.SetStatus(!wasOn);
  AudioManager::Instance().SetMusicVolume(volume);
  LocallySaveData::Instance().Data().SoundVolume = volume;
}

// Hiding the panel leads to UIRolePanel::OnHide, which brings the main screen back.
void UIRolePanelView::OnClose() {
  LocallySaveData::Instance().Save();
  UIMgr::Instance().HidePanel<UIRolePanel>();
}

void UIRolePanel::OnShow() { UIMgr::Instance().HidePanel<UIMainPanel>(); }

void UIRolePanel::OnHide() { UIMgr::Instance().ShowPanel<UIMainPanel>(); }

// Offers all five names, not just the first three.
void UIGameSettingsPanelView::OnInit() {
  OfferLanguages(*GetObject<engine::Dropdown>("Dropdown"), std::size(kLanguageNames));
  AddUIButtonOnClick(GetObject("CloseBtn"), {this, [] { UIMgr::Instance().HidePanel<UIGameSettingsPanel>(); }});
}

}  // namespace emberwick::app

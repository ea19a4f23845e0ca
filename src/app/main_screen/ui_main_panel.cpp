#include "app/main_screen/ui_main_panel.h"

#include <algorithm>

#include "app/login/ui/create_player_panel.h"
#include "app/main_screen/ui_role_panel.h"
#include "app/role/role_player_manager.h"
#include "engine/ui/ui_tweens.h"
#include "features/items/unlocks/unlock_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIMgr;
using items::GuideManager;
using Unlock = items::UnlockDefine;

constexpr char kGuideModule[] = "UIMainPanelView";
constexpr int32_t kAlwaysOpen = 0;

struct MenuPage {
  EMainMenu index;
  const char* button;
  int32_t unlockId;
  // Both null for the city itself.
  const char* panel;
  const char* redDot;
};

// In the order in which the buttons rise.
// TODO(treasure-box), TODO(dungeons): register the page's panel and activate its slot in UIMainMenuPanel
constexpr MenuPage kPages[] = {
    {kMenuCity, "MainCity", kAlwaysOpen, nullptr, nullptr},
    {kMenuHeroes, "HeroCard", kAlwaysOpen, "UIHeroListPanel", "h_root"},
    {kMenuMainLevels, "BattleStage", Unlock::MAIN_LEVEL_UNLOCK_ID, "UIMainLevelPanel", "UI_ML"},
    {kMenuTreasureBox, "ChestBtn", Unlock::TREASUREBOX_UNLOCK_ID, "UIActiveTreasureBoxPanel", "MAIN_UI_BAOXIANG"},
    {kMenuPackage, "MainPackageBtn", Unlock::PACKAGE_UNLOCK_ID, "UIPackagePanel", "UI_PACKAGE"},
    {kMenuDungeons, "ActivityBtn", Unlock::DAILY_COPY_MAP_NA_UNLOCK_ID, "UIDailyCopyMapPanel",
     "MAIN_UI_DAILY_COPY_MAP"},
};

struct SideEntry {
  std::string_view button;
  int32_t unlockId;
  void (*open)();
  bool hidesMainScreen = true;
};

// TODO(gifts): GrowthGiftBtn (1021) and PayActivityBtn (1020) open UIRiChangPanel with PanelViewIndex 1 and 0
// TODO(gifts): FirstGiftBtn (1019) opens UIFirstGiftPanel, then calls FirstGiftManager::UpdateFirstClickTime
// TODO(mail): MailBoxBtn (1015) opens UIMailBoxPanel
// TODO(feedback): FeedbackBtn opens UIFeedbackPanel over the main screen
// TODO(shops): ShopBtn opens UIShopPanel; RealMoneyBorder (1010), made tappable, opens it with viewIndex 1
// TODO(friends): SocialBtn (1018) opens UISocialPanel over the main screen, with TabIndex 1
// TODO(quests): QuestBtn (1012) opens UIQuestPanel
// TODO(card-pulls): PullCardBtn (1017) opens UIPullCardPanel
// TODO(seven-day): SevenDayBtn (1024) opens UISevenDayPanel with TabIndex 1
constexpr SideEntry kSideEntries[] = {
    {"OfflineRewardBtn", Unlock::OFFLINE_REWARD_UNLOCK_ID, [] { UIMgr::Instance().ShowPanel("UIOfflineRewardPanel"); }},
    {"RoleHead", kAlwaysOpen, [] { UIMgr::Instance().ShowPanel<UIRolePanel>(); }},
};

constexpr std::pair<const char*, const char*> kSideRedDots[] = {
    {"MAIN_UI_QUEST", "QuestBtnRedDot"},        {"MAIN_UI_MAIL", "MailBoxRedDot"},
    {"MAIN_UI_SOCIAL", "SocialRedDot"},         {"MAIN_UI_PULLCARD", "PullCardRedDot"},
    {"MAIN_UI_OFFLINE", "OfflineRewardRedDot"}, {"MAIN_UI_SEVENDAY", "SevenDayRedDot"},
    {"MAIN_UI_ACTIVITY", "PayActivityRedDot"},
};

// Tips what opens a locked feature.
bool IsLocked(int32_t unlockId) {
  return unlockId != kAlwaysOpen && items::UnlockManager::Instance().IsLock(unlockId, true);
}

// The two pages that lead to battles: their buttons grow and rise as a pair.
bool IsBattlePage(int32_t page) { return page == kMenuMainLevels || page == kMenuDungeons; }

void HidePage(const MenuPage& page) {
  if (page.panel) UIMgr::Instance().HidePanel(page.panel);
}

}  // namespace

void UIMainPanelView::OnInit() {
  for (const MenuPage& page : kPages) {
    UIMainMenuButtonView& button = *m_menuList.emplace_back(MakeOwned<UIMainMenuButtonView>());
    button.Init(GetObject(page.button), {this, [this, &page](UIMainMenuButtonView*) { SelectPage(page.index); }},
                {this, [&page] { HidePage(page); }});
    if (page.redDot) m_redDots.Bind(page.redDot, button.Dot());
  }
  for (const SideEntry& entry : kSideEntries) {
    AddUIButtonOnClick(GetObject(entry.button), {this, [this, &entry] { OpenEntry(entry.button); }});
  }
  for (const auto& [path, dot] : kSideRedDots) m_redDots.Bind(path, GetObject(dot));
  m_firstGiftBtn.Init(GetObject("FirstGiftBtn"), {});
  m_redDots.Bind("MAIN_UI_FIRST_GIFT", m_firstGiftBtn.Dot());
  m_topContentPos = GetObject<engine::RectTransform>("TopContent")->AnchoredPosition();
  // TODO(gifts): bind SpecialModule to a UISpecialGiftModuleView; CheckFirstGift on FirstGiftUpdate
  GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, &UIMainPanelView::OnGuideGetWidget});
}

void UIMainPanelView::OnShow() {
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::GoldMoneyChange, {this, &UIMainPanelView::OnResourceUpdate});
  events.AddEvent(EGameEventEnum::RealMoneyChange, {this, &UIMainPanelView::OnResourceUpdate});
  events.AddEvent(EGameEventEnum::RoleNameUpdate, {this, &UIMainPanelView::OnRoleNameUpdate});
  Flush();
}

void UIMainPanelView::OnFlush() {
  OnResourceUpdate();
  OnRoleNameUpdate();
  PlayEntrance();
  // The city stands in for a page that turns out to be locked.
  OnUpdateButton(kMenuCity);
  SelectPage(menuIndex);
  // TODO(gifts): refresh the special gifts; once 1019 is open, FirstGiftBtn shows while FirstGiftManager::HaveAnyGift
  // TODO(seven-day): SevenDayBtn shows while SevenDayMgr::IsCanGetReward, also checked on SevenDayEnd
}

void UIMainPanelView::OnHide() {
  GameEventController::Instance().RemoveEventsOf(this);
  menuIndex = kMenuCity;
}

void UIMainPanelView::OnDispose() {
  GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  GameEventController::Instance().RemoveEventsOf(this);
  m_redDots.Clear();
  m_firstGiftBtn.Dispose();
  for (const auto& button : std::exchange(m_menuList, {})) button->Dispose();
}

void UIMainPanelView::SelectPage(int32_t index) {
  const auto page = std::ranges::find(kPages, index, &MenuPage::index);
  if (page == std::end(kPages) || IsLocked(page->unlockId)) return;
  OnUpdateButton(index);
  if (page->panel) UIMgr::Instance().ShowPanel(page->panel);
  const bool isInFirstGuide = GuideManager::Instance().CurrentGroupId() == GuideManager::kFirstGroup;
  if (index == kMenuCity && isInFirstGuide && RolePlayerManager::Instance().RoleData().Name.empty()) {
    UIMgr::Instance().ShowPanel<UICreatePlayerPanel>();
  }
}

items::GuideAnswer UIMainPanelView::OnGuideGetWidget(const std::string& uiName, const std::string&) const {
  const bool isRising = m_isAnimation && (uiName == "HeroCard" || uiName == "MainCity");
  if (!IsShow() || isRising) return std::nullopt;
  return items::GuideHandlerInfo{GetObject(uiName)};
}

void UIMainPanelView::OpenEntry(std::string_view key, bool checksUnlock) {
  const auto entry = std::ranges::find(kSideEntries, key, &SideEntry::button);
  if (entry == std::end(kSideEntries) || (checksUnlock && IsLocked(entry->unlockId))) return;
  entry->open();
  if (entry->hidesMainScreen) UIMgr::Instance().HidePanel<UIMainPanel>();
}

void UIMainPanelView::OnUpdateButton(int32_t selected) {
  ShowSideEntries(selected == kMenuCity);
  for (size_t i = 0; i < m_menuList.size(); ++i) {
    UIMainMenuButtonView& button = *m_menuList[i];
    const int32_t page = kPages[i].index;
    page == selected ? button.Select() : button.UnSelect();
    page == selected || (IsBattlePage(page) && IsBattlePage(selected)) ? button.ScaleUp() : button.ScaleDown();
  }
}

void UIMainPanelView::OnlyShowBottom() { ShowSideEntries(false); }

void UIMainPanelView::ShowSideEntries(bool isShow) {
  // FeedbackBtn and SpecialModule lie within these groups.
  for (const char* group : {"TopLeftFunction", "TopRightFunction", "BottomLeftFunction"}) {
    SetActive(GetObject(group), isShow);
  }
}

void UIMainPanelView::PlayEntrance() {
  constexpr float kTopRise = 100, kTopSeconds = 0.3f, kButtonStagger = 0.1f;
  auto& top = *GetObject<engine::RectTransform>("TopContent");
  engine::KillTweens(*top.GetNode());
  top.SetAnchoredPosition(m_topContentPos + Vec2(0, kTopRise));
  engine::TweenAnchoredPosition(top, m_topContentPos, kTopSeconds).SetEase(engine::Ease::Linear);

  m_isAnimation = true;
  m_entrance.Kill();
  m_entrance = engine::Sequence(*this);
  for (size_t i = 0; i < m_menuList.size(); ++i) {
    UIMainMenuButtonView& button = *m_menuList[i];
    button.MoveReady();
    if (IsBattlePage(kPages[i].index)) {
      m_entrance.Append(button.DoMove(0));
    } else {
      m_entrance.Insert(0, button.DoMove(static_cast<float>(i) * kButtonStagger));
    }
  }
  m_entrance.AppendCallback({this, [this] { m_isAnimation = false; }});
}

void UIMainPanelView::OnResourceUpdate() {
  const RoleData& role = RolePlayerManager::Instance().RoleData();
  SetText(GetObject("RealMoneyValue"), framework::UINumberHelper::FormatCurrency(role.RealMoney, 1));
  SetText(GetObject("GoldValue"), framework::UINumberHelper::FormatCurrency(role.GoldMoney, 1));
}

// A keeper who has not been named yet shows no empty plate beside the portrait.
void UIMainPanelView::OnRoleNameUpdate() {
  const std::string& name = RolePlayerManager::Instance().RoleData().Name;
  SetText(GetObject("RoleName"), name);
  SetActive(GetObject("NamePlate"), !name.empty());
}

void UIMainPanel::SetParams(const framework::UIParams* params) {
  if (const auto* page = dynamic_cast<const UIMainPanelParams*>(params)) View().menuIndex = page->MenuIndex;
}

void UIMainPanel::OnHide() {
  std::ranges::for_each(kPages, HidePage);
  UIMgr::Instance().HidePanel("UIActivityPanel");
}

}  // namespace emberwick::app

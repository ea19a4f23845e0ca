#include "app/main_screen/ui_main_panel.h"

#include <algorithm>
#include <iterator>

#include "app/login/ui/create_player_panel.h"
#include "app/main_screen/ui_role_panel.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/render/upload_ahead.h"
#include "engine/render/warm_ahead.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/features/feature_registry.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::app {
namespace {

using framework::EGameEventEnum;
using framework::UIMgr;
using game::GuideManager;

constexpr char kGuideModule[] = "UIMainPanelView";
constexpr char kScreen[] = "UIMainPanel";

// The bottom row, in the order in which its buttons rise. The city is the shell's own page; the others show only
// once a feature registers them.
constexpr std::pair<int32_t, std::string_view> kRow[] = {
    {game::kMenuCity, "MainCity"},          {game::kMenuHeroes, "HeroCard"},
    {game::kMenuMainLevels, "BattleStage"}, {game::kMenuTreasureBox, "ChestBtn"},
    {game::kMenuPackage, "MainPackageBtn"}, {game::kMenuDungeons, "ActivityBtn"},
};

// The side buttons of the shell itself.
constexpr std::string_view kRoleHead = "RoleHead";
// What every full page stands on.
constexpr std::string_view kBackdropAtlas = "backdrop";

// Tips what opens a locked feature.
bool IsLocked(int32_t unlockId) { return unlockId != 0 && game::UnlockManager::Instance().IsLock(unlockId, true); }
bool IsLockedQuietly(int32_t unlockId) {
  return unlockId != 0 && game::UnlockManager::Instance().IsLock(unlockId, false);
}

// A button whose template has a Lock shows it, greyed, while its feature is locked; it still answers a tap with the
// tip. The others, such as the gem counter, look the same either way.
void DrawLock(engine::Node* button, int32_t unlockId) {
  engine::Node* lock = framework::UIViewBase::FindGameObject(button, "Lock");
  if (!lock) return;
  const bool locked = IsLockedQuietly(unlockId);
  framework::UIViewBase::SetActive(lock, locked);
  framework::UIViewBase::SetDimmed(button, locked);
}

// The two pages that lead to battles: their buttons grow and rise as a pair.
bool IsBattlePage(int32_t page) { return page == game::kMenuMainLevels || page == game::kMenuDungeons; }

const game::ScreenEntry* PageEntry(int32_t page) {
  for (const game::ScreenEntry* entry : game::Features().EntriesOf(kScreen)) {
    if (entry->page == page) return entry;
  }
  return nullptr;
}

void HidePage(int32_t page) {
  if (const game::ScreenEntry* entry = PageEntry(page)) UIMgr::Instance().HidePanel(entry->panel);
}

}  // namespace

void UIMainPanelView::OnInit() {
  for (const auto& [page, button] : kRow) {
    const game::ScreenEntry* entry = PageEntry(page);
    if (page != game::kMenuCity && !entry) continue;
    engine::Node* node = GetObject(std::string(button));
    // A page that a feature brings opens its slot in the row.
    SetActive(node->Parent(), true);
    UIMainMenuButtonView& view = *m_menuList.emplace_back(MakeOwned<UIMainMenuButtonView>());
    m_menuPages.push_back(page);
    view.Init(node, {this, [this, page](UIMainMenuButtonView*) { SelectPage(page); }},
              {this, [page] { HidePage(page); }});
    if (entry && !entry->redDot.empty()) m_redDots.Bind(entry->redDot, view.Dot());
  }
  AddUIButtonOnClick(GetObject(std::string(kRoleHead)), {this, [this] { OpenEntry(kRoleHead); }});
  for (const game::ScreenEntry* entry : game::Features().EntriesOf(kScreen)) {
    if (entry->page) continue;
    engine::Node* button = GetObject(entry->button);
    AddUIButtonOnClick(button, {this, [this, key = entry->button] { OpenEntry(key); }});
    if (!entry->redDot.empty())
      m_redDots.Bind(entry->redDot, GetObject(entry->dotNode.empty() ? "RedDot" : entry->dotNode));
    if (!entry->effect.empty()) m_entryEffects.emplace_back(entry, framework::UIEffectSlot{});
  }
  m_topContentPos = GetObject<engine::RectTransform>("TopContent")->AnchoredPosition();
  GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, &UIMainPanelView::OnGuideGetWidget});
}

void UIMainPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::GoldMoneyChange, {this, &UIMainPanelView::OnResourceUpdate});
  m_life.Listen(EGameEventEnum::RealMoneyChange, {this, &UIMainPanelView::OnResourceUpdate});
  m_life.Listen(EGameEventEnum::RoleNameUpdate, {this, &UIMainPanelView::OnRoleNameUpdate});
  Flush();
  LoadScreensAhead();
  engine::WarmDrawingAhead();
}

void UIMainPanelView::LoadScreensAhead() {
  if (!m_screensAhead.empty()) return;
  m_screensAhead = LoadAtlasesAhead({kBackdropAtlas});
  m_templatesAhead.clear();
  m_framesShown = 0;
  for (const game::ScreenEntry* entry : game::Features().EntriesOf(kScreen)) {
    if (IsLockedQuietly(entry->unlockId) || (entry->shows && !entry->shows())) continue;
    for (const std::string_view atlas : entry->atlases)
      std::ranges::move(LoadAtlasesAhead({atlas}), std::back_inserter(m_screensAhead));
    if (entry->currentAtlases) {
      for (const std::string& atlas : entry->currentAtlases())
        std::ranges::move(LoadAtlasesAhead({atlas}), std::back_inserter(m_screensAhead));
    }
    m_templatesAhead.insert(m_templatesAhead.end(), entry->templates.begin(), entry->templates.end());
  }
  std::ranges::reverse(m_templatesAhead);
}

void UIMainPanelView::OnUpdate() {
  // Each hangs beneath its button, and so shows exactly while the button does.
  if (std::exchange(m_isEffectPending, false)) {
    for (auto& [entry, effect] : m_entryEffects) effect.Play(entry->effect, GetObject(entry->button));
  }
  // Its own opening, with the pictures it draws first, takes the frames of about a fifth of a second.
  constexpr int kOpeningFrames = 12;
  if (m_templatesAhead.empty() || ++m_framesShown <= kOpeningFrames) return;
  // The catalogue keeps what it decodes, for the screen to find when it opens.
  framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(m_templatesAhead.back());
  m_templatesAhead.pop_back();
}

void UIMainPanelView::OnFlush() {
  OnResourceUpdate();
  OnRoleNameUpdate();
  PlayEntrance();
  // The city stands in for a page that turns out to be locked.
  OnUpdateButton(game::kMenuCity);
  SelectPage(menuIndex);
  ShowRegisteredEntries();
}

void UIMainPanelView::ShowRegisteredEntries() {
  for (const game::ScreenEntry* entry : game::Features().EntriesOf(kScreen)) {
    engine::Node* button = GetObject(entry->button);
    if (!entry->page) SetActive(button, !entry->shows || entry->shows());
    DrawLock(button, entry->unlockId);
  }
  // Played from the first update: a screen shown on entering the city comes before the city's scene is current.
  m_isEffectPending = true;
}

void UIMainPanelView::OnHide() {
  m_life.Drop();
  // A screen opened from here draws its own pictures; what the others still wait for stays off the card until the
  // city shows again and asks anew.
  for (const auto& atlas : m_screensAhead) {
    for (const engine::TexturePtr& page : atlas->Pages()) engine::WithdrawUpload(page);
  }
  m_screensAhead.clear();
  m_templatesAhead.clear();
  for (auto& [entry, effect] : m_entryEffects) effect.Remove();
  menuIndex = game::kMenuCity;
}

void UIMainPanelView::OnDispose() {
  GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  m_life.Drop();
  m_redDots.Clear();
  for (auto& [entry, effect] : std::exchange(m_entryEffects, {})) effect.Remove();
  for (const auto& button : std::exchange(m_menuList, {})) button->Dispose();
  m_menuPages.clear();
}

void UIMainPanelView::SelectPage(int32_t index) {
  const game::ScreenEntry* page = PageEntry(index);
  if (index != game::kMenuCity && (!page || IsLocked(page->unlockId))) return;
  OnUpdateButton(index);
  if (page) UIMgr::Instance().ShowPanel(page->panel);
  const bool isInFirstGuide = GuideManager::Instance().CurrentGroupId() == GuideManager::kFirstGroup;
  if (index == game::kMenuCity && isInFirstGuide && game::RolePlayerManager::Instance().RoleData().Name.empty()) {
    UIMgr::Instance().ShowPanel<UICreatePlayerPanel>();
  }
}

game::GuideAnswer UIMainPanelView::OnGuideGetWidget(const std::string& uiName, const std::string&) const {
  const bool isRising = m_isAnimation && (uiName == "HeroCard" || uiName == "MainCity");
  if (!IsShow() || isRising) return std::nullopt;
  return game::GuideHandlerInfo{GetObject(uiName)};
}

void UIMainPanelView::OpenEntry(std::string_view key, bool checksUnlock) {
  if (key == kRoleHead) {
    UIMgr::Instance().ShowPanel<UIRolePanel>();
    UIMgr::Instance().HidePanel<UIMainPanel>();
    return;
  }
  const game::ScreenEntry* entry = game::Features().FindEntry(kScreen, key);
  if (!entry || entry->page || (checksUnlock && IsLocked(entry->unlockId))) return;
  entry->open();
  if (entry->hidesMainScreen) UIMgr::Instance().HidePanel<UIMainPanel>();
}

void UIMainPanelView::OnUpdateButton(int32_t selected) {
  ShowSideEntries(selected == game::kMenuCity);
  for (size_t i = 0; i < m_menuList.size(); ++i) {
    UIMainMenuButtonView& button = *m_menuList[i];
    const int32_t page = m_menuPages[i];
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
    if (IsBattlePage(m_menuPages[i])) {
      m_entrance.Append(button.DoMove(0));
    } else {
      m_entrance.Insert(0, button.DoMove(static_cast<float>(i) * kButtonStagger));
    }
  }
  m_entrance.AppendCallback({this, [this] { m_isAnimation = false; }});
}

void UIMainPanelView::OnResourceUpdate() {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  SetText(GetObject("RealMoneyValue"), framework::UINumberHelper::FormatCurrency(role.RealMoney, 1));
  SetText(GetObject("GoldValue"), framework::UINumberHelper::FormatCurrency(role.GoldMoney, 1));
}

// A keeper who has not been named yet shows no empty plate beside the portrait.
void UIMainPanelView::OnRoleNameUpdate() {
  const std::string& name = game::RolePlayerManager::Instance().RoleData().Name;
  SetText(GetObject("RoleName"), name);
  SetActive(GetObject("NamePlate"), !name.empty());
}

void UIMainPanel::SetParams(const framework::UIParams* params) {
  if (const auto* page = dynamic_cast<const game::UIMainPanelParams*>(params)) View().menuIndex = page->MenuIndex;
}

void UIMainPanel::OnHide() {
  for (const auto& [page, button] : kRow) HidePage(page);
  UIMgr::Instance().HidePanel("UIActivityPanel");
}

}  // namespace emberwick::app

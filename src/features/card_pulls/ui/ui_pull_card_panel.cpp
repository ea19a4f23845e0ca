/*
 * Runs the pull screen and the reveal on top of it. The screen sends requests through the manager
 * and redraws from its state when events arrive; a pull event hands the last rewards to the
 * reveal. The reveal queues the filled slots, shakes the crystal, then shows one card at a time,
 * each finished card calling DoItemShow for the next until the queue is empty and the bottom row
 * appears. Delayed steps are kept in each view's ScreenLife, and the hint bubble also carries a
 * turn number that outdates its old timers.
 */
#include "features/card_pulls/ui/ui_pull_card_panel.h"

#include "config/configure_manager.h"
#include "config/generated/items.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "features/card_pulls/pull_card_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/item_define.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/hero_roster.h"

namespace emberwick::card_pulls {
namespace {

using engine::Ease;
using framework::EGameEventEnum;
using framework::Localize;

constexpr int32_t kTen = 10;
// Used only to report an oversized list. How many cards can be shown depends on the number of
// slots.
constexpr size_t kMaxCards = 10;
// Used for both the crystal's shake and the timer that starts the cards, so that the first card
// leaves as the shake ends.
constexpr float kOpeningSeconds = 1.5f;

const config::Tables& Tables() { return config::ConfigureManager::CfgTable(); }

std::string IconOf(int32_t itemId) {
  // An id without a row gives an empty icon name instead of a null access.
  const auto* row = Tables().TbItemBase().GetOrDefault(itemId);
  return row ? row->Icon : std::string();
}

// A top-quality hero item gets the long show.
bool IsHighQuality(const game::ItemPtr& item) {
  // An empty item, or one without a row, counts as normal and gets the short show.
  const config::CfgItemBase* row = item ? item->Info : nullptr;
  return row && row->ItemType == game::ItemDefine::ITEM_TYPE_HERO_SHARD && (row->Quality == 4 || row->Quality == 5);
}

}  // namespace

// The old effect goes first, so a slot carries one at a time. A scale of 180 plays at 1.8 times
// the size, 100 at the natural size.
void UIPullItemView::PlayEffect(const std::string& effectName, float scale) {
  m_effect.Remove();
  // The scales are in hundredths of the card.
  m_effect.Play(effectName, Root(), {.scale = scale / 100});
}

void UIPullItemView::OnHide() {
  RemoveEffect();
  UIItemView::OnHide();
}

void UIPullItemView::OnDispose() {
  RemoveEffect();
  UIItemView::OnDispose();
}

void SummonerFigure::Create(engine::Node* parent, int baseOrder) {
  m_baseOrder = baseOrder;
  // The callback runs when the model reports its load, so placement and sorting wait until then.
  // It also lights the hands, because a CreateRoleEffects call made before the load returns
  // without doing anything.
  m_roleSRM.Create("UI_Drawcard_2D", parent, {this, [this](bool) {
                                                m_roleSRM.SetPosition();
                                                m_roleSRM.SetRotation();
                                                m_roleSRM.SetScale(1.f);
                                                m_roleSRM.SetOrderLayerByBase(m_baseOrder);
                                                CreateRoleEffects();
                                              }});
}

void SummonerFigure::CreateRoleEffects() {
  // The attach points of the summoner's left and right hands.
  constexpr int kLeftHand = 6, kRightHand = 7;
  // The attach points are taken from the loaded model, so there is nothing to hang the effects on
  // before that.
  if (!m_roleSRM.IsLoaded()) return;
  m_leftEffect.Play("Effect_UI_Drawcard_2D", m_roleSRM.GetAttachPoint(kLeftHand));
  m_rightEffect.Play("Effect_UI_Drawcard_2D", m_roleSRM.GetAttachPoint(kRightHand));
}

void SummonerFigure::RemoveRoleEffects() {
  m_leftEffect.Remove();
  m_rightEffect.Remove();
}

void SummonerFigure::Release() {
  RemoveRoleEffects();
  m_roleSRM.Release();
}

void UIPullCardOpenPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("ConfirmBtn"), {this, &UIPullCardOpenPanelView::OnTouchLayer});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, &UIPullCardOpenPanelView::OnTouchLayer});
  AddUIButtonOnClick(GetObject("AgainBtn"), {this, &UIPullCardOpenPanelView::OnAgainBtn});
  SetText(GetObject("AgainOpenCount"), std::to_string(RolePullCards().PullTenPrice));
  // Recorded before any opening shakes the crystal, so cards start from its resting place. This is
  // a world position, unlike the slots' homes below.
  ShuiJinPos = GetObject("ShuiJing")->Position();
  m_itemViewList = CreateChildViews<UIPullItemView>(Slots());
  // The homes are local to the slot container and share their index with m_itemViewList. They must
  // be read here, before a reveal moves the cards.
  for (const auto& slot : m_itemViewList) m_itemViewPosList.push_back(slot->Root()->LocalPosition());
}

void UIPullCardOpenPanelView::OnShow() {
  // The figure takes m_baseOrder here, so SetBaseOrder has to be called before Show.
  m_role.Create(GetObject("RoleRoot"), m_baseOrder);
  RunOpening();
  m_role.CreateRoleEffects();
}

void UIPullCardOpenPanelView::OnHide() {
  // The kept tweens and timers go first, since their callbacks work on the queue and the slots
  // that are cleared below.
  m_life.Drop();
  m_propDataList.clear();
  m_isRevealing = false;
  m_starEffect.Remove();
  m_shakeEffect.Remove();
  for (const auto& slot : m_itemViewList) slot->Hide();
  m_role.RemoveRoleEffects();
}

void UIPullCardOpenPanelView::OnDispose() {
  m_role.Release();
  m_starEffect.Remove();
  m_shakeEffect.Remove();
  m_propDataList.clear();
  m_life.Drop();
}

// Fills the slots from the front and queues the filled ones in the same order. One reward uses
// slot 0 and hides the rest. The queue holds plain pointers; m_itemViewList owns the slots.
void UIPullCardOpenPanelView::SetProp(const game::PropList& list) {
  // This only logs. The loop below runs over the slots, so rewards beyond the last slot are not
  // shown.
  if (list.size() > kMaxCards) framework::KLog::Error("PullCardItem Error Count:{0}", list.size());
  m_propDataList.clear();
  for (size_t i = 0; i < m_itemViewList.size(); ++i) {
    UIPullItemView& slot = *m_itemViewList[i];
    if (i >= list.size()) {
      slot.Hide();
      continue;
    }
    slot.SetPropData(list[i]);
    m_propDataList.push_back(&slot);
  }
}

void UIPullCardOpenPanelView::RunOpening() {
  // A replay can start while steps of the previous reveal are still pending, so those are dropped
  // before anything is reset.
  m_life.Drop();
  isCanTouch = false;
  m_isRevealing = true;
  SetActive(GetObject("CenterShow"), false);
  SetActive(GetObject("BottomContainer"), false);
  m_shakeEffect.Remove();
  for (size_t i = 0; i < m_itemViewList.size(); ++i) {
    engine::Node* slot = m_itemViewList[i]->Root();
    // An interrupted long show can leave a card under the other container, scaled and away from
    // home. Each slot is put back under its own parent, and stays inactive until its turn comes.
    SetParent(slot, Slots(), kOne, m_itemViewPosList[i]);
    SetActive(slot, false);
  }
  auto& mask = *GetObject<engine::Image>("ItemMask");
  // White with no alpha, so that the long show can fade it in from nothing.
  mask.SetColor({1, 1, 1, 0});
  SetActive(GetObject("ItemMask"), false);
  engine::Node& crystal = *GetObject("ShuiJing");
  m_life.Keep(engine::TweenShakePosition(crystal, Vec3(20), kOpeningSeconds, 25, 90).SetEase(Ease::OutBack));
  m_life.After(kOpeningSeconds, {this, &UIPullCardOpenPanelView::StartCards});
  m_starEffect.Play("Effect_UI_DrawcardStar", &crystal);
  m_shakeEffect.Play("Effect_UI_Drawcard", &crystal);
}

void UIPullCardOpenPanelView::StartCards() {
  SetActive(GetObject("CenterShow"), true);
  const PullCardManager& pulls = RolePullCards();
  // Decided once as the cards start, with the price of a ten pull. CanPullAgain looks at gems and
  // today's allowance, not at tickets.
  SetActive(GetObject("AgainBtn"), CanPullAgain(pulls.Purse(pulls.PullTenPrice)));
  // Restarted with the queue, because DoItemShow uses it to find the home of the card at the
  // front.
  ShowViewIndex = 0;
  DoItemShow();
}

// One step of the reveal: it takes the next card and starts its show, and CompleteCard leads back
// here. An empty queue ends the reveal, so an empty reward list goes straight to the bottom row.
void UIPullCardOpenPanelView::DoItemShow() {
  if (m_propDataList.empty()) {
    engine::Node& bottom = *GetObject("BottomContainer");
    SetActive(&bottom, true);
    bottom.SetLocalScale(Vec3(0));
    m_life.Keep(engine::TweenScale(bottom, 1, 0.2f).SetEase(Ease::OutBack));
    // From here on a tap may close the reveal; OnTouchLayer ignores earlier ones.
    isCanTouch = true;
    m_isRevealing = false;
    return;
  }
  UIPullItemView& slot = *m_propDataList.front();
  m_propDataList.pop_front();
  // SetProp queues slots in index order, so the third card popped is slot 2 and flies to home 2.
  // The copy stays valid for the callbacks after the index moves on.
  const Vec3 home = m_itemViewPosList[ShowViewIndex];
  if (IsHighQuality(slot.Item())) {
    ShowHighQuality(slot, home);
  } else {
    ShowNormal(slot, home);
  }
  // The remainder keeps the index within the homes: with 10 slots, 9 is followed by 0. A queued
  // card is itself a slot, so the divisor is not zero here.
  ShowViewIndex = (ShowViewIndex + 1) % m_itemViewList.size();
}

// The steps are chained through OnComplete: 0.25 s to the showing place, a shake of 1.7 s, then
// 0.25 s back home, after which CompleteCard carries on. The scale and mask tweens run beside that
// chain and do not drive it.
void UIPullCardOpenPanelView::ShowHighQuality(UIPullItemView& slot, Vec3 home) {
  engine::Node& card = *slot.Root();
  SetActive(&card, true);
  SetParent(&card, GetObject("ItemScrollViewHigh"));
  // A world position, set after the change of parent, so the card starts at the crystal whichever
  // container it hangs under.
  card.SetPosition(ShuiJinPos);
  card.SetLocalScale(kOne);
  m_life.Keep(engine::TweenScale(card, 1.2f, 0.5f).SetEase(Ease::OutBack));
  auto& mask = *GetObject<engine::Image>("ItemMask");
  SetActive(GetObject("ItemMask"), true);
  // Opaque white: the long show has the screen to itself.
  m_life.Keep(engine::TweenAlpha(mask, 1, 0.1f));

  // The slot is captured by reference, which holds because m_itemViewList owns it beyond the
  // tween. The home is captured by value, since the parameter is gone when this runs.
  const auto back = [this, &slot, home] {
    engine::Node& node = *slot.Root();
    m_life.Keep(engine::TweenAlpha(*GetObject<engine::Image>("ItemMask"), 0, 0.1f));
    m_life.Keep(engine::TweenScale(node, 1, 0.1f).SetEase(Ease::OutBack));
    // The card still hangs under the high container, while home is local to the slot container.
    // TransformPoint turns it into the world position that this move needs.
    m_life.Keep(engine::TweenMove(node, Slots()->TransformPoint(home), 0.25f)
                    .SetEase(Ease::OutBack)
                    .OnComplete({this, [this, &slot, home] {
                                   slot.PlayEffect("Effect_UI_DrawcardReaction", 100);
                                   // Only on arrival does the card return to its own container, at
                                   // exactly its home and at full scale, whatever the easing left
                                   // behind.
                                   SetParent(slot.Root(), Slots(), kOne, home);
                                   // The fade takes 0.1 s and the move 0.25 s, so the mask is
                                   // already transparent when it is switched off.
                                   SetActive(GetObject("ItemMask"), false);
                                   CompleteCard(slot);
                                 }}));
  };
  // Takes a copy of back, because both lambdas run long after this method has returned.
  const auto arrived = [this, &slot, back] {
    slot.PlayEffect("Effect_UI_DrawcardReaction1", 180);
    framework::AudioManager::Instance().PlaySFX("pull_card_get_hero_better");
    m_life.Keep(engine::TweenShakePosition(*slot.Root(), Vec3(5), 1.7f, 10, 90).OnComplete({this, back}));
  };
  m_life.Keep(
      engine::TweenLocalMove(card, ShowHighQualityPos, 0.25f).SetEase(Ease::Linear).OnComplete({this, arrived}));
}

// The card stays under the slot container throughout, so it can move straight to its local home
// without a change of parent or a mask.
void UIPullCardOpenPanelView::ShowNormal(UIPullItemView& slot, Vec3 home) {
  engine::Node& card = *slot.Root();
  SetActive(&card, true);
  card.SetPosition(ShuiJinPos);
  card.SetLocalScale(kOne);
  const auto arrived = [this, &slot] {
    framework::AudioManager::Instance().PlaySFX("pull_card_get_hero");
    slot.PlayEffect("Effect_UI_DrawcardReaction", 100);
    CompleteCard(slot);
  };
  m_life.Keep(engine::TweenLocalMove(card, home, 0.1f).SetEase(Ease::OutBack).OnComplete({this, arrived}));
}

void UIPullCardOpenPanelView::CompleteCard(UIPullItemView& slot) {
  const int32_t itemId = slot.Item() ? slot.Item()->ItemId : 0;
  // An empty slot counts as id 0. The order matters: HasRoster is asked before Roster is used. A
  // card with no hero to unlock moves on to the next one at once.
  if (itemId == 0 || !game::HasRoster() || !game::Roster().IsCanUnlockHeroByItemId(itemId)) return DoItemShow();
  // The reveal waits for this unlock's own show; a refused or failed unlock goes on at once.
  game::Roster().UnlockHeroByItemId(itemId, {this, &UIPullCardOpenPanelView::DoItemShow});
}

void UIPullCardOpenPanelView::OnTouchLayer() {
  if (isCanTouch) PanelHandler();
}

// Makes no test of its own: RequestGetPullTen runs the checks again. The reveal restarts only when
// the PullCardGetPull event reaches the panel and OpenReveal replays it.
void UIPullCardOpenPanelView::OnAgainBtn() { RolePullCards().RequestGetPullTen(); }

void UIPullCardPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("ButtonClose"), {this, &UIPullCardPanelView::Close});
  AddUIButtonOnClick(GetObject("Touch"), {this, &UIPullCardPanelView::Close});
  AddUIButtonOnClick(GetObject("PullOneBtn"), {this, [] { RolePullCards().RequestGetPullOne(); }});
  AddUIButtonOnClick(GetObject("PullTenBtn"), {this, [] { RolePullCards().RequestGetPullTen(); }});
  // The target id is read at the tap, not when the button is set up, so it follows the manager's
  // current target.
  AddUIButtonOnClick(GetObject("TargetRewardBtn"),
                     {this, [] { RolePullCards().RequestTargetReward(RolePullCards().TargetRewardId()); }});
  m_openView = CreateView<UIPullCardOpenPanelView>(GetObject("DetailPanel"));
  // The reveal does not close itself. It calls this handler, so that the panel can bring its own
  // figure back as well.
  m_openView->PanelHandler = {this, &UIPullCardPanelView::OnOpenPanelHide};
  m_openView->Hide();
  m_role.Create(GetObject("RoleRoot"), SortingOrder());
  // The resting place of the bubble, read before the bobbing moves it. ShowTips starts from here
  // each time, so the offsets do not add up.
  m_tipsPos = GetObject("TipsRoot")->LocalPosition();
  // The tabs only show where the screen stands: a tap on one leads nowhere.
  m_tabs.Init(GetObject("TabRoot"), {});
  // The row may have fewer tabs than the index needs, so the size is tested first, as in OnRedDot.
  if (m_tabs.size() > kPullTab) m_tabs.Select(kPullTab);
  AddUIButtonOnClick(GetObject("InfoBtn"), {this, [this] {
                                              SetText(GetObject("HelpDescription"), Localize("ui_pullcard_prize_des"));
                                              SetActive(GetObject("HelpPanel"), true);
                                            }});
  AddUIButtonOnClick(GetObject("HelpTouchLayer"), {this, [this] { SetActive(GetObject("HelpPanel"), false); }});
}

void UIPullCardPanelView::OnShow() {
  // The ticket counts and the dots follow the package and the gems.
  using enum EGameEventEnum;
  // These listeners belong to m_life, which OnHide drops, so each showing has to register them
  // again.
  m_life.Listen(PackageInfo, {this, [this] { Refresh(); }});
  m_life.Listen(PackageAddItem, {this, [this](const game::Item&) { Refresh(); }});
  m_life.Listen(PackageUpdateItem, {this, [this](const game::Item&) { Refresh(); }});
  m_life.Listen(PackageRemoveItem, {this, [this](int32_t, int32_t) { Refresh(); }});
  m_life.Listen(RealMoneyChange, {this, [this] { Refresh(); }});
  m_life.Listen(EGameEventEnum::PullCardTargetUpdate, {this, &UIPullCardPanelView::Refresh});
  // Fresh data restarts the hint. BeginTips may return without showing anything, so StopTips is
  // called separately to end the earlier cycle in that case too.
  m_life.Listen(EGameEventEnum::PullCardInit, {this, [this] {
                                                 Refresh();
                                                 StopTips();
                                                 BeginTips();
                                               }});
  m_life.Listen(EGameEventEnum::PullCardGetPull, {this, &UIPullCardPanelView::OpenReveal});
  ListenToRedDots(true);
  SetActive(GetObject("TipsRoot"), false);
  SetActive(GetObject("HelpPanel"), false);
  // Sent after the listeners are in place, so that the event of the reply finds them. The Refresh
  // below draws what the manager already holds in the meantime.
  RolePullCards().RequestInitData();
  Refresh();
  m_starEffect.Play("Effect_UI_DrawcardStar", GetObject("ShuiJing"));
  m_role.CreateRoleEffects();
  using game::UISpriteAtlas;
  m_revealAtlases =
      LoadAtlasesAhead({UISpriteAtlas::UIHeroMainAtlas, UISpriteAtlas::HeroShowAtlas, UISpriteAtlas::CommonAtlas});
}

void UIPullCardPanelView::OnHide() {
  m_life.Drop();
  ListenToRedDots(false);
  StopTips();
  m_starEffect.Remove();
  if (m_openView->IsShow()) m_openView->Hide();
  m_role.RemoveRoleEffects();
  m_revealAtlases.clear();
}

void UIPullCardPanelView::OnDispose() {
  m_tabs.Dispose();
  // OnHide removes the listeners too; the removal is repeated here so that none is left pointing
  // at a disposed view.
  ListenToRedDots(false);
  m_role.Release();
  StopTips();
  m_starEffect.Remove();
  m_life.Drop();
  if (m_openView) m_openView->Dispose();
}

void UIPullCardPanelView::Refresh() {
  PullCardManager& pulls = RolePullCards();
  const int32_t need = pulls.TargetCount();
  if (auto* slider = GetObject<engine::Slider>("ProgressSlider")) {
    // 30 points of 120 give 0.25. A need of 0 shows a full bar instead of dividing by zero.
    slider->SetValue(need > 0 ? static_cast<float>(pulls.PullPoint()) / static_cast<float>(need) : 1.f);
  }
  SetText(GetObject("ProgressText"), Format("{0}/{1}", pulls.PullPoint(), need));
  // Without a target the icon and text keep their old content, and the button is hidden below.
  if (const PullTargetInfo* target = pulls.GetPullTargetInfo()) {
    SetSprite(GetObject("TargetRewardIcon"), game::UISpriteAtlas::ItemAtlas, target->TargetCfg->RewardsIcon);
    SetText(GetObject("TargetDesc"), Localize(target->TargetCfg->Desc));
  }
  SetActive(GetObject("TargetRewardBtn"), pulls.GetPullTargetInfo() != nullptr);

  const int64_t tickets = pulls.Tickets();
  const std::string ticketIcon = IconOf(pulls.UseItemId);
  const std::string gemIcon = IconOf(game::ItemDefine::COMMON_ID_GEM);
  // Follows the rule of the checks, where tickets pay only if they cover the whole pull. With 9
  // tickets the single pull shows 1 and the ticket icon, while the ten pull still shows its gem
  // price.
  SetText(GetObject("OnePrice"), tickets >= 1 ? "1" : std::to_string(pulls.PullOnePrice));
  SetSprite(GetObject("OneIcon"), game::UISpriteAtlas::ItemAtlas, tickets >= 1 ? ticketIcon : gemIcon);
  SetActive(GetObject("OneReddot"),
            tickets >= 1 && game::RedDotManager::Instance().GetValue(PullCardManager::kTicketRedDot) > 0);
  SetText(GetObject("TenPrice"), tickets >= kTen ? "10" : std::to_string(pulls.PullTenPrice));
  SetSprite(GetObject("TenIcon"), game::UISpriteAtlas::ItemAtlas, tickets >= kTen ? ticketIcon : gemIcon);
  // Shown only while the ten pull would be paid with gems.
  SetActive(GetObject("TenZhe"), tickets < kTen);
  SetText(GetObject("PullCountDes"),
          Localize("ui_pullcard_pullcount", pulls.TodayPullCount(), pulls.MaxTodayPullCount));
  RefreshRedDots();
}

// Feeds the current values through the handler the listeners use, so both ways set the dots by the
// same rule.
void UIPullCardPanelView::RefreshRedDots() {
  auto& redDots = game::RedDotManager::Instance();
  for (const char* path : {PullCardManager::kTargetRedDot, PullCardManager::kTabRedDot}) {
    OnRedDot(path, redDots.GetValue(path));
  }
}

void UIPullCardPanelView::OnRedDot(const std::string& path, int32_t value) {
  if (path == PullCardManager::kTargetRedDot) SetActive(GetObject("TargetRewardRedDot"), value > 0);
  if (path == PullCardManager::kTabRedDot && m_tabs.size() > kPullTab) m_tabs.Tab(kPullTab).SetRedDot(value > 0);
}

void UIPullCardPanelView::ListenToRedDots(bool isListening) {
  // Existing can return null, and then there is nothing to add to or remove from. Hiding and
  // disposing also come through here.
  auto* redDots = game::RedDotManager::Existing();
  if (!redDots) return;
  const game::RedDotListener listener{this, &UIPullCardPanelView::OnRedDot};
  // A screen shown twice still listens once.
  for (const char* path : {PullCardManager::kTargetRedDot, PullCardManager::kTabRedDot}) {
    redDots->RemoveListener(path, listener);
    if (isListening) redDots->AddListener(path, listener);
  }
}

void UIPullCardPanelView::OpenReveal() {
  Refresh();
  // The reveal has a canvas of its own, above the effects of the screen.
  const auto* canvas = GetObject("DetailPanel")->GetComponent<engine::Canvas>();
  // Has to come before Show, because OnShow builds the figure with this order. A canvas at 10
  // gives 12; without a canvas the panel's own order is the base.
  m_openView->SetBaseOrder((canvas ? canvas->SortingOrder() : SortingOrder()) + 2);
  // Fills the queue before Show or Replay, whose opening hides the slots and later empties that
  // queue. Hiding the reveal clears it, so it is filled again for each pull.
  m_openView->SetProp(RolePullCards().LastPullRewardList());
  // A pull made from the reveal itself starts it over.
  if (m_openView->IsShow()) {
    m_openView->Replay();
  } else {
    m_openView->Show();
  }
  framework::AudioManager::Instance().PlaySFX("pull_card");
  // The reveal has a summoner of its own, so the panel's figure is out of sight until
  // OnOpenPanelHide.
  SetActive(GetObject("RoleRoot"), false);
}

void UIPullCardPanelView::OnOpenPanelHide() {
  SetActive(GetObject("RoleRoot"), true);
  m_openView->Hide();
}

void UIPullCardPanelView::Close() {
  framework::UIMgr::Instance().ShowPanel("UIMainPanel");
  framework::UIMgr::Instance().HidePanel<UIPullCardPanel>();
}

// Without a row or a text the cycle ends here, as no timer is set. The next PullCardInit or
// showing can start it again.
void UIPullCardPanelView::BeginTips() {
  const config::CfgPullCardTips* row = RolePullCards().GetTips();
  if (!row) return;
  const std::string text = Localize(row->DescKey);
  if (text.empty()) return;
  ShowTips(text, row->ShowTime);
}

void UIPullCardPanelView::ShowTips(const std::string& text, float seconds) {
  // Ends the cycle in progress first. The turn captured further down is therefore the new one.
  StopTips();
  engine::Node& root = *GetObject("TipsRoot");
  SetActive(&root, true);
  root.SetLocalPosition(m_tipsPos);
  root.SetLocalScale(Vec3(0));
  SetText(GetObject("TipsDesText"), text);
  // Starts only when the bubble has grown to full size. It swings 10 units up and back without
  // end, so it runs until StopTips kills it.
  const auto bob = [this] {
    m_tipsMove = engine::TweenLocalMove(*GetObject("TipsRoot"), m_tipsPos + Vec3(0, 10, 0), 1)
                     .SetEase(Ease::Linear)
                     .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
  };
  m_tipsScale = engine::TweenScale(root, 1, 0.5f).SetEase(Ease::OutBack).OnComplete({this, bob});
  // A timer started in turn 4 finds 5 after a StopTips and does nothing, so a replaced hint cannot
  // hide its successor.
  const int32_t turn = m_tipsTurn;
  m_life.After(seconds, {this, [this, turn] {
                           if (turn == m_tipsTurn) HideTips();
                         }});
}

void UIPullCardPanelView::HideTips() {
  // Stops the endless swing before the shrinking starts and opens a new turn, which the timer
  // below captures.
  StopTips();
  engine::Node& root = *GetObject("TipsRoot");
  m_tipsScale =
      engine::TweenScale(root, 0, 0.3f).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                            SetActive(GetObject("TipsRoot"), false);
                                                                          }});
  const int32_t turn = m_tipsTurn;
  // The pause counts from the start of the shrinking: with 5 seconds, the bubble is gone for about
  // 4.7 of them.
  m_life.After(RolePullCards().TipsColdTime, {this, [this, turn] {
                                                if (turn == m_tipsTurn) BeginTips();
                                              }});
}

void UIPullCardPanelView::StopTips() {
  ++m_tipsTurn;
  m_tipsScale.Kill();
  m_tipsMove.Kill();
}

}  // namespace emberwick::card_pulls

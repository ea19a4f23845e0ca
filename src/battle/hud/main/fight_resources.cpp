/*
 * Keeps the battle screen's counters in step with events and sends icons between the team, the
 * counters and the scene. Init looks up the widgets, Show subscribes and slides the row in, and
 * Hide unsubscribes and empties the queue. Collected drops wait in that queue until Update
 * releases them, while spent resources fly at once. Counters are reached by index through Counter,
 * so a key without a view is simply ignored.
 */
#include "battle/hud/main/fight_resources.h"

#include <array>

#include "battle/level/scene_fight_manager.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "engine/base/clock.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIViewBase;
using Resource = EUIFightResourceType;

// Added to the resting position to park the row 240 units to the right.
constexpr Vec2 kSlideOffset{240, 0};
constexpr int32_t kMaterialItemType = 1004;

// By counter key.
constexpr std::array<std::string_view, 9> kCounterSprites{
    "UICommon_HangGold_Icon", "UICommon_sub_icon_wood", "UICommon_sub_icon_axe",
    "UICommon_SuperBg",       "UICommon_SuperBg",       "UICommon_SuperBg02",
    "UICommon_SuperBg03",     "UICommon_sub_icon_ore",  "UICommon_System_LevelInvest"};

// The subtypes do not follow the order of the counter keys: 1 leads to key 2, 2 to key 1 and 3 to
// key 7. Other subtypes have no counter.
std::optional<Resource> MaterialCounter(int32_t subType) {
  switch (subType) {
    case 1: return Resource::FuTou;
    case 2: return Resource::MuCai;
    case 3: return Resource::ShiTou;
    default: return std::nullopt;
  }
}

}  // namespace

void UIFightResItemView::SetType(EUIFightResourceType type) {
  const auto key = static_cast<size_t>(type);
  // A negative type turns into a huge size_t and fails this test too, so the icon is then left as
  // it is.
  if (key < kCounterSprites.size())
    SetSprite(GetObject("Icon"), game::UISpriteAtlas::CommonAtlas, kCounterSprites[key]);
}

void FightResources::Init(const UIViewBase& screen) {
  m_needCoin = screen.GetObject<engine::Text>("Need_Coin");
  m_resourceRoot = screen.GetObject<engine::RectTransform>("ResourceRoot");
  // Read before any slide has moved the row; both slides are measured from this position.
  m_resourceSourcePos = m_resourceRoot->AnchoredPosition();
  m_resItemViewList = UIViewBase::CreateChildViews<UIFightResItemView>(m_resourceRoot);
  engine::Node* icon = screen.GetObject("ShowCollect");
  m_collectIcons.Init(icon, icon->Parent());
}

void FightResources::Show() {
  auto& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::FightBattleCoinUpdate, {this, &FightResources::OnFightBattleCoinUpdate});
  events.AddEvent(EGameEventEnum::SceneFightHeroUnitCountUpdate, {this, &FightResources::OnTeamUnitCountUpdate});
  events.AddEvent(EGameEventEnum::FightPointUpdate, {this, &FightResources::OnFightBattlePointUpdate});
  events.AddEvent(EGameEventEnum::FightChestUpdate, {this, &FightResources::OnFightChestUpdate});
  events.AddEvent(EGameEventEnum::FightItemUpdate, {this, &FightResources::OnFightItemUpdate});
  events.AddEvent(EGameEventEnum::SceneDropItemCollect, {this, &FightResources::OnDropCollect});
  events.AddEvent(EGameEventEnum::SceneCostResource, {this, &FightResources::OnCostResource});

  // Resets the coin counter and writes the first price before any coin event comes.
  OnFightBattleCoinUpdate(0);
  // All are hidden first, so that only the counters this battle lists come back on.
  for (const auto& counter : m_resItemViewList) counter->Hide();
  for (const int32_t key : SceneFightManager::Instance().ShowResList()) {
    if (UIFightResItemView* counter = Counter(key)) {
      counter->SetType(static_cast<Resource>(key));
      counter->Show();
    }
  }
  // Starts the row off to the side, so the slide has a distance to cover.
  m_resourceRoot->SetAnchoredPosition(m_resourceSourcePos + kSlideOffset);
  SlideTo(m_resourceSourcePos);
}

void FightResources::SlideOut() { SlideTo(m_resourceSourcePos + kSlideOffset); }

void FightResources::Update() {
  const double now = Clock::Main().GameTime();
  // At most one icon leaves in each interval: five drops collected together need five ticks, a
  // little over 0.2 seconds apart.
  if (now - m_lastTickTime <= TickDropCollectQueueInterval) return;
  // The clock moves on even when the queue is empty, so a drop may wait up to about one interval
  // before its icon flies.
  m_lastTickTime = now;
  if (m_dropCollectQueue.empty()) return;
  DoDropCollect(m_dropCollectQueue.front());
  m_dropCollectQueue.pop_front();
}

void FightResources::Hide() {
  GameEventController::Instance().RemoveEventsOf(this);
  // Drops still waiting are discarded, so they do not fly at the next Show.
  m_dropCollectQueue.clear();
  m_lastTickTime = 0;
  for (const auto& counter : m_resItemViewList) counter->Hide();
}

void FightResources::Dispose() {
  // Hide walks the counters, so it has to run before the list is cleared.
  Hide();
  m_resItemViewList.clear();
  m_collectIcons.Dispose();
}

// Gives null for a key below 0 or past the last view, so callers must check. With 9 views, key 8
// is the last that works.
UIFightResItemView* FightResources::Counter(int32_t key) const {
  return key >= 0 && key < std::ssize(m_resItemViewList) ? m_resItemViewList[key].get() : nullptr;
}

void FightResources::SetCount(Resource type, int64_t value) {
  if (UIFightResItemView* counter = Counter(static_cast<int32_t>(type))) counter->SetData(value);
}

void FightResources::SlideTo(Vec2 position) {
  TweenAnchoredPosition(*m_resourceRoot, position, 0.2f).SetEase(engine::Ease::Linear);
}

void FightResources::OnFightBattleCoinUpdate(int64_t coin) {
  if (UIFightResItemView* counter = Counter(static_cast<int32_t>(Resource::Coin))) {
    counter->SetData(coin);
    framework::Punch(counter->Num());
  }
  const MainTeamUnit* team = MainTeam();
  // The price depends on how many heroes the team has; with no team it is asked for 0.
  const int32_t price = SceneFightManager::Instance().GetOpenChestNeedCoin(team ? team->HeroUnitCount() : 0);
  // Having exactly the price is enough: at a price of 50, 50 coins show white and 49 red.
  m_needCoin->SetColor(coin >= price ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
  m_needCoin->SetText(std::to_string(price));
}

void FightResources::OnTeamUnitCountUpdate(int32_t count) {
  m_needCoin->SetText(std::to_string(SceneFightManager::Instance().GetOpenChestNeedCoin(count)));
  framework::Punch(m_needCoin);
}

void FightResources::OnFightChestUpdate(int32_t type, int32_t value) {
  switch (static_cast<EDropType>(type)) {
    case EDropType::SliverChest: return SetCount(Resource::SliverChest, value);
    case EDropType::GoldChest: return SetCount(Resource::GoldChest, value);
    case EDropType::DiamondChest: return SetCount(Resource::DiamondChest, value);
    default: return;
  }
}

void FightResources::OnFightItemUpdate(int32_t itemId) {
  const auto* item = config::ConfigureManager::CfgTable().TbItemBase().GetOrDefault(itemId);
  if (!item) return;
  const SceneFightManager& battle = SceneFightManager::Instance();
  // The two tests are independent, so one item can change both its material counter and the
  // package total.
  if (item->ItemType == kMaterialItemType) {
    if (const auto counter = MaterialCounter(item->SubType)) SetCount(*counter, battle.GetItemNumber(itemId));
  }
  if (battle.IsAddPackageItem(itemId)) SetCount(Resource::AddPackageStatistics, battle.AddPackageItemCount());
}

// Null entries are queued like others and dropped here, along with drops that want no icon, name
// no sprite or point at no counter. Each still uses up its tick.
void FightResources::DoDropCollect(const config::CfgDropBase* drop) {
  if (!drop || !drop->ShowUiCollect || drop->CollectUiIcon.empty()) return;
  const UIFightResItemView* counter = Counter(drop->ShowUiPos);
  if (!counter) return;
  m_collectIcons.FlyToWidget(*counter->Root())
      .SetIcon(drop->CollectUiAtlas, drop->CollectUiIcon, drop->CollectUiIconEffect);
}

void FightResources::OnCostResource(const config::CfgItemBase& item, const Vec3& pos) {
  // Flies the other way, from the team to the place of spending, and carries no effect.
  m_collectIcons.FlyToScenePoint(pos).SetIcon(item.Atlas, item.Icon, {});
}

}  // namespace emberwick::battle

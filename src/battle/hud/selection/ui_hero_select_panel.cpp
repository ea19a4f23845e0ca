/*
 * Deals up to three hero or buff cards, waits for one pick and applies it to the running battle.
 * The choice has to be stored through SetParams before OnShow, which reads its type to build the
 * cards and then holds the battle clock; OnHide releases the clock and empties both card lists.
 * Heroes and buffs use separate lists, so either may be empty. Both pick handlers apply their
 * effect first and end in FinishPick, which asks for the hide and then calls the opener's handler.
 */
#include "battle/hud/selection/ui_hero_select_panel.h"

#include <algorithm>

#include "battle/hud/battle_host.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/random_helper.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/guide/guide_manager.h"
#include "game/role/hero_roster.h"

namespace emberwick::battle {
namespace {

using config::ConfigureManager;
using framework::PopIn;
using framework::UIMgr;
using game::GuideManager;

constexpr char kGuideModule[] = "UIHeroSelectPanelView";
constexpr size_t kCardCount = 3;
constexpr int32_t kHealBuffId = 1010202;
constexpr float kPopSeconds = 0.2f;
constexpr float kCardInterval = 0.1f;

// Shuffles from the back, then keeps the first three. With four ids n runs 4, 3, 2, and each pass
// swaps the last of the first n entries with a randomly chosen one. A missing constant gives an
// empty list, which in the end makes OnShow close the panel.
std::vector<int32_t> DrawBuffsOnSale() {
  const auto* sale = config::FindConstant(config::constant::kBuffsOnSale);
  std::vector<int32_t> ids = sale ? sale->ValueList : std::vector<int32_t>{};
  for (auto n = static_cast<int32_t>(ids.size()); n > 1; --n) {
    std::swap(ids[n - 1], ids[framework::RandomHelper::RandomNumber(0, n)]);
  }
  // Without the minimum, a list of one or two ids would be padded with zero ids.
  ids.resize(std::min(ids.size(), kCardCount));
  return ids;
}

const char* TitleKey(EHeroSelectType type) {
  switch (type) {
    case EHeroSelectType::SelectHeroTower: return "ui_select_title_tower";
    case EHeroSelectType::SelectBuff: return "ui_select_title_buff";
    default: return "ui_select_title_hero";
  }
}

}  // namespace

void UIHeroSelectPanel::SetParams(const framework::UIParams* params) {
  // Null or parameters of another type leave the stored choice as it is.
  if (const auto* choice = dynamic_cast<const UIHeroSelectParams*>(params)) View().SetChoice(*choice);
}

// The flag is set only when a card pops in during a SelectHero choice, so a tower or buff choice
// gives null here.
engine::Node* UIHeroSelectPanelView::GuideCard() const {
  return IsShow() && m_isHeroCardAnimation && m_cardViewList.size() > 0 ? m_cardViewList[0].Root() : nullptr;
}

void UIHeroSelectPanelView::OnInit() {
  m_cardViewList.Init(GetObject("HeroItem_Res"), GetObject("HeroCardRoot"));
  m_otherCardViewList.Init(GetObject("OtherItem_Res"), GetObject("OtherCardRoot"));
  // The lambda looks the card up each time it is asked, so the answer follows the panel's state
  // instead of being fixed at init.
  const auto provide = [this](const std::string&, const std::string&) { return game::AnswerWith(GuideCard()); };
  GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, provide});
}

void UIHeroSelectPanelView::OnShow() {
  // Cleared before the cards are built, because their pop-in completions are what set it.
  m_isHeroCardAnimation = false;
  const auto boss = RunningBossCopy();
  SetActive(GetObject("LeftCount"), boss.has_value());
  if (boss) {
    SetText(GetObject("LeftCount"),
            framework::Localize("ui_daily_copymap_boss_select_hero_count", boss->TotalSelectHeroCount));
  }
  SetText(GetObject("Title"), framework::Localize(TitleKey(m_choice.HeroSelectType)));

  UpdateCard();
  // Tested after both lists are filled. The early return comes before the clock is held and before
  // a guide is triggered for cards that do not exist.
  if (m_cardViewList.size() + m_otherCardViewList.size() == 0) {
    UIMgr::Instance().HidePanel<UIHeroSelectPanel>();
    return;
  }
  SceneFightManager::Instance().HoldClock(true);
  const game::BattleMode* mode = SceneFightManager::Instance().Mode();
  GuideManager::Instance().TriggerGuide(mode ? mode->HeroCardGuideGroup() : GuideManager::kHeroCardGroup);
}

void UIHeroSelectPanelView::OnHide() {
  // The battle may already be gone when the panel hides, hence the null check.
  if (auto* battle = SceneFightManager::Existing()) battle->HoldClock(false);
  m_isHeroCardAnimation = false;
  m_cardViewList.Resize(0);
  m_otherCardViewList.Resize(0);
  // A later show without parameters then offers heroes. The handler is left alone, since
  // FinishPick still reads it after asking for the hide.
  m_choice.HeroSelectType = EHeroSelectType::SelectHero;
}

void UIHeroSelectPanelView::OnDispose() {
  // The registered lambda holds this view, so it must not stay registered once the view is
  // disposed.
  GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  m_cardViewList.Dispose();
  m_otherCardViewList.Dispose();
}

void UIHeroSelectPanelView::UpdateCard() {
  SceneFightManager& battle = SceneFightManager::Instance();
  switch (m_choice.HeroSelectType) {
    case EHeroSelectType::SelectBuff: return ShowBuffCards(DrawBuffsOnSale(), &UIHeroSelectPanelView::OnSelectCard, 0);
    case EHeroSelectType::SelectHeroTower: return ShowHeroCards(battle.FightHeroManager().GenerateHeroTower(), false);
    case EHeroSelectType::SelectHero: {
      // Heroes named by the mode replace the random draw and keep their given order.
      const auto offered = battle.Mode() ? battle.Mode()->OfferedHeroes() : std::nullopt;
      ShowHeroCards(offered ? *offered : battle.FightHeroManager().GenerateHero(), offered.has_value());
      if (m_cardViewList.size() > 0) return;
      // The choice type is still SelectHero here, so OnSelectCard would take the buff id for a
      // hero id. The card therefore gets its own handler.
      return ShowBuffCards({kHealBuffId}, &UIHeroSelectPanelView::OnSelectOtherCard, kCardInterval);
    }
  }
}

void UIHeroSelectPanelView::ShowHeroCards(game::HeroList list, bool keepsOrder) {
  if (!keepsOrder) {
    game::Roster().CalcCareerHeroCount();
    // Core heroes move to the front before the cut to three, so a late one is not lost: A, B, C
    // and core D become D, A, B. The rest keep their drawn order.
    std::ranges::stable_partition(list, [](const auto& hero) { return hero->CfgHeroBase->IsCore != 0; });
  }
  list.resize(std::min(list.size(), kCardCount));

  const auto onPopped = [this] { m_isHeroCardAnimation = m_choice.HeroSelectType == EHeroSelectType::SelectHero; };
  float delay = 0;
  m_cardViewList.Bind(list, [&](HeroSelectCardView& card, const game::HeroPtr& hero) {
    card.OnSelectCard = {this, &UIHeroSelectPanelView::OnSelectCard};
    card.SetHeroData(*hero);
    // At most one card is recommended: the first, and only if it is a core hero.
    card.SetRecommend(hero == list.front() && hero->CfgHeroBase->IsCore);
    PopIn(card.Root(), kPopSeconds, delay).OnComplete({this, onPopped});
    // Three cards start at 0, 0.1 and 0.2 seconds, so the last is fully in after 0.4.
    delay += kCardInterval;
  });
}

void UIHeroSelectPanelView::ShowBuffCards(const std::vector<int32_t>& buffIds, PickHandler onPick, float firstDelay) {
  std::vector<const config::CfgBuff*> buffs;
  for (const int32_t id : buffIds) {
    // Ids without a row are logged and skipped, so fewer cards may appear than ids were passed.
    if (const auto* buff = ConfigureManager::CfgTable().TbBuff().GetOrDefault(id)) {
      buffs.push_back(buff);
    } else {
      framework::KLog::Error("buffCfg == null id = {0}", id);
    }
  }
  float delay = firstDelay;
  m_otherCardViewList.Bind(buffs, [&](OtherSelectCardView& card, const config::CfgBuff* buff) {
    card.OnSelectCard = {this, onPick};
    card.SetBuffData(*buff);
    PopIn(card.Root(), kPopSeconds, delay);
    delay += kCardInterval;
  });
}

// What the id means depends on the choice type: a hero's config id for the two hero types, a
// buff's id for SelectBuff.
void UIHeroSelectPanelView::OnSelectCard(int32_t id) {
  switch (m_choice.HeroSelectType) {
    case EHeroSelectType::SelectHero: SceneFightManager::Instance().GenerateSceneHeroUnit(id); break;
    case EHeroSelectType::SelectHeroTower:
      SceneFightManager::Instance().GenerateSceneHeroTower(m_choice.SenderID, id);
      break;
    case EHeroSelectType::SelectBuff:
      if (MainTeamUnit* team = MainTeam()) team->AddTeamHeroBuff(id);
      framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneBuyBuff, id);
      break;
  }
  FinishPick();
}

// The card's id is ignored, as the healing is done here rather than by a buff. Without a team the
// loop has nothing to do and the pick still finishes.
void UIHeroSelectPanelView::OnSelectOtherCard(int32_t) {
  const MainTeamUnit* team = MainTeam();
  for (SceneFighterObject* hero : team ? team->GetHeroList() : std::vector<SceneFighterObject*>{}) {
    hero->PropertyChange(EPropertyType::Hp, hero->GetAttribute<LongAttribute>(EPropertyType::HpMax)->BaseValue());
  }
  FinishPick();
}

void UIHeroSelectPanelView::FinishPick() {
  framework::AudioManager::Instance().PlaySFX("get_new_hero");
  // The hide comes before the handler; in the other order, a panel that the handler opens again
  // would be closed at once.
  UIMgr::Instance().HidePanel<UIHeroSelectPanel>();
  // A copy, as the handler may open the panel again.
  Delegate<>(m_choice.OnSelectCardHandler)();
}

}  // namespace emberwick::battle

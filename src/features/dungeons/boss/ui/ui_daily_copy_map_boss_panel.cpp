/*
 * Draws the boss dungeon's screen from the state that the boss manager holds, and sends the
 * player's wishes to the dungeon hub. Showing the view starts a request, and nothing of the boss
 * is drawn until CopyMapBossDataUpdate arrives; OnUpdateData then refills the model, rewards,
 * skills, boss timer and ticket line together. Two countdowns rewrite their own text between such
 * updates. Hiding stops the countdowns, drops the listeners and releases the model, so each show
 * has to listen and ask again.
 */
#include "features/dungeons/boss/ui/ui_daily_copy_map_boss_panel.h"

#include <algorithm>

#include "features/dungeons/boss/ui/ui_rank_panel.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::dungeons {
namespace {

using framework::Localize;

constexpr float kPopSeconds = 0.2f;

DailyCopyMapManager& Hub() { return DailyCopyMapManager::Instance(); }
DailyCopyMapBossManager& Boss() { return Hub().BossManager(); }

// Whole seconds from the server's now to a server time stamp.
int32_t SecondsUntil(int64_t serverMs) {
  // The division drops the fraction toward zero: 90500 ms ahead gives 90, 999 ms gives 0. A stamp
  // in the past gives zero or less, which the callers take as "start no countdown". The clamp
  // comes before the cast, so a far stamp ends at the int32 limit rather than wrapping.
  const int64_t ms = serverMs - framework::TimeInfo::Instance().ServerNow();
  return static_cast<int32_t>(std::clamp<int64_t>(ms / 1000, INT32_MIN, INT32_MAX));
}

int32_t SecondsUntil(framework::DateTime time) {
  // The server's now is turned into a DateTime as well, so that both ends of the subtraction are
  // of one kind; the device's own clock plays no part here.
  const auto now = framework::TimeInfo::Instance().ToDateTime(framework::TimeInfo::Instance().ServerNow());
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time - now).count();
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

}  // namespace

void UIDailyCopyMapBossSkillItem::OnInit() {
  // OnClick is read at the time of the click, not bound here, so the owner can set it after the
  // view is made, as the panel's OnInit does.
  AddUIButtonOnClick(GetObject("Icon"), {this, [this] { OnClick(this); }});
}

void UIDailyCopyMapBossSkillItem::OnDispose() {
  ClearUIButtonOnClick(GetObject("Icon"));
  OnClick = {};
  m_info.clear();
}

void UIDailyCopyMapBossSkillItem::SetData(const std::vector<std::string>& skillInfo) {
  // Kept even when the icon can't be loaded, because the popup reads its texts from here. The
  // entries are, in order, the atlas, the sprite, the name key and the description key; the icon
  // needs just the first two.
  m_info = skillInfo;
  if (m_info.size() < 2 || m_info[0].empty()) return;
  LoadSpriteASync(m_info[0], m_info[1], {this, [this](engine::SpritePtr sprite) {
                                           auto* icon = GetObject<engine::Image>("Icon");
                                           if (icon && sprite) icon->SetSprite(std::move(sprite));
                                         }});
}

void UIDailyCopyMapBossSkillItem::PlayAnimation(float delay) { framework::PopIn(Root(), kPopSeconds, delay); }

void UIDailyCopyMapBossPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("HelpBtn"),
                     {this, [] { UIDailyCopyMapHelpPanel::OpenPanel(Localize("ui_daily_copymap_boss_help")); }});
  AddUIButtonOnClick(GetObject("SkillTouchLayer"), {this, [this] { SetActive(GetObject("SkillPanelRoot"), false); }});
  AddUIButtonOnClick(GetObject("RankEntryBtn"), {this, &UIDailyCopyMapBossPanelView::OnClickRankEntry});
  AddUIButtonOnClick(GetObject("Return"), {this, [] {
                                             framework::UIMgr::Instance().HidePanel("UIDailyCopyMapMainPanel");
                                             framework::UIMgr::Instance().ShowPanel("UIDailyCopyMapPanel");
                                           }});
  AddUIButtonOnClick(GetObject("EnterGame"), {this, [] { Hub().RequestBossEnter(); }});
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  m_skillIconViews = CreateChildViews<UIDailyCopyMapBossSkillItem>(GetObject("SkillRoot"));
  // Each icon reports itself as the argument, so one handler serves them all and reads the texts
  // from the icon clicked.
  for (const auto& skill : m_skillIconViews) skill->OnClick = {this, &UIDailyCopyMapBossPanelView::OnClickSkillIcon};
}

void UIDailyCopyMapBossPanelView::OnShow() {
  SetActive(GetObject("SkillPanelRoot"), false);
  // Listening comes before the request, so that an answer can't arrive unheard. CopyMapDataUpdate
  // draws nothing by itself: it asks for the boss data again, and the redraw waits for
  // CopyMapBossDataUpdate.
  m_life.Listen(framework::EGameEventEnum::CopyMapBossDataUpdate, {this, &UIDailyCopyMapBossPanelView::OnUpdateData});
  m_life.Listen(framework::EGameEventEnum::CopyMapDataUpdate, {this, [] { Hub().RequestBossData(); }});
  Hub().RequestBossData();
}

void UIDailyCopyMapBossPanelView::OnUpdateData() {
  const int32_t totalTime = SecondsUntil(Boss().NextTime);
  // Updates can come more than once while the screen shows, so the old countdown ends before a new
  // one starts. With no time left none starts, and the direct call below still writes the text.
  m_nextTimeBoss.Stop();
  if (totalTime > 0) m_nextTimeBoss.Start(totalTime, {this, &UIDailyCopyMapBossPanelView::UpdateNextTime});
  // The first line shows one second less, as each tick after it does.
  UpdateNextTime(totalTime);

  if (const DailyCopyMapBossData* boss = Boss().CurBossData()) {
    const config::CfgDailyCopyMapBossBase& row = *boss->Cfg();
    if (!row.BossShow.empty()) {
      m_iconMainObj.Create(row.BossShow, GetObject("MainIconRoot"),
                           {this, [this, &row](bool isLoaded) {
                              if (!isLoaded) return;
                              const auto& offset = row.BossShowOffset;
                              // A row with fewer than two offsets puts the model at the origin,
                              // and a scale of zero or less counts as 1.
                              m_iconMainObj.SetPosition(offset.size() >= 2 ? Vec3(offset[0], offset[1], 0) : Vec3(0));
                              m_iconMainObj.SetScale(row.BossShowScale > 0 ? row.BossShowScale : 1);
                              m_iconMainObj.SetOrderLayerByBase(SortingOrder());
                            }});
    }
    m_itemViews.Show(boss->ShowProps);
    for (size_t i = 0; i < m_skillIconViews.size(); ++i) {
      UIDailyCopyMapBossSkillItem& skill = *m_skillIconViews[i];
      // The number of icon views is fixed at OnInit. With four views and two skills, views 0 and 1
      // are filled and 2 and 3 hidden; skills beyond the last view are not shown.
      if (i >= row.SkillCfg.size()) {
        skill.Hide();
        continue;
      }
      skill.SetData(row.SkillCfg[i]);
      skill.Show();
    }
  }
  UpdateTicketInfo();
}

void UIDailyCopyMapBossPanelView::UpdateNextTime(int32_t secondsLeft) {
  // With 61 seconds left the line shows 60, and with 1 left it shows 0. At 0 left the result is
  // -1, so the fixed text stands in and the formatter gets no negative time.
  const int32_t shown = secondsLeft - 1;
  const std::string time = shown >= 0 ? framework::StringHelper::ShowTimeDes(shown) : "00:00:00";
  SetText(GetObject("BattleTimeTips"), Localize("ui_daily_copymap_boss_next_time", time));
}

void UIDailyCopyMapBossPanelView::UpdateTicketInfo() {
  const int32_t count = Boss().GetTicketCount();
  const bool hasTickets = count > 0;
  SetActive(GetObject("TicketCount"), hasTickets);
  SetActive(GetObject("TicketGetRoot"), !hasTickets);
  // Stopped before the branch: once there are tickets, a countdown left from an earlier update
  // must not go on writing the free-ticket text.
  m_timeTask.Stop();
  if (hasTickets) return SetText(GetObject("TicketCount"), Localize("ui_daily_copymap_left_ticket", count));
  const int32_t leftTime = SecondsUntil(Boss().GetTicketRefreshTime());
  if (leftTime > 0) m_timeTask.Start(leftTime, {this, &UIDailyCopyMapBossPanelView::UpdateFreeTime});
  UpdateFreeTime(leftTime);
}

// As the ladders show it: minutes and seconds, or hours and minutes from an hour on.
void UIDailyCopyMapBossPanelView::UpdateFreeTime(int32_t secondsLeft) {
  const int32_t shown = std::max(secondsLeft - 1, 0);
  SetText(GetObject("TicketFreeTips"),
          Localize("ui_daily_copymap_ticket_free_tips", framework::StringHelper::ShowMinsSecond(shown)));
}

void UIDailyCopyMapBossPanelView::OnClickRankEntry() {
  // A player without points gets a tip and no request is sent. Otherwise the rank panel opens
  // without waiting for the answer, and redraws itself when the rank arrives.
  if (Boss().Point <= 0) return game::TipsSystemManager::Instance().AddMessageWithLocalize("daily_boss_nopoint");
  Hub().RequestCopyMapBossRankData();
  framework::UIMgr::Instance().ShowPanel<UIRankPanel>();
}

void UIDailyCopyMapBossPanelView::OnClickSkillIcon(UIDailyCopyMapBossSkillItem* item) {
  SetActive(GetObject("SkillPanelRoot"), true);
  const auto& info = item->Info();
  // Both texts need all four entries, as indexes 2 and 3 are read; the same test on each keeps
  // name and description from coming from different skills.
  SetText(GetObject("SkillName"), info.size() >= 4 ? Localize(info[2]) : "");
  SetText(GetObject("SkillInfo"), info.size() >= 4 ? Localize(info[3]) : "");
}

void UIDailyCopyMapBossPanelView::OnHide() {
  // The countdowns call back into this view, so they end with the screen; the next update after a
  // show starts them anew.
  m_nextTimeBoss.Stop();
  m_timeTask.Stop();
  m_itemViews.Show({});
  m_life.Drop();
  m_iconMainObj.Release();
}

void UIDailyCopyMapBossPanelView::OnDispose() {
  for (const char* button : {"RankEntryBtn", "Return", "EnterGame", "HelpBtn", "SkillTouchLayer"}) {
    ClearUIButtonOnClick(GetObject(button));
  }
  // Repeats part of OnHide, so that the listeners and the model go even if no hide came before.
  // The icon views are disposed while the list still owns them, and only then is it cleared.
  m_life.Drop();
  m_iconMainObj.Release();
  for (const auto& skill : m_skillIconViews) skill->Dispose();
  m_skillIconViews.clear();
}

}  // namespace emberwick::dungeons

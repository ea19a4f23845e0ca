/*
 * Drives one screen for both ladders, with m_copyId choosing the ladder, the requests and the
 * event to listen to. Showing the screen asks the hub for progress, and the progress event then
 * paints level, rewards, tickets and picture together. The level steps repaint just the part that
 * depends on the level. The picked level lives in the ladder manager, not in the view, so it must
 * be read again after each change. Listeners, countdown and model are held from show to hide.
 */
#include "features/dungeons/ui/ui_daily_copy_map_ladder_view.h"

#include <chrono>

#include "features/dungeons/daily_copy_map_manager.h"
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"
#include "features/dungeons/ui/ui_daily_copy_map_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"

namespace emberwick::dungeons {
namespace {

using framework::EGameEventEnum;
using framework::Localize;

DailyCopyMapManager& Hub() { return DailyCopyMapManager::Instance(); }

}  // namespace

// Any id other than kTowerCopyId falls through to the Na ladder, as it does in the other choices
// made on m_copyId here.
DailyCopyMapLadderManager& UIDailyCopyMapLadderPanelView::Ladder() const {
  return m_copyId == kTowerCopyId ? Hub().TowerManager() : Hub().NaManager();
}

void UIDailyCopyMapLadderPanelView::RequestProgress() const {
  m_copyId == kTowerCopyId ? Hub().RequestTowerData() : Hub().RequestNaData();
}

void UIDailyCopyMapLadderPanelView::OnInit() {
  // The help key is localized at the click, not when the button is wired.
  AddUIButtonOnClick(GetObject("HelpBtn"), {this, [this] { UIDailyCopyMapHelpPanel::OpenPanel(Localize(m_helpKey)); }});
  AddUIButtonOnClick(GetObject("Return"), {this, [] { UIDailyCopyMapMainPanel::Close(); }});
  AddUIButtonOnClick(GetObject("EnterGame"), {this, &UIDailyCopyMapLadderPanelView::OnEnterGame});
  AddUIButtonOnClick(GetObject("PreBtn"), {this, &UIDailyCopyMapLadderPanelView::OnPreBtn});
  AddUIButtonOnClick(GetObject("NextBtn"), {this, &UIDailyCopyMapLadderPanelView::OnNextBtn});
  m_itemViews.Init(GetObject("ItemRewardRoot"));
}

void UIDailyCopyMapLadderPanelView::OnShow() {
  const EGameEventEnum progress =
      m_copyId == kTowerCopyId ? EGameEventEnum::CopyMapTowerDataUpdate : EGameEventEnum::CopyMapNaDataUpdate;
  // Both listeners are in place before the request goes out, so that its answer cannot come ahead
  // of them.
  m_life.Listen(progress, {this, &UIDailyCopyMapLadderPanelView::OnUpdateData});
  // A change of the overall dungeon data paints nothing by itself. It asks for the progress again,
  // and the event that follows does the painting.
  m_life.Listen(EGameEventEnum::CopyMapDataUpdate, {this, &UIDailyCopyMapLadderPanelView::OnTotalDataUpdate});
  RequestProgress();
}

void UIDailyCopyMapLadderPanelView::OnHide() {
  for (size_t i = 0; i < m_itemViews.size(); ++i) m_itemViews[i].Hide();
  ClearTime();
  m_life.Drop();
  m_iconMainObj.Release();
}

void UIDailyCopyMapLadderPanelView::OnDispose() {
  m_iconMainObj.Release();
  ClearTime();
  m_life.Drop();
}

void UIDailyCopyMapLadderPanelView::OnUpdateData() {
  SetText(GetObject("LevelCount"), std::to_string(Ladder().SelectLevelId));
  UpdateRewardInfo();
  UpdateTicketInfo();
  UpdateMainIcon();
}

void UIDailyCopyMapLadderPanelView::UpdateRewardInfo() {
  // A level without data leaves the reward row as it was.
  if (const DailyCopyMapLadderLevel* level = Ladder().GetLevelData(Ladder().SelectLevelId)) {
    m_itemViews.Show(level->RewardProps);
  }
}

// Shows either the ticket count or the wait for new tickets, so the two objects are switched in
// opposite ways in both branches. Finding tickets also stops a countdown left from an earlier
// update.
void UIDailyCopyMapLadderPanelView::UpdateTicketInfo() {
  const int32_t count = Ladder().GetTicketCount();
  if (count != 0) {
    SetText(GetObject("TicketCount"), Localize("ui_daily_copymap_left_ticket", std::to_string(count)));
    SetActive(GetObject("TicketCount"), true);
    SetActive(GetObject("TicketGetRoot"), false);
    ClearTime();
    return;
  }
  SetActive(GetObject("TicketGetRoot"), true);
  SetActive(GetObject("TicketCount"), false);
  const framework::TimeService& time = framework::ClientTimeInfo::Instance();
  // The wait is measured against the server's clock, not the device's, and the cast drops
  // fractions of a second: 90.8 seconds become 90.
  const auto span = Ladder().GetTicketRefreshTime() - time.ToDateTime(time.ServerNow());
  leftTime = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(span).count());
  if (leftTime > 0) {
    m_timeTask.Start(leftTime, {this, [this](int32_t) { UpdateFreeTime(); }}, {this, [this] {
                                                                                 UpdateFreeTime();
                                                                                 ClearTime();
                                                                               }});
  }
  // Paints the text without waiting for a tick. A refresh time already past starts no countdown,
  // and the floor in UpdateFreeTime turns its negative span into 0.
  UpdateFreeTime();
}

void UIDailyCopyMapLadderPanelView::UpdateFreeTime() {
  // Each call takes one second off, the direct call from UpdateTicketInfo included: a span of 90
  // is first shown as 89. The number passed by the tick is not used.
  leftTime = std::max(leftTime - 1, 0);
  SetText(GetObject("TicketFreeTips"),
          Localize("ui_daily_copymap_ticket_free_tips", framework::StringHelper::ShowMinsSecond(leftTime)));
}

void UIDailyCopyMapLadderPanelView::UpdateMainIcon() {
  const DailyCopyMapData* data = Hub().GetData(m_copyId);
  if (!data || data->IconMain().empty()) return;
  const int32_t copyId = m_copyId;
  m_iconMainObj.Create(data->IconMain(), GetObject("MainIconRoot"),
                       {this, [this, copyId](bool isLoaded) {
                          // The record is looked up again by id once the load ends, because the
                          // pointer fetched above need not stay valid that long.
                          const DailyCopyMapData* shown = Hub().GetData(copyId);
                          if (isLoaded && shown) PlaceDungeonModel(m_iconMainObj, *shown, SortingOrder());
                        }});
}

void UIDailyCopyMapLadderPanelView::OnPreBtn() {
  // A refused step leaves the screen untouched. After a step, tickets and picture stay as they
  // are, since they are not drawn from the level.
  if (!Ladder().PreLevel()) return;
  SetText(GetObject("LevelCount"), std::to_string(Ladder().SelectLevelId));
  UpdateRewardInfo();
}

void UIDailyCopyMapLadderPanelView::OnNextBtn() {
  if (!Ladder().NextLevel()) return;
  SetText(GetObject("LevelCount"), std::to_string(Ladder().SelectLevelId));
  UpdateRewardInfo();
}

void UIDailyCopyMapLadderPanelView::OnEnterGame() {
  m_copyId == kTowerCopyId ? Hub().RequestTowerEnter() : Hub().RequestNaEnter();
}

}  // namespace emberwick::dungeons

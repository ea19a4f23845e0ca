/*
 * Builds the page of dungeon cards and opens the frame for a clicked one. The page copies the
 * hub's list into m_data and reloads the grid, whose fill callback binds a card to the entry at
 * its index. Cards load border and picture asynchronously and finish them in callbacks. A click
 * carries just the dungeon's id back to the page, which looks the record up again before it checks
 * and opens anything.
 */
#include "features/dungeons/ui/ui_daily_copy_map_panel.h"

#include "features/dungeons/daily_copy_map_manager.h"
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::dungeons {
namespace {

using framework::Localize;
using framework::UIMgr;

// One card to a row, each row this long.
constexpr float kRowHeight = 700;
constexpr char kAtlas[] = "UIDailyCopyMapAtlas";

}  // namespace

// Shared by all cards: the page sets it in OnInit, and a card reads it when its picture has
// loaded.
int UIDailyCopyMapPanelView::UIDailyCopyMapPanelViewSortOrder = 0;

void PlaceDungeonModel(framework::UISpriteRenderModel& model, const DailyCopyMapData& data, int sortingOrder) {
  const std::vector<float>& offset = data.IconMainOffSet();
  // Fewer than two offsets put the picture at the origin, and a scale of 0 or less becomes 1.
  // Offsets {12, -30} give the position (12, -30, 0).
  model.SetPosition(offset.size() >= 2 ? Vec3(offset[0], offset[1], 0) : kZero);
  model.SetOrderLayerByBase(sortingOrder);
  model.SetScale(data.IconMainScale() > 0 ? data.IconMainScale() : 1.f);
}

void UIDailyCopyDataItemView::OnInit() {
  m_itemViews.Init(GetObject("ItemRewardRoot"));
  AddUIButtonOnClick(GetObject("ItemViewRoot"), {this, [this] {
                                                   if (OnClick) OnClick(Id);
                                                 }});
}

void UIDailyCopyDataItemView::SetData(const DailyCopyMapData& data) {
  Id = data.CopyId;
  SetText(GetObject("Name"), Localize(data.Name));
  SetText(GetObject("Count"), Localize("ui_daily_copymap_ticket_count", std::to_string(data.Count)));
  m_itemViews.Show(data.ShowProps);
  LoadSpriteASync(kAtlas, data.IconBorder(), {this, [this](engine::SpritePtr sprite) {
                                                if (auto* border = GetObject<engine::Image>("Border")) {
                                                  border->SetSprite(std::move(sprite));
                                                }
                                              }});
  // The callback keeps the id and not the reference, which need not outlive the load. A record
  // that is gone by then leaves the model unplaced.
  const int32_t copyId = data.CopyId;
  m_iconSRM.Create(data.IconMain(), GetObject("MainRoot"),
                   {this, [this, copyId](bool isLoaded) {
                      const DailyCopyMapData* shown = DailyCopyMapManager::Instance().GetData(copyId);
                      if (!isLoaded || !shown) return;
                      PlaceDungeonModel(m_iconSRM, *shown, UIDailyCopyMapPanelView::UIDailyCopyMapPanelViewSortOrder);
                    }});
  SetActive(GetObject("Reddot"), data.Count > 0);
}

void UIDailyCopyDataItemView::OnHide() {
  for (size_t i = 0; i < m_itemViews.size(); ++i) m_itemViews[i].Hide();
  m_iconSRM.Release();
}

void UIDailyCopyDataItemView::OnDispose() { m_iconSRM.Release(); }

void UIDailyCopyMapPanelView::OnInit() {
  // Taken before the list is set up, so that the order is known when the first card places its
  // picture.
  UIDailyCopyMapPanelViewSortOrder = SortingOrder();
  m_list.Init(GetObject("ItemRoot"), GetObject("ItemAsset"), kRowHeight,
              {this, [this](UIDailyCopyDataItemView& cell, size_t index) {
                 cell.OnClick = {this, [](int32_t copyId) { OnClickItem(copyId); }};
                 // The index is used without a bounds check, so the count passed to Reload must
                 // match the size of m_data.
                 cell.SetData(*m_data[index]);
               }});
}

void UIDailyCopyMapPanelView::OnShow() {
  // The page paints what the hub holds now and sends no request; later changes come through the
  // event.
  loadHeroData();
  m_life.Listen(framework::EGameEventEnum::CopyMapDataUpdate, {this, &UIDailyCopyMapPanelView::loadHeroData});
}

void UIDailyCopyMapPanelView::OnHide() {
  // The records are let go together with the cards, and the next OnShow fetches them afresh.
  m_data.clear();
  m_life.Drop();
  m_list.Reload(0);
}

void UIDailyCopyMapPanelView::loadHeroData() {
  m_data = DailyCopyMapManager::Instance().GetDataList();
  m_list.Reload(m_data.size());
}

void UIDailyCopyMapPanelView::OnClickItem(int32_t copyId) {
  const DailyCopyMapData* data = DailyCopyMapManager::Instance().GetData(copyId);
  // A dungeon without a screen of its own keeps its card inactive.
  if (!data || !UIDailyCopyMapMainPanelView::HasScreen(data->UIPanel())) return;
  // The lock is asked about only for a dungeon that has a screen, so a card without one does
  // nothing at all when clicked.
  if (game::UnlockManager::Instance().IsLock(data->UnlockId(), true)) return;
  UIMgr::Instance().HidePanel<UIDailyCopyMapPanel>();
  UIMgr::Instance().ShowPanel<UIDailyCopyMapMainPanel>(UIDailyCopyMapMainParams(data->UIPanel()));
}

}  // namespace emberwick::dungeons

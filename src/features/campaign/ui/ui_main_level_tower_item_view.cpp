/*
 * Places one level's tower on the map and dresses it by status: a cleared level shows the attacked
 * mark, an open one its front and model, and a locked one a dark tile unless it is shown by
 * default. The model stand is filled in SetData and cleared on hide and on dispose.
 */
#include "features/campaign/ui/ui_main_level_tower_item_view.h"

#include "engine/base/random.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::campaign {

void UIMainLevelTowerItemView::OnInit() {
  m_stand.Init(FindGameObject("Font/DisplayMask_1/Display"));
  // Reads LevelId at the time of the click, so a tower given another level reports the new one.
  AddUIButtonOnClick(GetObject("Bottom"), {this, [this] { OnClickHandler(LevelId); }});
}

void UIMainLevelTowerItemView::OnHide() {
  m_stand.Clear();
  SetRedDot(false);
}

void UIMainLevelTowerItemView::SetData(const MainLevelData& level) {
  // Set first, since the root's name and the model's offset below use it: level 12 puts its model
  // at x 1200.
  LevelId = level.LevelId;
  Root()->SetName(Format("Tower_{0}", LevelId));
  Root()->SetLocalPosition(level.GetUIPos());
  SetText(GetObject("LevelName"), level.Name());

  const bool isCleared = level.Status == ELevelStatus::Cleared;
  // A locked level with IsDefaultShow keeps the bright tile and its model, but not the front,
  // which needs an open level.
  const bool isDark = level.Status == ELevelStatus::Locked && !level.IsDefaultShow();
  const bool showsModel = !isCleared && !isDark;
  SetSprite(GetObject("Bottom"), game::UISpriteAtlas::TowerTileAtlas, isDark ? "tower_stone_a_d" : "tower_stone_a");
  SetActive(GetObject("Attacked"), isCleared);
  SetActive(GetObject("Front"), level.Status == ELevelStatus::Open);
  SetActive(GetObject("Font"), showsModel);
  if (!showsModel) return m_stand.Clear();

  // All displays share one layer, so each model stands far from the others.
  m_stand.Show(level.UIShowModel(), {.offset = {static_cast<float>(LevelId) * 100, 0, -1},
                                     .cameraPosition = {-5, 4.63f, -8.5f},
                                     .cameraRotation = {25, 30, 0},
                                     .yaw = static_cast<float>(Random::Main().Range(190, 260)),
                                     .modelSize = 3.3f});
}

}  // namespace emberwick::campaign

// The main screen's page with the current chapter's map.
#pragma once

#include "features/campaign/chapter_info.h"
#include "features/campaign/ui/chapter_dialogs.h"
#include "features/campaign/ui/ui_main_level_tower_item_view.h"
#include "framework/presentation/ui/view_list.h"
#include "game/kit/screen_life.h"
#include "game/red_dots/red_dot_binder.h"

namespace emberwick::campaign {

class UIMainLevelPanelView : public framework::UIPanelView {
 public:
  // Null when the level is not on the map.
  engine::Node* FindTower(int32_t levelId) const;
  // The atlas of the chapter's landscape.
  static std::string LandscapeAtlas(const ChapterInfo& chapter);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnFlush() override;
  void OnHide() override;
  void OnDispose() override;

  void ShowTowers(const ChapterInfo& chapter);
  void FitMap(const ChapterInfo& chapter);
  void SelectLevel(int32_t levelId);
  void OnNext();
  void OnPrev();
  void SwitchChapter(Delegate<> request);
  void PlayCloudForward() { MoveClouds(false, {}); }
  void MoveClouds(bool isClosing, Delegate<> then);
  // Loads the template on first use.
  void ShowSubPanel(framework::UIPanelView& view, std::string address);

  framework::ViewList<UIMainLevelTowerItemView> m_towers;
  UILevelInfoPanelView m_detailInfoPanel;
  UIChapterClearPanelView m_chapterClearPanelView;
  game::RedDotBinder m_entryDot;
  // A chapter switch has been started.
  bool m_isPlaying = false;
  // Its event handlers while it is shown.
  game::ScreenLife m_life;
};

class UIMainLevelPanel : public framework::UIPanelBase<UIMainLevelPanelView> {
 public:
  UIMainLevelPanel() : UIPanelBase("UIMainLevelPanel") {}
};

}  // namespace emberwick::campaign

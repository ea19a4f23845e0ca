/*
 * Draws the current chapter as a map of level towers and lets the player pick a level or move to a
 * neighbouring chapter. A flush reads the chapter afresh from the level manager and redraws
 * towers, title, arrows and scroll position; showing the page and the MainLevelUpdate event both
 * ask for one. A tapped tower comes back through SelectLevel, which shows a tip or opens the
 * detail view. A chapter switch closes the clouds before it sends its request. The two dialogs
 * over the map are members whose templates load on demand.
 */
#include "features/campaign/ui/ui_main_level_panel.h"

#include "engine/base/text.h"
#include "engine/ui/ui_tweens.h"
#include "features/campaign/main_level_manager.h"
#include "features/campaign/ui/ui_chapter_count_reward_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/guide/guide_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::campaign {
namespace {

constexpr char kGuideModule[] = "UIMainLevelPanelView";
using engine::RectTransform;

constexpr size_t kPooledTowers = 60;

MainLevelManager& Levels() { return MainLevelManager::Instance(); }

}  // namespace

void UIMainLevelPanelView::OnInit() {
  m_towers.Init(GetObject("Cell_Template"), GetObject("CellRootOffSet"));
  // Grown and emptied at once, so the list holds no tower until a flush binds a chapter's levels.
  m_towers.Resize(kPooledTowers);
  m_towers.Resize(0);
  AddUIButtonOnClick(GetObject("NextBtn"), {this, &UIMainLevelPanelView::OnNext});
  AddUIButtonOnClick(GetObject("PrevBtn"), {this, &UIMainLevelPanelView::OnPrev});
  AddUIButtonOnClick(GetObject("CountRewardEntryBtn"),
                     {this, [] { framework::UIMgr::Instance().ShowPanel<UIChapterCountRewardPanel>(); }});
  // The guide names a level by text. Text that is no number becomes 0 and is looked up like an id.
  // The search runs when the guide asks, because each flush binds the towers anew.
  const auto provide = [this](const std::string&, const std::string& levelId) {
    return game::AnswerWith(FindTower(ParseNumber<int32_t>(levelId).value_or(0)));
  };
  game::GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, provide});
}

void UIMainLevelPanelView::OnShow() {
  // Registered on each show and dropped in OnHide, so a hidden page does not redraw.
  m_life.Listen(framework::EGameEventEnum::MainLevelUpdate, {this, [this] { Flush(); }});
  PlayCloudForward();
  Flush();
}

void UIMainLevelPanelView::OnFlush() {
  // Emptied before the chapter is looked up, so a missing chapter leaves a bare map and not the
  // towers of the last one.
  m_towers.Resize(0);
  const ChapterInfo* chapter = Levels().GetCurChapterInfo();
  if (!chapter) return framework::KLog::Error("OnFlush Fail");

  // The dot's name depends on the chapter id, so the binding made for the former chapter has to go
  // first.
  m_entryDot.Clear();
  m_entryDot.Bind(Levels().RedDotMgr.GetChapterCountRewardRedDotName(chapter->Id), GetObject("CountRewardEntryRedDot"));
  SetActive(GetObject("PrevBtn"), !Levels().IsFirstChapter());
  SetActive(GetObject("NextBtn"), chapter->isClean && !Levels().IsLastChapter());
  SetText(GetObject("Title_Text"), framework::Localize(chapter->ChapterCfg.Chapter));
  SetText(GetObject("CountRewardEntryText"),
          Format("{0}/{1}", chapter->GetCleanLevelCount(), chapter->GetLevelCount()));
  SetSprite(GetObject("Landscape"), LandscapeAtlas(*chapter), "landscape");
  ShowTowers(*chapter);
  FitMap(*chapter);

  // Tested on every flush, so the dialog is asked for again as long as a cleared chapter's reward
  // is not taken.
  if (chapter->isClean && !chapter->IsGetReward) ShowSubPanel(m_chapterClearPanelView, "UIChapterClearPanel");
  if (m_isPlaying) PlayCloudForward();
}

void UIMainLevelPanelView::OnHide() {
  m_life.Drop();
  m_entryDot.Clear();
  m_towers.Resize(0);
  if (m_detailInfoPanel.IsLoaded()) m_detailInfoPanel.Hide();
  m_chapterClearPanelView.Hide();
}

void UIMainLevelPanelView::OnDispose() {
  // Registered in OnInit and not on show, so it is undone here and not in OnHide. The provider
  // holds this view.
  game::GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  m_life.Drop();
  m_entryDot.Clear();
  m_towers.Dispose();
  m_detailInfoPanel.Dispose();
  m_chapterClearPanelView.Dispose();
}

std::string UIMainLevelPanelView::LandscapeAtlas(const ChapterInfo& chapter) {
  return Format("chapter_map_{0}", chapter.Id);
}

engine::Node* UIMainLevelPanelView::FindTower(int32_t levelId) const {
  for (const auto& tower : m_towers) {
    if (tower->LevelId == levelId) return tower->Root();
  }
  return nullptr;
}

void UIMainLevelPanelView::ShowTowers(const ChapterInfo& chapter) {
  m_towers.Bind(chapter.GetLevelData(), [&](UIMainLevelTowerItemView& tower, const LevelPtr& level) {
    // Earlier levels stand nearer, and so cover later ones.
    tower.Root()->SetAsFirstSibling();
    tower.OnClickHandler = {this, &UIMainLevelPanelView::SelectLevel};
    tower.SetData(*level);
    // The chapter's dot alone is not enough: cleared and locked towers stay without one.
    tower.SetRedDot(level->Status == ELevelStatus::Open && Levels().IsReddotChapter(chapter.Id));
  });
}

// Sizes the map by its start level and scrolls to the current one. With a cell 100 high the margin
// is 200; a start level at y -1800 gives a height of 2000. In a view 800 long, a current level at
// y -1000 scrolls to 1200 - 800 = 400, and the start level to 1200, the furthest the map goes.
void UIMainLevelPanelView::FitMap(const ChapterInfo& chapter) {
  const float margin = 2 * GetObject<RectTransform>("Cell_Template")->Size().y;
  const auto depthOf = [margin](const LevelPtr& level) { return std::abs(level->GetUIPos().y) + margin; };
  auto& content = *GetObject<RectTransform>("ContentRoot");
  auto& scroll = *GetObject<engine::ScrollView>("Map");
  const LevelPtr start = chapter.GetLevelInfo(chapter.StartLevelId);
  // Without a start level both the size and the scroll position stay as they were.
  if (!start) return;
  content.SetSize({content.Size().x, depthOf(start)});

  // The map's top stands the current level's depth and one margin above the foot of the view: the start level's
  // depth leaves the map at its foot. A level of another chapter leaves the map where it was.
  const LevelPtr current = chapter.GetLevelInfo(Levels().LevelId);
  if (current) scroll.SetScrollPosition(depthOf(current) - scroll.ViewLength());
}

// The status comes from the manager at the time of the tap, not from what the tower was last drawn
// with.
void UIMainLevelPanelView::SelectLevel(int32_t levelId) {
  const LevelPtr level = Levels().GetLevel(levelId);
  if (!level) return;
  if (level->Status == ELevelStatus::Cleared) return game::ShowTip("tips_mlevel_a_clear");
  if (level->Status == ELevelStatus::Locked) return game::ShowTip("tips_mlevel_unclear");
  // On first use the view gets its level before its template has loaded, so its SetData has to
  // work ahead of Init.
  m_detailInfoPanel.SetData(level);
  ShowSubPanel(m_detailInfoPanel, "UILevelInfoPanel");
}

void UIMainLevelPanelView::OnNext() {
  // The arrow's visibility dates from the last flush, so its conditions are tested again on the
  // manager's present state.
  const ChapterInfo* chapter = Levels().GetCurChapterInfo();
  if (!chapter || !chapter->isClean) return game::ShowTip("tips_mlevel_c_unclear");
  if (Levels().IsLastChapter()) return game::ShowTip("tips_mlevel_c_last");
  SwitchChapter({this, [] { Levels().GoNextChapter(); }});
}

void UIMainLevelPanelView::OnPrev() {
  if (Levels().IsFirstChapter()) return game::ShowTip("tips_mlevel_c_first");
  SwitchChapter({this, [] { Levels().GoPrevChapter(); }});
}

// The refresh that the new chapter's data causes parts the clouds, and brings the arrows back.
void UIMainLevelPanelView::SwitchChapter(Delegate<> request) {
  // Both arrows go before the clouds start, so a second tap cannot begin another switch while they
  // move.
  SetActive(GetObject("NextBtn"), false);
  SetActive(GetObject("PrevBtn"), false);
  // The request waits for the clouds to finish moving, so the map does not change in open view.
  MoveClouds(true, {this, [this, request] {
                      m_isPlaying = true;
                      request();
                    }});
}

// Closing brings the left cloud from x -1300 to 0 and the right one from 1300 to 0; opening runs
// the other way. The fade starts half a second after the move, so the callback, which hangs on the
// move, comes before the fade has ended.
void UIMainLevelPanelView::MoveClouds(bool isClosing, Delegate<> then) {
  constexpr float kApart = 1300, kSeconds = 1, kFadeDelay = 0.5f;
  engine::Tween move;
  for (const auto& [name, side] : {std::pair{"CloudLeft", -1.f}, {"CloudRight", 1.f}}) {
    engine::Node& cloud = *GetObject(name);
    auto& rect = *cloud.GetComponent<RectTransform>();
    auto& group = *cloud.GetComponent<engine::CanvasGroup>();
    const Vec2 shut(0), open(side * kApart, 0);
    // A tween still running from an earlier call would fight over the position and alpha set next.
    engine::KillTweens(cloud);
    rect.SetAnchoredPosition(isClosing ? open : shut);
    group.SetAlpha(isClosing ? 0 : 1);
    move = engine::TweenAnchoredPosition(rect, isClosing ? shut : open, kSeconds).SetEase(engine::Ease::Linear);
    engine::TweenAlpha(group, isClosing ? 1 : 0, kSeconds).SetEase(engine::Ease::Linear).SetDelay(kFadeDelay);
  }
  // Both clouds move for the same time, so the second one's move stands for the pair.
  move.OnComplete(std::move(then));
}

// The load callback keeps a reference to the view, so pass a member of this page and never a
// local. If the load yields nothing the view stays unloaded, and the next call asks again.
void UIMainLevelPanelView::ShowSubPanel(framework::UIPanelView& view, std::string address) {
  if (view.IsLoaded()) return view.Show();
  const auto attach = [this, &view](engine::Node* instance) {
    if (!instance) return;
    // Asked for twice before it came, or no longer wanted.
    if (view.IsLoaded() || !IsShow()) return instance->Destroy();
    SetParent(instance, Root());
    instance->GetOrAddComponent<RectTransform>()->Stretch();
    view.Init(instance);
    view.Show();
  };
  LoadSubPanelASync(std::move(address), {this, attach});
}

}  // namespace emberwick::campaign

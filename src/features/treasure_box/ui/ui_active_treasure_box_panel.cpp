/*
 * Runs the treasure-box page: choosing a box, opening it, listing what came out and claiming the
 * point reward. Keys, points and the reward are read from the manager at each redraw. The init and
 * point-reward events lead to Refresh, which redraws the bar and the buttons and selects a box
 * again. The open event leads to OnOpenBox, which gives the rewards to the opening view; that view
 * goes through ShowOpening, ShowItemList and Close, and closing refreshes the page. SelectBox sets
 * the id and count that OpenSelectedBox sends, so a selection has to come first.
 */
#include "features/treasure_box/ui/ui_active_treasure_box_panel.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "engine/base/format.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/widgets/slider.h"
#include "features/treasure_box/active_treasure_box_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::treasure_box {
namespace {

using framework::EGameEventEnum;
using framework::Localize;
using game::UISpriteAtlas;

constexpr char kRed[] = "<#ff0000>";
constexpr char kGreen[] = "<#00ff00>";
constexpr float kRowHeight = 187;
// Shared by the shake and the timer, so the list replaces the box as the shake ends.
constexpr float kOpeningSeconds = 2;
// Caps both the page's open button and the opening view's repeat button.
constexpr int32_t kMostOpensAtOnce = 10;
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kUnlit{132 / 255.f, 132 / 255.f, 132 / 255.f, 1};

ActiveTreasureBoxManager& Boxes() { return ActiveTreasureBoxManager::Instance(); }

void Tint(engine::Image* image, const Color& color) {
  if (image) image->SetColor(color);
}

// Puts a box's model under `parent`, where `over` finds it loaded.
void ShowBoxModel(framework::UISpriteRenderModel& model, const ActiveTreasureBoxItem* box, engine::Node* parent,
                  Delegate<void(bool)> over) {
  // Without a box nothing is created and `over` is not called.
  if (box) model.Create(box->Cfg()->SpAsset, parent, std::move(over), true);
}

// Called from the load callbacks only, once there is a model to place.
void PlaceBoxModel(framework::UISpriteRenderModel& model, int sortingOrder, std::string_view flag) {
  model.SetScale(1.f);
  model.SetPosition();
  model.SetRotation();
  model.SetOrderLayerByBase(sortingOrder);
  model.SetTrigger(flag, true);
}

}  // namespace

void UIActiveTreasureBoxItemView::OnInit() {
  // The fields are read at the click, so SetData can change them without binding the button again.
  AddUIButtonOnClick(GetObject("Border"), {this, [this] { BoxClickHandler(BoxId, ViewIndex, Root()); }});
}

void UIActiveTreasureBoxItemView::SetData(int32_t boxId, int32_t viewIndex) {
  const ActiveTreasureBoxItem* box = Boxes().GetBoxItem(boxId);
  // An unknown id leaves the button as it was.
  if (!box) return;
  BoxId = boxId;
  ViewIndex = viewIndex;
  ItemId = box->OpenNeedItem().Id;
  const int64_t held = HeldCount(ItemId);
  SetText(GetObject("Num"), Format("{0}{1}", held < box->OpenNeedItem().Num ? kRed : kGreen, held));
  // The dot needs one key, the green number a whole opening: with 4 held and 10 needed, the number
  // is red and the dot is on.
  SetActive(GetObject("RedDot"), held > 0);
  SetSprite(GetObject("Icon"), UISpriteAtlas::TreasureBoxAtlas, box->IconStr());
}

void UIActiveTreasureBoxPointRewardView::OnInit() {
  // The id is read at the click, because each successful claim can move the manager on to another
  // reward.
  AddUIButtonOnClick(GetObject("GetReward"), {this, [] { Boxes().RequestGetReward(Boxes().GetRewardItem().Id()); }});
}

void UIActiveTreasureBoxPointRewardView::Refresh() {
  const ActiveTreasureBoxManager& boxes = Boxes();
  const ActiveTreasureBoxRewardItem& reward = boxes.GetRewardItem();
  if (auto* slider = GetObject<engine::Slider>("ProgressSlider")) slider->SetValue(boxes.RewardProcess());
  // With 200 needed, 150 points leave 50 and the claim stays dim; at 200 points 0 is left, which
  // counts as reached.
  const int32_t left = reward.NeedPoint() - boxes.Point;
  const config::CfgItemBase* item = reward.PropData.Def();
  const std::string name = item ? Localize(item->Name) : std::string();
  const bool isReached = left < 1;
  if (isReached) {
    SetText(GetObject("RewardStatusDesc"),
            kGreen + Localize("active_treasurbox_get_reward_can_get", name) + "</color>");
    SetText(GetObject("RewardText"), "<#FF00FF>" + Localize("active_treasurbox_get_reward") + "</color>");
  } else {
    SetText(GetObject("RewardStatusDesc"), Localize("active_treasurbox_get_reward_tips", left, name));
    SetText(GetObject("RewardText"), "<#8A8484>" + Localize("active_treasurbox_get_reward_unactive") + "</color>");
  }
  Tint(GetObject<engine::Image>("RewardIcon"), isReached ? kLit : kUnlit);
  Tint(GetObject<engine::Image>("GetReward"), isReached ? kLit : kUnlit);
  SetActive(GetObject("RewardRedDot"), isReached);
  // The closing tag in the format ends whichever colour was chosen.
  SetText(GetObject("RewardPoint"),
          Format("{0}{1}</color>/{2}", left > 0 ? kRed : kGreen, boxes.Point, reward.NeedPoint()));
  // A reward without an item definition keeps the previous icon and gets an empty name above.
  if (item) SetSprite(GetObject("RewardIcon"), UISpriteAtlas::ItemAtlas, item->Icon);
}

void UIActiveTreasureBoxOpenPanelView::OnInit() {
  // Both closing controls share this guard, so a tap during the shake cannot dismiss rewards that
  // have not been listed yet.
  const Delegate<> close{this, [this] {
                           if (isCanTouch) Close();
                         }};
  AddUIButtonOnClick(GetObject("ConfirmBtn"), close);
  AddUIButtonOnClick(GetObject("TouchLayer"), close);
  AddUIButtonOnClick(GetObject("AgainBtn"), {this, &UIActiveTreasureBoxOpenPanelView::OpenAgain});
  // Cells index m_propDataList directly, so the grid has to be reloaded with the list's size
  // whenever the list changes.
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCell"), kRowHeight,
              {this, [this](game::UIItemView& cell, size_t index) {
                 cell.OnClickHandler = game::UIItemDetailPanel::Opener();
                 cell.SetPropData(m_propDataList[index]);
               }});
}

void UIActiveTreasureBoxOpenPanelView::OnDispose() {
  m_chestSRM.Release();
  m_propDataList.clear();
  // Drops a timer that may still be pending, since its delegate is bound to this view.
  m_showItemTask.Drop();
  m_effect.Remove();
}

void UIActiveTreasureBoxOpenPanelView::SetProp(int32_t openBoxId, game::PropList list) {
  // Has to run before ShowOpening, which looks up the model by this id. The view owns its list, as
  // the manager keeps none.
  m_openBoxId = openBoxId;
  m_propDataList = std::move(list);
}

void UIActiveTreasureBoxOpenPanelView::ShowOpening(int sortingOrder) {
  m_sortingOrder = sortingOrder;
  SetActive(Root(), true);
  // Stays false until ShowItemList; closing and opening again are refused meanwhile.
  isCanTouch = false;
  SetActive(GetObject("CenterOpenAnim"), true);
  SetActive(GetObject("CenterShow"), false);
  SetActive(GetObject("BottomContainer"), false);
  // Ends the timer of an earlier opening, whose ShowItemList would otherwise cut into this one.
  m_showItemTask.Drop();

  engine::Node* modelRoot = GetObject("ChestModelRoot");
  ShowBoxModel(m_chestSRM, Boxes().GetBoxItem(m_openBoxId), modelRoot,
               {this, &UIActiveTreasureBoxOpenPanelView::OnModelLoaded});
  if (modelRoot) {
    // Starts the shake from the centre, as one dropped midway may have left the node displaced.
    modelRoot->SetLocalPosition(kZero);
    m_showItemTask.Keep(
        engine::TweenShakePosition(*modelRoot, Vec3(20), kOpeningSeconds, 25, 90).SetEase(engine::Ease::OutBack));
  }
  // Outside the check for the model's node, so the rewards are listed even when there is nothing
  // to shake.
  m_showItemTask.After(kOpeningSeconds, {this, &UIActiveTreasureBoxOpenPanelView::ShowItemList});
  // The manager set this when the opening was asked for; the reply brings only the items here.
  AddPoint = Boxes().AddPoint;
  SetText(GetObject("CureentPoint"), Localize("active_treasurbox_open_des3", AddPoint));
  m_effect.Play("Effect_UI_SuperPassive", GetObject("BoxEffectRoot"));
}

void UIActiveTreasureBoxOpenPanelView::OnModelLoaded(bool isLoaded) {
  // After a failed load there is nothing to place, and the timer still brings up the list.
  if (isLoaded) PlaceBoxModel(m_chestSRM, m_sortingOrder, "Open");
}

void UIActiveTreasureBoxOpenPanelView::ShowItemList() {
  SetActive(GetObject("CenterOpenAnim"), false);
  SetActive(GetObject("CenterShow"), true);
  SetActive(GetObject("BottomContainer"), true);
  m_grid.Reload(m_propDataList.size());
  isCanTouch = true;
  const ActiveTreasureBoxItem* box = Boxes().GetBoxItem(m_openBoxId);
  // Counts the keys again after the opening. At 3 keys each, 34 keys pay for 11 and are capped to
  // 10, while 7 pay for 2. A missing box gives 0, which hides the repeat button.
  m_openCount = box ? std::min(PaidOpenings(box->OpenNeedItem()), kMostOpensAtOnce) : 0;
  if (m_openCount > 0) SetText(GetObject("AgainOpenCount"), Localize("active_treasurbox_again", m_openCount));
  SetActive(GetObject("AgainBtn"), m_openCount > 0);
}

// Only asks: the answer's rewards start the opening again, and a refusal leaves the last rewards as they are.
void UIActiveTreasureBoxOpenPanelView::OpenAgain() {
  if (!isCanTouch || m_openCount <= 0) return;
  // Hidden before asking, so that a second tap cannot send the request twice; ShowItemList decides
  // afresh whether it shows.
  SetActive(GetObject("AgainBtn"), false);
  Boxes().RequestOpenBox(m_openBoxId, m_openCount);
}

void UIActiveTreasureBoxOpenPanelView::Close() {
  m_showItemTask.Drop();
  m_propDataList.clear();
  // Follows the clearing of the list, so that no cell is left pointing at an index that is gone.
  m_grid.Reload(0);
  m_effect.Remove();
  m_chestSRM.Release();
  isCanTouch = false;
  SetActive(Root(), false);
  // Comes last, because the page's handler refreshes at once and should find this view already
  // closed.
  PanelStatusHandler(false);
}

void UIActiveTreasureBoxView::OnInit() {
  SetActive(GetObject("BoxOpenPanel"), false);
  AddUIButtonOnClick(GetObject("InfoHelpBtn"), {this, &UIActiveTreasureBoxView::ShowHelp});
  for (const char* closer : {"HelpTouchLayer", "HelpCloseBtn"}) {
    AddUIButtonOnClick(GetObject(closer), {this, [this] { SetActive(GetObject("HelpPanel"), false); }});
  }
  AddUIButtonOnClick(GetObject("PreBtn"), {this, [this] { Step(-1); }});
  AddUIButtonOnClick(GetObject("NextBtn"), {this, [this] { Step(1); }});
  AddUIButtonOnClick(GetObject("OpenBox"), {this, &UIActiveTreasureBoxView::OpenSelectedBox});
  engine::Node* pattern = GetObject("ChestBoxTpl");
  SetActive(pattern, false);
  m_pointRewardView = CreateView<UIActiveTreasureBoxPointRewardView>(GetObject("PointContainter"));
  m_bound.Listen(EGameEventEnum::ActiveTreasureBoxInit, {this, &UIActiveTreasureBoxView::Refresh});
  m_OpenPanelView = CreateView<UIActiveTreasureBoxOpenPanelView>(GetObject("BoxOpenPanel"));
  SetActive(GetObject("HelpPanel"), false);
  for (const ActiveTreasureBoxItem& box : Boxes().BoxItems()) {
    engine::Node* copy = pattern->Clone(GetObject("ChestListRoot"));
    copy->SetLocalScale(kOne);
    copy->SetLocalPosition(kZero);
    copy->SetLocalRotation(kNoRotation);
    // The pattern was switched off above, so each copy has to be switched on.
    SetActive(copy, true);
    auto& view = *_boxItemViews.emplace_back(CreateView<UIActiveTreasureBoxItemView>(copy));
    view.BoxClickHandler = {this, &UIActiveTreasureBoxView::SelectBox};
    // The view is already in the vector, hence size minus one: the first gets 0. The order is that
    // of BoxItems, which Refresh relies on when it pairs the two by index.
    view.SetData(box.Id(), static_cast<int32_t>(_boxItemViews.size()) - 1);
  }
}

void UIActiveTreasureBoxView::OnShow() {
  ViewIndex = -1;
  m_pointRewardView->Show();
  // Registered at each show and dropped in OnHide, so that showing the page again does not double
  // the listeners.
  m_life.Listen(EGameEventEnum::ActiveTreasureBoxPointReward, {this, &UIActiveTreasureBoxView::Refresh});
  m_life.Listen(EGameEventEnum::ActiveTreasureBoxOpenBox, {this, &UIActiveTreasureBoxView::OnOpenBox});
  // What is known stands until the fresh state arrives.
  if (Boxes().GetRewardItem().Cfg()) Refresh();
  // The reply raises the init event, which m_bound answers with another Refresh.
  Boxes().RequestInit();
}

void UIActiveTreasureBoxView::OnHide() {
  m_life.Drop();
  if (m_OpenPanelView && m_OpenPanelView->IsShow()) m_OpenPanelView->Close();
  SetActive(GetObject("HelpPanel"), false);
  // Reset after Close and not before: closing runs Refresh through PanelStatusHandler, and that
  // selects a box again.
  SelectId = 0;
  ViewIndex = -1;
  m_pointRewardView->Hide();
}

void UIActiveTreasureBoxView::OnDispose() {
  m_chestSRM.Release();
  m_life.Drop();
  m_bound.Drop();
  if (m_OpenPanelView) m_OpenPanelView->Dispose();
  if (m_pointRewardView) m_pointRewardView->Dispose();
}

void UIActiveTreasureBoxView::Refresh() {
  m_pointRewardView->Refresh();
  const auto& boxes = Boxes().BoxItems();
  for (size_t i = 0; i < boxes.size() && i < _boxItemViews.size(); ++i) {
    _boxItemViews[i]->SetData(boxes[i].Id(), static_cast<int32_t>(i));
  }
  // A reply that lands after a quick leave finds no selection: the first box stands in.
  const int32_t index = std::max(SelectId != 0 ? ViewIndex : 0, 0);
  if (index < static_cast<int32_t>(_boxItemViews.size())) {
    const UIActiveTreasureBoxItemView& button = *_boxItemViews[index];
    // Selecting the same box again is intended, as it recounts the keys and updates the open
    // button.
    SelectBox(button.BoxId, index, button.Root());
  }
}

void UIActiveTreasureBoxView::SelectBox(int32_t boxId, int32_t viewIndex, engine::Node* button) {
  const ActiveTreasureBoxItem* box = Boxes().GetBoxItem(boxId);
  if (!box) return;
  // Has to be worked out before SelectId is overwritten below.
  const bool isNewBox = boxId != SelectId;
  ViewIndex = viewIndex;
  SelectId = boxId;
  SetText(GetObject("BoxName"), Localize(box->Cfg()->Name));
  SetText(GetObject("BoxDes"), Localize(box->Cfg()->Desc));
  const int32_t count = PaidOpenings(box->OpenNeedItem());
  // Stays 0 when the keys do not cover one opening, which is what OpenSelectedBox tests. With keys
  // for 37 openings it is cut to 10 below, and the button names that number.
  OpenCount = count;
  ShowChestNum(boxId);
  SetActive(GetObject("OpenBox"), count >= 1);
  SetActive(GetObject("CantOpenBox"), count < 1);
  if (count >= 1) {
    OpenCount = std::min(OpenCount, kMostOpensAtOnce);
    SetText(GetObject("OpenBoxText"), Localize("active_treasurbox_open_box", OpenCount));
  }
  // The same box keeps its model, which would otherwise blink at every refresh.
  if (isNewBox || !m_chestSRM.IsLoaded()) {
    ShowBoxModel(m_chestSRM, box, GetObject("ChestBoxIcon"), {this, &UIActiveTreasureBoxView::OnModelLoaded});
  }
  // One marker serves all the buttons: it moves under the selected one, and its place and scale
  // are then reset relative to the new parent.
  if (engine::Node* marker = GetObject("ChestSelect"); marker && button) {
    SetParent(marker, button);
    marker->SetLocalPosition(kZero);
    marker->SetLocalScale(kOne);
    SetActive(marker, true);
  }
  SetActive(GetObject("PreBtn"), ViewIndex != 0);
  // With three boxes the last index is 2, and 2 + 1 equals the size, so the next arrow is hidden.
  SetActive(GetObject("NextBtn"), ViewIndex + 1 != static_cast<int32_t>(_boxItemViews.size()));
}

void UIActiveTreasureBoxView::OnModelLoaded(bool isLoaded) {
  if (isLoaded) PlaceBoxModel(m_chestSRM, SortingOrder(), "Idel");
}

void UIActiveTreasureBoxView::Step(int32_t by) {
  const int32_t index = ViewIndex + by;
  // SelectBox hides the arrow at either end, but before any selection ViewIndex is -1 and a step
  // back would give -2.
  if (index < 0 || index >= static_cast<int32_t>(_boxItemViews.size())) return;
  const UIActiveTreasureBoxItemView& button = *_boxItemViews[index];
  SelectBox(button.BoxId, button.ViewIndex, button.Root());
}

void UIActiveTreasureBoxView::OpenSelectedBox() {
  // Both are needed: SelectId is 0 while nothing is selected, and OpenCount is 0 when the held
  // keys pay for nothing.
  if (SelectId > 0 && OpenCount > 0) return Boxes().RequestOpenBox(SelectId, OpenCount);
  framework::KLog::Error("未有正确的BoxId");
}

void UIActiveTreasureBoxView::ShowHelp() {
  const ActiveTreasureBoxItem* box = Boxes().GetBoxItem(SelectId);
  if (!box) return;
  SetText(GetObject("HelpDescription"), Localize(box->Cfg()->DetailDesc));
  SetActive(GetObject("HelpPanel"), true);
}

void UIActiveTreasureBoxView::ShowChestNum(int32_t boxId) {
  const ActiveTreasureBoxItem* box = Boxes().GetBoxItem(boxId);
  if (!box) return;
  const int64_t held = HeldCount(box->OpenNeedItem().Id);
  // The colour follows whole openings, the number the keys: 9 held of 10 needed shows a red X9.
  SetText(GetObject("ChestNum"), Format("{0}X{1}", PaidOpenings(box->OpenNeedItem()) > 0 ? kGreen : kRed, held));
}

void UIActiveTreasureBoxView::OnOpenBox(const game::PropList& list) {
  framework::AudioManager::Instance().PlaySFX("open_box");
  // The event's list is only lent, so SetProp takes a copy that lasts through the shake and the
  // listing.
  m_OpenPanelView->SetProp(SelectId, list);
  // The flag is ignored, as the view only ever reports its closing. The keys spent show up on the
  // page at that point, through the refresh.
  m_OpenPanelView->PanelStatusHandler = {this, [this](bool) {
                                           Refresh();
                                           ShowChestNum(SelectId);
                                         }};
  m_OpenPanelView->ShowOpening(SortingOrder());
}

}  // namespace emberwick::treasure_box

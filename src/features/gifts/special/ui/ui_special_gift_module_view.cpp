/*
 * Keeps one strip of gift icons on the main screen and fills it from the gift manager.
 * RefreshSpecialGiftModule is the way in: it finds the parent node, then reloads the standing
 * strip or starts LoadStrip, which waits for the template and shows the view. After that the view
 * also reloads itself on the gift events. An icon holds just a gift id and looks the gift up again
 * at each use, so it has to cope with a gift that is gone.
 */
#include "features/gifts/special/ui/ui_special_gift_module_view.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "features/gifts/special/special_gift_manager.h"
#include "features/gifts/special/ui/ui_special_gift_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/string_helper.h"
#include "framework/core/time/time_info.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/unlocks/unlock_define.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::gifts {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::TimeTaskManager;

constexpr char kTemplate[] = "UISpecialGiftModule";
constexpr char kModuleNode[] = "SpecialModule";

bool IsLocked() { return game::UnlockManager::Instance().IsLock(game::UnlockDefine::SPECIAL_GIFT_UNLOCK_ID, false); }

struct Strip {
  Owned<UISpecialGiftModuleView> view;
  Handle<engine::Node> parent;
  bool isLoading = false;
};

Strip& TheStrip() {
  static Strip strip;
  return strip;
}

GameTask<> LoadStrip(engine::Node* parent) {
  Strip& strip = TheStrip();
  // Set before the wait, so that a refresh for the same parent during the load does not start a
  // second one.
  strip.isLoading = true;
  strip.parent = parent;
  const auto pattern = co_await framework::ResourceMgr::Instance().LoadAssetByPathAsync<engine::Template>(kTemplate);
  strip.isLoading = false;
  // The parent may have gone during the wait, so the handle is asked again instead of the raw
  // argument. On failure no view is stored, and with isLoading already cleared the next refresh
  // tries again.
  engine::Node* root = pattern && strip.parent ? pattern->Instantiate() : nullptr;
  if (!root) co_return;
  framework::UIViewBase::SetParent(root, strip.parent.Get());
  strip.view = framework::UIViewBase::CreateView<UISpecialGiftModuleView>(root);
  strip.view->Show();
}

}  // namespace

void UISpecialGiftIconView::OnInit() {
  FollowLanguage();
  // Reads GiftId at the tap, not at the binding, so a row reused for another gift reports the one
  // it shows now.
  AddUIButtonOnClick(Root(), {this, [this] {
                                if (OnClickHandler) OnClickHandler(GiftId);
                              }});
}

void UISpecialGiftIconView::OnShow() {
  const SpecialGiftData* gift = RoleSpecialGift().GetGiftData(GiftId);
  if (!gift) return;
  SetText(GetObject("Name"), gift->Name());
  // A row can be shown again for another gift, so the countdown of the earlier one must end before
  // a new one starts.
  TimeTaskManager::Instance().RemoveTask(m_task);
  const int64_t left = SpecialGiftLeft(gift->EndTime);
  if (left > 0) {
    UpdateTime();
    m_task = TimeTaskManager::Instance().AddTask({this, &UISpecialGiftIconView::UpdateTime},
                                                 static_cast<float>(left / 1000), 1, {this, [this] { UpdateTime(); }});
  }
  if (const config::CfgSpecialGift* row = gift->CfgSpecialGift(); row && row->GiftIcon.size() >= 2) {
    SetSprite(GetObject<engine::Image>("Icon"), row->GiftIcon[0], row->GiftIcon[1]);
  }
}

void UISpecialGiftIconView::OnLocalize() {
  if (const SpecialGiftData* gift = RoleSpecialGift().GetGiftData(GiftId)) SetText(GetObject("Name"), gift->Name());
  UpdateTime();
}

void UISpecialGiftIconView::UpdateTime() {
  const SpecialGiftData* gift = RoleSpecialGift().GetGiftData(GiftId);
  if (!gift) return;
  // Held at zero for a lapsed offer: 1,500 ms past the end gives -1,500, shown as 0 seconds, while
  // 1,999 ms left shows as 1.
  const int64_t left = std::max<int64_t>(0, SpecialGiftLeft(gift->EndTime));
  SetText(GetObject("Time"), framework::StringHelper::ShowTimeDes(static_cast<int>(left / 1000)));
}

void UISpecialGiftIconView::OnHide() {
  OnClickHandler = {};
  TimeTaskManager::Instance().RemoveTask(m_task);
}

// The strip's list keeps a row it has put by for a later gift: its countdown stops with it, and the next gift that the
// row shows starts its own.
void UISpecialGiftIconView::OnPutBy() { TimeTaskManager::Instance().RemoveTask(m_task); }

void UISpecialGiftModuleView::OnInit() {
  m_list.Init(GetObject<engine::ScrollList>("ItemScrollView"), GetObject("SpecialGiftIconView"), kCellHeight,
              {this, [this](UISpecialGiftIconView& icon, size_t index) {
                 // The index counts in m_shown, so LoadData must fill that list before it calls
                 // Reload.
                 icon.GiftId = m_shown[index];
                 icon.OnClickHandler = {this, &UISpecialGiftModuleView::OnClickGift};
               }});
  GameEventController& events = GameEventController::Instance();
  events.AddEvent(EGameEventEnum::SpecialGiftDataInit, {this, [this] { LoadData(); }});
  events.AddEvent(EGameEventEnum::SpecialGiftDataAdd, {this, [this](int32_t) { LoadData(); }});
  events.AddEvent(EGameEventEnum::SpecialGiftDataRemove, {this, [this](int32_t) { LoadData(); }});
}

void UISpecialGiftModuleView::OnDispose() {
  // The handlers capture this view and must go with it. Existing may give null, in which case
  // there is nothing to remove.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
}

void UISpecialGiftModuleView::LoadData() {
  m_shown.clear();
  if (!IsLocked()) {
    const int64_t now = framework::ClientTimeInfo::Instance().ServerNow();
    for (const SpecialGiftPtr& gift : RoleSpecialGift().GetGiftDatas()) {
      // An offer that ends exactly now still counts: with now at 10,000 an EndTime of 10,000 stays
      // and 9,999 is left out.
      if (gift->EndTime >= now) m_shown.push_back(gift->GiftId);
    }
  }
  m_list.Reload(m_shown.size());
}

void UISpecialGiftModuleView::OnClickGift(int32_t giftId) {
  SpecialGiftParams params;
  params.GiftId = giftId;
  framework::UIMgr::Instance().ShowPanel<UISpecialGiftPanel>(params);
}

// A loaded strip on the same parent is reloaded, and one still loading for that parent is left
// alone. Otherwise, as when the main screen has a new node, the old view is disposed and a load
// begins. The result is true during a load too, since it depends on the parent and the lock alone.
bool RefreshSpecialGiftModule() {
  const framework::IUIPanel* screen = framework::UIMgr::Instance().FindPanel("UIMainPanel");
  engine::Node* parent = screen ? screen->GetGameObject()->FindByName(kModuleNode) : nullptr;
  if (!parent) return false;
  Strip& strip = TheStrip();
  const bool isOnScreen = strip.parent && strip.parent.Get() == parent;
  if (isOnScreen && strip.view && strip.view->IsLoaded()) {
    strip.view->LoadData();
  } else if (!strip.isLoading || !isOnScreen) {
    if (strip.view) strip.view->Dispose();
    strip.view = nullptr;
    LoadStrip(parent);
  }
  return !IsLocked();
}

const UISpecialGiftModuleView* SpecialGiftModule() {
  const Strip& strip = TheStrip();
  return strip.view && strip.view->IsLoaded() && strip.parent ? strip.view.get() : nullptr;
}

void DropSpecialGiftModule() {
  Strip& strip = TheStrip();
  if (strip.view) strip.view->Dispose();
  strip.view = nullptr;
}

}  // namespace emberwick::gifts

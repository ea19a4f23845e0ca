/*
 * Shows the team's buffs as icons, rebuilt from the team's own list on showing and at each
 * MainTeamBuffUpdate. When the event brings a new buff, a trail is also sent to its icon, with the
 * icon's Flash as its callback. The view listens only while it is shown.
 */
#include "battle/hud/buffs/ui_buff_status_view.h"

#include "battle/hud/flash.h"
#include "battle/units/team/team_unit_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::battle {
namespace {

using framework::GameEventController;
using game::UISpriteAtlas;

constexpr int kPreparedTrails = 5;

}  // namespace

void UIBuffItemView::OnInit() {
  // The lambda reads OnClickBuff at the click, so UpdateBuff can set it after the icon has been
  // initialised.
  AddUIButtonOnClick(GetObject("Border"), {this, [this] { OnClickBuff(); }});
}

void UIBuffItemView::SetBuff(const TeamBuffData& buff) {
  m_id = buff.Id;
  SetSprite(GetObject("Icon"), UISpriteAtlas::BuffAtlas, buff.Icon);
  SetSprite(GetObject("Border"), UISpriteAtlas::CommonAtlas, buff.Border);
  SetText(GetObject("OverLap"), std::to_string(buff.OverLayer));
  if (!buff.DescKey.empty()) SetText(GetObject("Desc"), framework::Localize(buff.DescKey));
}

void UIBuffItemView::Flash() { FlashImage(GetObject<engine::Image>("Flash"), 1, engine::Ease::OutBack); }

std::vector<TeamBuffData> UIBuffStatusView::ShownBuffs(const std::vector<TeamBuffData>& buffs) {
  // The cut comes before the filter: of eight buffs with the second hidden, six are taken and five
  // shown. The minimum keeps a shorter list within its end.
  std::vector<TeamBuffData> shown(buffs.begin(), buffs.begin() + std::min(buffs.size(), MAX_SHOW_COUNT));
  std::erase_if(shown, [](const TeamBuffData& buff) { return !buff.IsShowUI; });
  return shown;
}

void UIBuffStatusView::OnInit() {
  m_buffItemViewList.Init(GetObject("BuffIconTpl"), GetObject("BuffStatusContent"));
  m_trails.Init(GetObject("CollectRoot"), Root()->Parent(), kPreparedTrails);
}

void UIBuffStatusView::OnShow() {
  UpdateBuff();
  // Removed first, so that a second OnShow without a hide between does not leave two
  // subscriptions.
  GameEventController::Instance().RemoveEventsOf(this);
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::MainTeamBuffUpdate,
                                           {this, &UIBuffStatusView::OnBuffUpdate});
}

void UIBuffStatusView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

void UIBuffStatusView::OnDispose() {
  OnHide();
  // The trails go before the icons, as they are given delegates into them.
  m_trails.Dispose();
  m_buffItemViewList.Dispose();
}

void UIBuffStatusView::UpdateBuff() {
  const MainTeamUnit* team = MainTeam();
  if (!team) return m_buffItemViewList.Resize(0);
  // Each icon gets a copy of the handler, so a new OnSelectBuffHandler reaches the icons at the
  // next update.
  m_buffItemViewList.Bind(ShownBuffs(team->TeamBuffAgent().TeamBuffList()),
                          [this](UIBuffItemView& icon, const TeamBuffData& buff) {
                            icon.SetBuff(buff);
                            icon.OnClickBuff = OnSelectBuffHandler;
                          });
}

void UIBuffStatusView::OnBuffUpdate(const TeamBuffData* added) {
  // Comes first, because the search below needs the icon of the buff just added.
  UpdateBuff();
  if (!added) return;
  const auto icon = std::ranges::find_if(m_buffItemViewList, [&](const auto& view) { return view->Id() == added->Id; });
  // A buff that is hidden or stands beyond the sixth place has no icon, and gets no trail.
  if (icon == m_buffItemViewList.end()) return;
  // The trail needs the place of an icon that has only just appeared.
  engine::World::Current().Service<engine::UISystem>().LayOut();
  m_trails.FlyToWidget(*(*icon)->Root(), {icon->get(), &UIBuffItemView::Flash})
      .SetIcon({}, {}, "Effect_UI_TrailingtailBox");
}

}  // namespace emberwick::battle

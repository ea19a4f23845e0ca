/*
 * Slides a banner in, holds it, and slides it out to the right, while its pieces catch up from the
 * left. OnInit records where the pieces rest; each StartSkillCastHint displaces them and tweens
 * them back. The run ends by hiding the view, and OnHide clears the flag that keeps other casts
 * out.
 */
#include "battle/hud/main/ui_fight_skill_cast_hint_view.h"

#include "engine/tween/node_tweens.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::battle {

using engine::Ease;

void UIFightSkillCastHintView::OnInit() {
  // In order: key, distance, delay, seconds, ease. The first two pieces both land at 0.35 seconds,
  // just after the banner stops at 0.3, and the star at 0.5.
  m_pieces = {{"BooImg", 80, 0.25f, 0.1f, Ease::OutBack},
              {"HeroHead", 200, 0.2f, 0.15f, Ease::OutBack},
              {"Star1", 340, 0.4f, 0.1f, Ease::OutElastic}};
  // Recorded once, while nothing has moved. Read later, a position caught in mid-tween would
  // become the new resting place.
  for (Piece& piece : m_pieces) piece.restPos = GetObject(piece.key)->LocalPosition();
}

void UIFightSkillCastHintView::StartSkillCastHint() {
  m_isHinting = true;
  for (const Piece& piece : m_pieces) {
    engine::Node& node = *GetObject(piece.key);
    node.SetLocalPosition(piece.restPos - kRight * piece.distance);
    TweenLocalMove(node, piece.restPos, piece.seconds).SetDelay(piece.delay).SetEase(piece.ease);
  }

  const Vec3 stopPos = m_stopMarker->LocalPosition();
  const float halfWidth = PanelRectTransform()->Size().x / 2;
  const float screenEdge = framework::UIMgr::Instance().GetAnchorPos(framework::EAnchor::CenterRight).x;
  engine::Node& banner = *Root();
  // Begins half a width left of the stop, not off screen. The whole run lasts 0.3 + 0.6 + 0.25 =
  // 1.15 seconds.
  banner.SetLocalPosition(stopPos - kRight * halfWidth);
  engine::Sequence(banner)
      .Append(TweenLocalMove(banner, stopPos, 0.3f))
      .AppendInterval(0.6f)
      .Append(TweenLocalMove(banner, {screenEdge + halfWidth, stopPos.y, 0}, 0.25f))
      .OnComplete({this, &UIFightSkillCastHintView::OnStop});
}

void UIFightSkillCastHintView::SetHeroHead(std::string_view atlas, std::string_view sprName) {
  if (!atlas.empty() && !sprName.empty()) SetSprite(GetObject("HeroHead"), atlas, sprName);
}

void UIFightSkillCastHintView::OnHide() {
  m_isHinting = false;
  // A view hidden halfway must not go on moving, nor have an old sequence's OnStop hide a later
  // run.
  engine::KillTweens(*Root());
  for (const Piece& piece : m_pieces) engine::KillTweens(*GetObject(piece.key));
}

}  // namespace emberwick::battle

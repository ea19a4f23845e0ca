/*
 * Presents a newly won hero with a model, sliding widgets, an effect and a sound. OnInit records
 * where the widgets rest, and OnShow moves them to their starting points and requests the model.
 * The entrance waits for the model's callback, which starts both the animation and the effect.
 * Confirming closes the panel, reports the end of the showing and lets the hero manager go on with
 * automatic unlocking.
 */
#include "features/heroes/ui/growth/ui_hero_new_unlock_panel.h"

#include <optional>

#include "features/heroes/hero_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/kit/hero_card_parts.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::heroes {
namespace {

using engine::Ease;
using engine::Node;
using framework::ParticleSystemManager;
using game::UISpriteAtlas;

// A widget that comes in from beyond the screen's edge. The start is a local position.
struct Slide {
  const char* key;
  float startX;
  std::optional<float> startY;
  float delay;
  float seconds;
  Ease ease;
};

// An empty startY keeps the widget's own height, so Spr2 comes in level from x 1250. The delays
// overlap: HeroName has landed after 0.25 seconds, Spr1 and GetTips after 0.5.
constexpr Slide kSlides[] = {
    {"HeroName", 836, 286, 0.05f, 0.2f, Ease::OutBounce},
    {"Spr2", 1250, {}, 0.1f, 0.2f, Ease::OutBack},
    {"QualityNameSpr", 618, {}, 0.2f, 0.15f, Ease::InOutElastic},
    {"Spr1", -1088, {}, 0.3f, 0.2f, Ease::OutBack},
    {"GetTips", 712, 230, 0.3f, 0.2f, Ease::OutBack},
};

}  // namespace

void UIHeroNewUnlockPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("ConfirmBtn"), {this, &UIHeroNewUnlockPanelView::OnConfirm});
  // Must be read before SetShowStartPos first moves the widgets, or their resting places would be
  // lost. Entry i belongs to kSlides[i], which the other loops rely on.
  for (const Slide& slide : kSlides) m_sourcePositions.push_back(GetObject(slide.key)->LocalPosition());
}

void UIHeroNewUnlockPanelView::OnShow() {
  // Repeated at each showing, because the last entrance left the widgets at rest.
  SetShowStartPos();
  const game::HeroPtr hero = RoleHeroes().GetHeroByCfg(m_showHeroId);
  if (!hero) {
    return framework::KLog::Error("{0} OnShow Error!!!!!!!, Not Found HeroId:{1}", "UIHeroNewUnlockPanelView",
                                  m_showHeroId);
  }
  SetSprite(GetObject("Hero_Bg"), UISpriteAtlas::UIHeroMainAtlas,
            UISpriteAtlas::GetHeroNewUnlockBgSprite(hero->QualityType()));
  SetText(GetObject("HeroName"), framework::Localize(hero->Name));
  game::ShowQualityName(GetObject("QualityNameSpr"), UISpriteAtlas::GetHeroQualityNameBig(hero->QualityType()));
  m_modelShow.Create(hero->CfgHeroBase->ModelName + "_2D", GetObject("Hero2DPos"),
                     {this, &UIHeroNewUnlockPanelView::OnModelCreated});
}

// Serves as OnDispose too, so it may run twice; resetting the handle keeps the effect from being
// removed a second time.
void UIHeroNewUnlockPanelView::OnHide() {
  m_modelShow.Release();
  if (m_showEffect) ParticleSystemManager::Instance().RemoveByUI(m_showEffect.Get());
  m_showEffect.Reset();
}

void UIHeroNewUnlockPanelView::SetShowStartPos() {
  for (size_t i = 0; i < std::size(kSlides); ++i) {
    const Slide& slide = kSlides[i];
    const Vec3& source = m_sourcePositions[i];
    GetObject(slide.key)->SetLocalPosition({slide.startX, slide.startY.value_or(source.y), source.z});
  }
}

// The result of the load is ignored on purpose of flow: the name, the tips and the confirm button
// come in whether or not there is a model.
void UIHeroNewUnlockPanelView::OnModelCreated(bool) {
  m_modelShow.SetPosition();
  m_modelShow.SetScale(1.f);
  m_modelShow.SetLayer(engine::kUILayer);
  m_modelShow.SetOrderLayerByBase(SortingOrder());
  StartAnimation();
  StartShowEffect();
}

void UIHeroNewUnlockPanelView::StartAnimation() {
  Node& anchor = *GetObject("Hero2DPos");
  // Set back each time, as the previous entrance left the scale at 1.1.
  anchor.SetLocalScale(Vec3(0.1f));
  TweenScale(anchor, 1.1f, 0.2f).SetEase(Ease::OutBack);
  for (size_t i = 0; i < std::size(kSlides); ++i) {
    const Slide& slide = kSlides[i];
    TweenLocalMove(*GetObject(slide.key), m_sourcePositions[i], slide.seconds)
        .SetEase(slide.ease)
        .SetDelay(slide.delay);
  }
  framework::PopIn(GetObject("ConfirmBtn"), 0.2f, 1).SetEase(Ease::OutBounce);
}

void UIHeroNewUnlockPanelView::StartShowEffect() {
  if (m_showEffect) return m_showEffect->DoPlay();
  // Works on its argument, since m_showEffect is assigned only after PlayByUI has returned.
  const auto onReady = [this](framework::ParticleSystemBase* effect) {
    SetParent(effect, GetObject("TabPanelContainter"));
    effect->AdjustSortOrder(SortingOrder());
    framework::AudioManager::Instance().PlaySFX("hero_unlock");
  };
  m_showEffect = ParticleSystemManager::Instance().PlayByUI("Effect_UI_NewHero01", {this, onReady});
  if (m_showEffect) m_showEffect->UseScale = false;
}

void UIHeroNewUnlockPanelView::OnConfirm() {
  framework::UIMgr::Instance().HidePanel<UIHeroNewUnlockPanel>();
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::HeroOpenShowFinished);
  // m_showHeroId can still be read here because OnHide does not clear it. Automatic unlocking
  // comes last, once this hero's showing is closed and reported.
  RoleHeroes().OnUnlockShowClosed(m_showHeroId);
  RoleHeroes().DoExecuteAutoUnlockHero();
}

void UIHeroNewUnlockPanel::SetParams(const framework::UIParams* params) {
  if (const auto* hero = dynamic_cast<const UIHeroNewUnlockPanelParams*>(params)) View().SetParams(hero->HeroCfgId);
}

}  // namespace emberwick::heroes

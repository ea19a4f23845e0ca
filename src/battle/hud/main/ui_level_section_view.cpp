/*
 * Draws a level's sections as evenly spaced marks along a slider and points out the current one.
 * UpdateSectionView lays the marks out and MarkCurrentSection highlights one of them, so the
 * layout must have run first. On showing, the slider jumps to the current index; on a section
 * update it glides there, and the marks change only when it arrives.
 */
#include "battle/hud/main/ui_level_section_view.h"

#include "battle/hud/flash.h"
#include "battle/level/scene_fight_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::battle {
namespace {

using framework::GameEventController;
using game::UISpriteAtlas;

const SceneLevelSectionMgr& Sections() { return SceneFightManager::Instance().LevelSectionMgr(); }

}  // namespace

void UILevelSectionItemView::SetView(const SceneLevelSection& section) {
  // Three looks come from two flags: blue border while ahead, yellow once active, and yellow with
  // the Ok sign when finished.
  const bool isAhead = section.Stauts() == ESceneSectionStauts::DeActive;
  const bool isFinished = section.Stauts() == ESceneSectionStauts::Finished;
  SetSprite(GetObject("Icon"), UISpriteAtlas::FightMainAtlas, section.SectionCfg().Icon);
  SetSprite(GetObject("Border"), UISpriteAtlas::FightMainAtlas, isAhead ? BlueBorder : YellowBorder);
  SetActive(GetObject("Ok"), isFinished);
  if (isFinished) ClearEffect();
}

void UILevelSectionItemView::Flash() {
  m_effect.Play(EffectAssetName, Root(), {.scale = 7, .scalesParticles = true});
  FlashImage(GetObject<engine::Image>("BorderFlash"), 0.7f, engine::Ease::Linear);
}

void UILevelSectionView::OnInit() {
  m_progressSlider = GetObject<engine::Slider>("ProgressSlider");
  m_selectBorder = GetObject("SelectBorder");
  // The list's full width is the length the marks are spread over, whatever their number.
  m_sectionRootMaxWidth = GetObject<engine::RectTransform>("SectionItemList")->Size().x;
  m_sectionItemList.Init(GetObject("SectionItem"), GetObject("SectionItemList"));
}

void UILevelSectionView::OnShow() {
  // Comes first: it sets the slider's range before the value is given, and creates the marks that
  // MarkCurrentSection indexes.
  UpdateSectionView();
  m_progressSlider->SetValue(static_cast<float>(Sections().GetCurrentSectionIndex()));
  MarkCurrentSection();
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::SceneSectionUpdate,
                                           {this, &UILevelSectionView::OnSectionUpdate});
}

void UILevelSectionView::OnHide() {
  // An advance still running would move the slider and then mark a section in the list emptied
  // below.
  m_advance.Kill();
  m_sectionItemList.Resize(0);
  GameEventController::Instance().RemoveEventsOf(this);
}

void UILevelSectionView::OnDispose() {
  OnHide();
  m_sectionItemList.Dispose();
}

void UILevelSectionView::UpdateSectionView() {
  const auto& sections = Sections().GetSections();
  // Gaps, not marks: five sections make four steps. The size is signed, so an empty list gives -1
  // rather than a huge number.
  const auto steps = static_cast<float>(std::ssize(sections) - 1);
  if (steps > 0) m_progressSlider->SetRange(0, steps);
  // With a width of 400 and five sections the gap is 100, and the marks stand at -200, -100, 0,
  // 100 and 200. The floor of 1 avoids dividing by zero for a single section, which then stands at
  // the left end.
  m_sectionViewOffsetPos = m_sectionRootMaxWidth / std::max(steps, 1.f);

  float x = -m_sectionRootMaxWidth / 2;
  m_sectionItemList.Bind(sections, [&](UILevelSectionItemView& mark, const SceneLevelSection& section) {
    mark.Root()->SetLocalPosition({x, 0, 0});
    mark.SetView(section);
    x += m_sectionViewOffsetPos;
  });
}

void UILevelSectionView::OnSectionUpdate(int32_t) {
  // Refreshing after the highlight means that a current section already finished loses the effect
  // Flash has just started.
  const auto arrive = [this] {
    MarkCurrentSection();
    UpdateSectionView();
  };
  engine::Slider& slider = *m_progressSlider;
  m_advance.Kill();
  // Starts from where the slider stands, so an update during an advance carries on without a jump.
  // The duration is one gap over the full width, which is 0.25 seconds for five sections.
  m_advance = engine::TweenBetween(slider, slider.Value(), static_cast<float>(Sections().GetCurrentSectionIndex()),
                                   m_sectionViewOffsetPos / m_sectionRootMaxWidth,
                                   [&slider](float value) { slider.SetValue(value); });
  m_advance.SetEase(engine::Ease::OutBack).OnComplete({this, arrive});
}

void UILevelSectionView::MarkCurrentSection() {
  const SceneLevelSection* section = Sections().GetCurrentSection();
  // Without a current section the border, the flash and the description stay as they are.
  if (!section) return;
  UILevelSectionItemView& mark = m_sectionItemList[Sections().GetCurrentSectionIndex()];
  // The border travels by changing parents, so it follows its mark wherever the layout puts it.
  SetParent(m_selectBorder, mark.Root());
  mark.Flash();
  // By its key, so that it follows a change of language.
  if (auto* task = GetObject<framework::UILocalizedText>("SectionDesc")) task->SetKey(section->SectionCfg().Desc);
}

}  // namespace emberwick::battle

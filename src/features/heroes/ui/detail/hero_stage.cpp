/*
 * Shows one hero at a time in one of three ways, picked at init from a config constant. ShowHero
 * clears the stage, then the chosen branch switches on its own widget and fills it. The 3D branch
 * also starts an endless tween that keeps turning the display, and Clear stops that tween before
 * it empties the display.
 */
#include "features/heroes/ui/detail/hero_stage.h"

#include "battle/units/heroes/show_hero_units.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "engine/ui/canvas.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::heroes {
namespace {

const Vec3 kModelOffset{0, 0, -1};
const Vec3 kCameraPosition{0, 1, -15};
constexpr float kFacingYaw = 180;
// Left alone, the hero turns a little from side to side; a drag adds to that.
constexpr float kSwayDegrees = 22, kSwaySeconds = 7;

}  // namespace

void HeroStage::OnInit() {
  m_UI3DDisplay = GetObject<framework::UI3DDisplay>("UI3DDisplay");
  const auto& constants = config::ConfigureManager::CfgTable().TbConstDefine();
  // Without the row the default, Model3D, stays.
  if (const auto* row = constants.GetOrDefault(config::constant::kHeroDisplayMode)) {
    m_heroShowModel = static_cast<EShowModel>(row->ValueInt);
  }
}

void HeroStage::ShowHero(const config::CfgHeroBase& hero) {
  Clear();
  // A configured number outside the three enumerators matches no case and leaves the stage
  // cleared.
  switch (m_heroShowModel) {
    case EShowModel::Model3D: return ShowModel3D(hero);
    case EShowModel::Picture: return ShowPicture(hero);
    case EShowModel::Model2D: return ShowModel2D(hero);
  }
}

void HeroStage::Clear() {
  m_sway.Kill();
  if (m_UI3DDisplay) m_UI3DDisplay->ClearDisplay();
  if (m_sceneShowHeroUnit) m_sceneShowHeroUnit->Dispose();
  m_hero2DModel.Release();
}

void HeroStage::ShowModel3D(const config::CfgHeroBase& hero) {
  ShowOnly("UI3DDisplay");
  m_sceneShowHeroUnit = framework::GameUnitCreater::CreateGameUnit<battle::UIShowHeroUnit>();
  m_sceneShowHeroUnit->Info()->AssetName = hero.ModelName + "_show";

  framework::UI3DDisplay& display = *m_UI3DDisplay;
  display.DisplayPerspectiveWithOffset(m_sceneShowHeroUnit->GetNode(), kModelOffset, kCameraPosition, kZero);
  display.SetRotation({0, kFacingYaw, 0});
  display.ResetRotation();
  // The phase runs once round the circle in 7 seconds, and its sine scales the sway: at 90 the yaw
  // is 180 + 22 = 202, at 270 it is 158. The sine is 0 at both 0 and 360, so the loop closes
  // without a jump.
  m_sway = engine::TweenBetween(display, 0.f, 360.f, kSwaySeconds, [&display](float phase) {
    display.SetRotation({0, kFacingYaw + kSwayDegrees * std::sin(phase * kDegToRad), 0});
  });
  // Linear, because the sine already slows the turn near both ends.
  m_sway.SetEase(engine::Ease::Linear).SetLoops(engine::kLoopForever);
}

void HeroStage::ShowPicture(const config::CfgHeroBase& hero) {
  // The sprite needs two entries, atlas and name, so the size is checked before either is read.
  const bool hasPicture = hero.ShowTexure.size() >= 2;
  ShowOnly(hasPicture ? "HeroShow" : "");
  if (hasPicture) SetSprite(GetObject("HeroShow"), hero.ShowTexure[0], hero.ShowTexure[1]);
}

void HeroStage::ShowModel2D(const config::CfgHeroBase& hero) {
  ShowOnly("Hero2DPos");
  const auto onCreated = [this](bool) {
    m_hero2DModel.SetLayer(engine::kUILayer);
    m_hero2DModel.SetOrderLayerByBase(Root()->GetComponentInParent<engine::Canvas>()->SortingOrder());
  };
  m_hero2DModel.Create(hero.ModelName + "_2D", GetObject("Hero2DPos"), {this, onCreated});
}

void HeroStage::ShowOnly(std::string_view widget) {
  // The string_view makes this a comparison of text, not of pointers.
  for (const char* key : {"UI3DDisplay", "HeroShow", "Hero2DPos"}) SetActive(GetObject(key), key == widget);
}

}  // namespace emberwick::heroes

// Where the hero screen shows its hero: as a model that can be turned, a picture or a flat figure.
#pragma once

#include "config/generated/heroes.h"
#include "engine/tween/tween.h"
#include "framework/presentation/models/ui_3d_display.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {
class UIShowHeroUnit;
}  // namespace emberwick::battle

namespace emberwick::heroes {

class HeroStage : public framework::UIViewBase {
 public:
  // In place of whoever stood there.
  void ShowHero(const config::CfgHeroBase& hero);
  void Clear();

 private:
  // The values of the constant kHeroDisplayMode.
  enum class EShowModel : int32_t { Model3D, Picture, Model2D };

  void OnInit() override;
  void ShowModel3D(const config::CfgHeroBase& hero);
  void ShowPicture(const config::CfgHeroBase& hero);
  void ShowModel2D(const config::CfgHeroBase& hero);
  void ShowOnly(std::string_view widget);

  EShowModel m_heroShowModel = EShowModel::Model3D;
  Handle<framework::UI3DDisplay> m_UI3DDisplay;
  Handle<battle::UIShowHeroUnit> m_sceneShowHeroUnit;
  engine::Tween m_sway;
  framework::UISpriteRenderModel m_hero2DModel;
};

}  // namespace emberwick::heroes

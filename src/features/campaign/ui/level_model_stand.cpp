/*
 * Creates a unit for a named model and places it in the 3D display, holding one unit at a time;
 * Init comes before Show, which needs the display.
 */
#include "features/campaign/ui/level_model_stand.h"

#include "battle/units/heroes/show_hero_units.h"
#include "framework/presentation/models/ui_3d_display.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::campaign {

void LevelModelStand::Init(engine::Node* display) { m_display = display->GetComponent<framework::UI3DDisplay>(); }

void LevelModelStand::Show(const std::string& model, const Staging& staging) {
  Clear();
  m_unit = framework::GameUnitCreater::CreateGameUnit<battle::UIShowHeroUnit>();
  m_unit->Info()->AssetName = model;
  m_unit->FitSize = staging.modelSize;
  m_display->DisplayPerspectiveWithOffset(m_unit->GetNode(), staging.offset, staging.cameraPosition,
                                          staging.cameraRotation);
  m_display->SetRotation({0, staging.yaw, 0});
}

void LevelModelStand::Clear() {
  // The display lets go before the unit is disposed. The null tests let Clear run before Init or
  // twice in a row.
  if (m_display) m_display->ClearDisplay();
  if (m_unit) m_unit->Dispose();
  m_unit.Reset();
}

}  // namespace emberwick::campaign

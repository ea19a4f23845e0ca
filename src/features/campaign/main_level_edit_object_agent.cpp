/*
 * Puts a map cell's numbers on its marker: the cell, level and distance setters store the value,
 * then write it into a text widget looked up by label. Enabling the component shows the stored
 * fields again, so values given beforehand appear too. Describe passes the fields to the engine by
 * name.
 */
#include "features/campaign/main_level_edit_object_agent.h"

#include "engine/base/format.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/text/text.h"

namespace emberwick::campaign {

void MainLevelEditObjectAgent::OnEnabled() {
  Show("CellIndex", Format("CellId:{0}", CellId));
  SetLevelId(LevelId);
  SetDistance(Distance);
  GetNode()->SetName(Format("Cell_{0}", CellId));
}

void MainLevelEditObjectAgent::SetLevelId(int32_t levelId) {
  LevelId = levelId;
  Show("LvId", Format("LvId:{0}", levelId));
}

void MainLevelEditObjectAgent::SetDistance(int32_t distance) {
  Distance = distance;
  Show("Length", Format("D:{0}", distance));
}

void MainLevelEditObjectAgent::SetCellIndex(int32_t cellId) {
  CellId = cellId;
  // LogicX and LogicY are read at this moment, so they are set first; cell 7 at 2, 3 becomes
  // "CellId:7 X:2 Y:3".
  GetNode()->SetName(Format("CellId:{0} X:{1} Y:{2}", cellId, LogicX, LogicY));
  Show("CellIndex", GetNode()->Name());
}

void MainLevelEditObjectAgent::SetPosition(Vec3 position) {
  GetNode()->SetLocalPosition(position);
  UIPosX = ToInt(position.x);
  UIPosY = ToInt(position.y);
}

void MainLevelEditObjectAgent::Show(std::string_view label, std::string text) {
  // A marker without this label is left as it is.
  if (auto* widget = GetNode()->Find<engine::Text>(label)) widget->SetText(std::move(text));
}

void MainLevelEditObjectAgent::Describe(engine::Fields& fields) {
  fields.Add("cellId", CellId);
  fields.Add("levelId", LevelId);
  fields.Add("distance", Distance);
  fields.Add("uiPosX", UIPosX);
  fields.Add("uiPosY", UIPosY);
  fields.Add("isBlock", isBlock);
  fields.Add("logicX", LogicX);
  fields.Add("logicY", LogicY);
}

}  // namespace emberwick::campaign

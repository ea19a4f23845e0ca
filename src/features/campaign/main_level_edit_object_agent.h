// The marker on one cell while a chapter's map is being laid out. The game itself places none.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace emberwick::campaign {

class MainLevelEditObjectAgent : public engine::Component {
 public:
  void SetLevelId(int32_t levelId);
  void SetDistance(int32_t distance);
  void SetCellIndex(int32_t cellId);
  void SetPosition(Vec3 position);
  void Describe(engine::Fields& fields) override;

  int32_t CellId = 0;
  int32_t LevelId = 0;
  int32_t Distance = 0;
  int32_t UIPosX = 0;
  int32_t UIPosY = 0;
  bool isBlock = false;
  int32_t LogicX = 0;
  int32_t LogicY = 0;

 private:
  void OnEnabled() override;
  void Show(std::string_view label, std::string text);
};

}  // namespace emberwick::campaign

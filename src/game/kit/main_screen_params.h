// What the main screen is opened with: the page of its bottom row that comes up with it.
#pragma once

#include <cstdint>

#include "framework/presentation/ui/ui_params.h"

namespace emberwick::game {

// The values of MenuIndex.
enum EMainMenu : int32_t { kMenuCity, kMenuHeroes, kMenuMainLevels, kMenuDungeons, kMenuTreasureBox, kMenuPackage };

class UIMainPanelParams : public framework::UIParams {
 public:
  explicit UIMainPanelParams(int32_t menuIndex = kMenuCity) : MenuIndex(menuIndex) {}

  int32_t MenuIndex;
};

// Shows the main screen on that page.
void ShowMainScreenAt(int32_t page);

}  // namespace emberwick::game

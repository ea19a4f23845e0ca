// Ties localisation to the asset catalogue, the local save and the device's culture.
#pragma once

#include "framework/core/text/localization_manager.h"

namespace emberwick::framework {

// LocalizationManager::Reload with this device as the host. Start-up calls this.
GameTask<> ReloadLocalization();

}  // namespace emberwick::framework

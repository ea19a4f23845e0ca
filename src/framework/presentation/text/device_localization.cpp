/*
 * Gives LocalizationManager a host that answers from this device, then starts the reload that
 * draws on it.
 */
#include "framework/presentation/text/device_localization.h"

#include "engine/device/device.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/save/locally_save_data.h"

namespace emberwick::framework {
namespace {

// The address is taken by value so that the coroutine owns it while suspended. Nothing here refers
// to the DeviceHost, so replacing the host leaves a load under way intact.
GameTask<std::string> LoadTextAsset(std::string address) {
  const auto asset = co_await ResourceMgr::Instance().LoadAssetASync<engine::TextAsset>(std::move(address));
  // A missing asset reads the same as an empty one.
  co_return asset ? asset->text : "";
}

class DeviceHost : public ILocalizationHost {
 public:
  GameTask<std::string> LoadText(std::string address) override { return LoadTextAsset(std::move(address)); }
  int SavedLanguage() override { return LocallySaveData::Instance().GetLanguageSetting(); }
  void SaveLanguage(int language) override { LocallySaveData::Instance().SetLanguageSetting(language); }
  std::string CultureName() override { return engine::Device::Current().CultureName(); }
};

}  // namespace

GameTask<> ReloadLocalization() {
  // Set before Reload, which needs the host in place.
  LocalizationManager::Instance().SetHost(std::make_unique<DeviceHost>());
  return LocalizationManager::Instance().Reload();
}

}  // namespace emberwick::framework

/*
 * Builds the asset folder paths once, in the constructor, from the program's location and the
 * device's data folder.
 */
#include "framework/presentation/resources/bundle_define.h"

#include "engine/base/files.h"
#include "engine/device/device.h"

namespace emberwick::framework {

BundleDefine::BundleDefine() {
  // With the default platform this is "/Res/Android"; the leading slash lets it follow either root
  // directly.
  const std::string bundles = "/" + std::string(kBundleDataFolderName) + "/" + RuntimePlatform;
  StreamAssetsRoot = "jar:file://" + files::ProgramFolder().string() + "!/assets";
  StreamAssetsForFromFile = StreamAssetsRoot + bundles;
  StreamAssetsForWWWPath = StreamAssetsForFromFile;
  PersistentRoot = engine::Device::Current().DataFolder().string();
  PersistentBundelPath = PersistentRoot + bundles;
  PersistentInstallPath = PersistentRoot + "/" + std::string(kInstallDirFolderName);
}

}  // namespace emberwick::framework

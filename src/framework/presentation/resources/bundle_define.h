// The file names and folders used when assets are shipped as bundle files.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace emberwick::framework {

// The paths are derived on first use and may be replaced afterwards.
struct BundleDefine : Singleton<BundleDefine> {
  static constexpr std::string_view kBundleInfoName = "bundleinfo.kinfo";
  // GetResVersionLocalPath looks for this same name in the downloaded and the shipped folder, so
  // both copies must use it.
  static constexpr std::string_view kResVersionFile = "ResVersion.txt";
  static constexpr std::string_view kResVersionInfo = "ResVersionInfo.json";
  static constexpr std::string_view kBundleInfoExtensionName = ".kinfo";
  static constexpr std::string_view kAssetBundleExtensionName = ".data";
  static constexpr std::string_view kAssetBundleCompressName = ".zip";
  static constexpr std::string_view kUnprocessBundlePath = "AssetBundles/UnprocessedAssetBundles";
  static constexpr std::string_view kTempExportPath = "Temp/Export";
  // The platform's name follows it under both roots, as in "/Res/Android".
  static constexpr std::string_view kBundleDataFolderName = "Res";
  // Sits directly under PersistentRoot, with no platform folder between.
  static constexpr std::string_view kInstallDirFolderName = "LocalInstall";

  BundleDefine();

  // The constructor reads this initial value. Changing it later doesn't rebuild the paths below,
  // which then have to be replaced as well.
  std::string RuntimePlatform = "Android";
  // A jar address pointing inside the program's archive, not an ordinary folder.
  std::string StreamAssetsRoot;
  // Starts out equal to StreamAssetsForWWWPath, but each can be replaced without touching the
  // other.
  std::string StreamAssetsForFromFile;
  std::string StreamAssetsForWWWPath;
  std::string PersistentRoot;
  // Checked first for the version file, so a copy here wins over the shipped one.
  std::string PersistentBundelPath;
  std::string PersistentInstallPath;
};

// Where each kind of asset is taken from when bundles are made.
struct ResourcePathDefine {
  // These paths are relative and have no slash at the end, so a file name needs a separator in
  // front.
  static constexpr std::string_view kXMLConfigPath = "Assets/Res/Resources/Xml";
  static constexpr std::string_view kBytesConfigPath = "Assets/Res/Resources/ConfigFiles";
  static constexpr std::string_view kHomeLandConfigPath = "Assets/Res/Resources/HomeLand";
  static constexpr std::string_view kAreaLevelResourceConfigPath = "Assets/Res/Resources/AreaLevel";
  static constexpr std::string_view kAtlasResourcePath = "Assets/Res/Resources/GUI_Atlas";
  static constexpr std::string_view kCharacterResourcePath = "Assets/Res/Resources/Character";
  static constexpr std::string_view kTextureResourcePath = "Assets/Res/Resources/Texture";
  static constexpr std::string_view kMainResourcePath = "Assets/Res/Resources/Main";
  static constexpr std::string_view kObjectResourcePath = "Assets/Res/Resources/Object";
  static constexpr std::string_view kUIResourcePath = "Assets/Res/Resources/UI";
  static constexpr std::string_view kFontResourcePath = "Assets/Res/Resources/Font";
  static constexpr std::string_view kEffectsRecourcePath = "Assets/Res/Resources/Effect";
  static constexpr std::string_view kAudioResourcePath = "Assets/Res/Resources/Sound";
  // Lies inside kAudioResourcePath, so a recursive walk over the sounds meets this folder too.
  static constexpr std::string_view kAudioMixer = "Assets/Res/Resources/Sound/Mixer";
  static constexpr std::string_view kFogXMLConfig = "Assets/Res/Resources/FogXml";
  static constexpr std::string_view kCloudConfig = "Assets/Res/Resources/CloudPos";
  // Unlike the folders above, this one and the next lie outside "Assets/Res/Resources", so code
  // can't count on that prefix for all of them.
  static constexpr std::string_view kSceneResourcePath = "Assets/Res/Maps/Scene";
  static constexpr std::string_view kMainSceneResourcePath = "Assets/Res/Scene";
};

}  // namespace emberwick::framework

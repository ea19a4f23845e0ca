// The half of ConfigureManager that needs the engine.
#include "config/configure_manager.h"
#include "engine/base/console.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::config {

GameTask<> ConfigureManager::Init() {
  CfgTable() = Tables();
  co_await CfgTable().LoadAsync(&LoadBuffByte);
}

GameTask<TableDataReader> ConfigureManager::LoadBuffByte(std::string file) {
  const auto asset = co_await framework::ResourceMgr::Instance().LoadAssetASync<engine::TextAsset>(file);
  // The catalogue keeps what it has loaded, so the bytes outlive the reader.
  if (asset) co_return TableDataReader(asset->text);
  console::Error("textAsset == null " + file);
  co_return TableDataReader();
}

}  // namespace emberwick::config

// The one door through which the game loads assets and scenes, by address.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "framework/core/singleton.h"

namespace emberwick::engine {
class AudioMixer;
}  // namespace emberwick::engine

namespace emberwick::framework {

// How far a loaded scene is with coming to life.
struct SceneActivation {
  bool IsDone = false;
  float Progress = 0;
};

// An asset that has arrived and waits to be handed over.
template <engine::AssetType T>
struct AssetLoader {
  void Send() { Handler(std::exchange(Asset, nullptr)); }

  std::string AssetName;
  Delegate<void(engine::AssetPtr<T>)> Handler;
  engine::AssetPtr<T> Asset;
};

// A failed load gives null, after an error line, and never throws. An asynchronous load never completes inside the
// call that starts it. Nothing that was loaded is let go.
class ResourceMgr : public Singleton<ResourceMgr> {
 public:
  template <engine::AssetType T>
  void LoadAsset(std::string assetName, Delegate<void(engine::AssetPtr<T>)> callback) {
    Assets().LoadAsync<T>(std::move(assetName), std::move(callback));
  }
  template <engine::AssetType T>
  GameTask<engine::AssetPtr<T>> LoadAssetASync(std::string name) {
    return Assets().LoadAsync<T>(std::move(name));
  }
  template <engine::AssetType T>
  GameTask<engine::AssetPtr<T>> LoadAsset(std::string assetName) {
    return LoadAssetASync<T>(std::move(assetName));
  }
  template <engine::AssetType T>
  GameTask<engine::AssetPtr<T>> LoadAssetByPathAsync(std::string assetPath) {
    return LoadAssetASync<T>(std::move(assetPath));
  }
  template <engine::AssetType T>
  engine::AssetPtr<T> LoadAssetSync(std::string_view name) {
    return Assets().Load<T>(name);
  }

  // Instantiates a template under `parent`, keeping its local transform. Gives null too if `parent` died meanwhile.
  void LoadUIAsset(std::string assetName, engine::Node* parent, Delegate<void(engine::Node*)> callback);
  // Replaces everything that is not persistent. A failure gives false and no activation.
  void LoadSceneASync(std::string sceneName, Delegate<void(bool, std::optional<SceneActivation>)> loadResult);
  void UnloadAsset(std::string_view assetName) {}

  // The catalogues whose list on disk differs from the one in use.
  GameTask<std::vector<std::string>> CheckUpdate();
  // Reads those lists again, and gives the ones that could be read.
  GameTask<std::vector<std::string>> Update(std::vector<std::string> updateDatas);

  // Holds an asset back until the next Update.
  template <engine::AssetType T>
  void Enqueue(AssetLoader<T> loader) {
    m_assetLoaders.push_back([loader = std::move(loader)]() mutable { loader.Send(); });
  }
  void Update();

 private:
  static engine::AssetCatalogue& Assets() { return engine::World::Current().Assets(); }
  static GameTask<> NextCompletion();

  std::deque<std::function<void()>> m_assetLoaders;
};

// Loaders named for what they fetch. The address passes through unchanged.
class ResourceMgrInstance : public Singleton<ResourceMgrInstance> {
 public:
  using TemplateTask = GameTask<engine::AssetPtr<engine::Template>>;
  using TextTask = GameTask<engine::AssetPtr<engine::TextAsset>>;

  TemplateTask LoadCharacter(std::string assetName) { return Load<engine::Template>(std::move(assetName)); }
  TemplateTask LoadEffect(std::string assetName) { return Load<engine::Template>(std::move(assetName)); }
  TemplateTask LoadObjectAsset(std::string assetName) { return Load<engine::Template>(std::move(assetName)); }
  TemplateTask LoadUIAsset(std::string assetName) { return Load<engine::Template>(std::move(assetName)); }
  TemplateTask LoadUIAtlas(std::string assetName) { return Load<engine::Template>(std::move(assetName)); }
  TextTask LoadConfig(std::string assetName) { return Load<engine::TextAsset>(std::move(assetName)); }
  GameTask<engine::AssetPtr<engine::AudioMixer>> LoadAudioMixerConfig(std::string assetName);
  TextTask LoadCloudConfig(std::string assetName) { return LoadConfig(std::move(assetName)); }
  TextTask LoadFogConfig(std::string assetName) { return LoadConfig(std::move(assetName)); }
  TextTask LoadAreaLevelConfig(std::string assetName) { return LoadConfig(std::move(assetName)); }
  TextTask LoadHomeLandConfig(std::string assetName) { return LoadConfig(std::move(assetName)); }

 private:
  template <engine::AssetType T>
  GameTask<engine::AssetPtr<T>> Load(std::string assetName) {
    return m_resources.LoadAsset<T>(std::move(assetName));
  }

  ResourceMgr m_resources;
};

}  // namespace emberwick::framework

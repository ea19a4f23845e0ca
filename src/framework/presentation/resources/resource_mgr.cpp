/*
 * Turns engine completions into the callbacks and tasks that game code waits on. Catalogue checks
 * first await NextCompletion, so the disk is read in a deferred step. Held-back assets wait in
 * m_assetLoaders until the Update without arguments drains it.
 */
#include "framework/presentation/resources/resource_mgr.h"

#include "engine/audio/audio_mixer.h"

namespace emberwick::framework {

using engine::AssetPtr;
using engine::Node;
using engine::Template;

void ResourceMgr::LoadUIAsset(std::string assetName, Node* parent, Delegate<void(Node*)> callback) {
  // hasParent tells a parent that died from one never given, since both handles test false. With a
  // dead parent hasParent is true, so the callback gets null; with none given it is false, and the
  // instance is made without a parent.
  const auto instantiate = [hasParent = parent != nullptr, parent = Handle(parent),
                            callback = std::move(callback)](const AssetPtr<Template>& loaded) {
    callback(loaded && (parent || !hasParent) ? loaded->Instantiate(parent.Get()) : nullptr);
  };
  LoadAsset<Template>(std::move(assetName), {this, instantiate});
}

void ResourceMgr::LoadSceneASync(std::string sceneName,
                                 Delegate<void(bool, std::optional<SceneActivation>)> loadResult) {
  // The engine instantiates a scene in one go, so it is fully active by the time that it is reported.
  const auto report = [loadResult = std::move(loadResult)](bool loaded) {
    loadResult(loaded, loaded ? std::optional(SceneActivation{.IsDone = true, .Progress = 1}) : std::nullopt);
  };
  engine::World::Current().LoadSceneAsync(std::move(sceneName), {this, report});
}

GameTask<> ResourceMgr::NextCompletion() {
  const TaskSource<> source;
  Assets().Defer([source] { source.SetResult(); });
  return source.Task();
}

GameTask<std::vector<std::string>> ResourceMgr::CheckUpdate() {
  co_await NextCompletion();
  std::vector<std::string> changed;
  const auto onDisk = engine::AssetIndex::Read(Assets().Folder());
  // A list that cannot be read counts as unchanged.
  if (onDisk && onDisk->ToText() != Assets().Index().ToText()) changed.push_back(Assets().Folder());
  co_return changed;
}

GameTask<std::vector<std::string>> ResourceMgr::Update(std::vector<std::string> updateDatas) {
  co_await NextCompletion();
  // Open runs only for the folder in use, as any other id is dropped before it.
  std::erase_if(updateDatas, [](const std::string& id) { return id != Assets().Folder() || !Assets().Open(id); });
  co_return updateDatas;
}

void ResourceMgr::Update() {
  while (!m_assetLoaders.empty()) {
    // Taken off the queue before the call, so a handler may enqueue more; the loop sends those in
    // this same pass.
    const auto send = std::move(m_assetLoaders.front());
    m_assetLoaders.pop_front();
    send();
  }
}

GameTask<engine::AssetPtr<engine::AudioMixer>> ResourceMgrInstance::LoadAudioMixerConfig(std::string assetName) {
  return Load<engine::AudioMixer>(std::move(assetName));
}

}  // namespace emberwick::framework

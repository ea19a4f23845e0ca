#include "framework/presentation/audio/audio_manager.h"

#include "engine/base/clock.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

using engine::Node;

constexpr size_t kSoundGroup = 1;
constexpr size_t kMusicGroup = 2;

}  // namespace

void AudioManager::OnCreated() {
  PersistentSingleton::OnCreated();
  ResourceMgr::Instance().LoadAsset<engine::AudioMixer>("MainAudioMixer", {this, &AudioManager::OnMixerLoaded});
  m_cacheObj = Node::Create("CacheRoot", GetNode());
  m_cacheObj->SetActive(false);
}

void AudioManager::Init(Delegate<> callback) {
  m_initCallBack = std::move(callback);
  // A sound played before start-up got here has made the manager early.
  if (m_isMixerAnswered) std::exchange(m_initCallBack, {})();
}

void AudioManager::OnMixerLoaded(engine::AssetPtr<engine::AudioMixer> mixer) {
  m_isMixerAnswered = true;
  if (mixer) {
    m_audioMixerGroup = mixer->FindMatchingGroups("Master");
  } else {
    KLog::Error("MainAudioMixer load fail");
  }
  if (m_audioMixerGroup.empty()) KLog::Error("AudioMixerGroup load fail");
  std::exchange(m_initCallBack, {})();
}

void AudioManager::PlayMusic(const std::string& name, Node* parent) {
  m_playMusicName = name;
  if (!m_isPlayMusic || (m_music && m_music->ResourceName() == name)) return;
  if (m_music) m_music->Destroy();
  m_music = CreatePlayer<AudioPlayer>();
  Start(*m_music, name, parent, m_musicVolume, kMusicGroup);
}

void AudioManager::PlaySFX(const std::string& name, Node* go) {
  if (name.empty()) return;
  const int64_t frame = Clock::Main().FrameCount();
  // A crowd that falls at once asks for its one sound hundreds of times in a row: the last one asked is known unhashed.
  if (frame == m_lastSfxFrame && name == m_lastSfxName) return;
  m_lastSfxFrame = frame;
  m_lastSfxName = name;
  if (const auto [started, isFirst] = m_sfxStartFrames.try_emplace(name, frame); !isFirst) {
    if (started->second == frame) return;
    started->second = frame;
  }
  SFXPlayer* idle = TakeIdlePlayer(name);
  Start(idle ? *idle : *CreatePlayer<SFXPlayer>(), name, go, m_sfxVolume, kSoundGroup);
}

void AudioManager::LoadSFXAhead(const std::string& name) {
  // The clip stays with the world's other assets, where the first play finds it.
  if (name.empty() || !m_loadedAhead.insert(name).second) return;
  ResourceMgr::Instance().LoadAsset<engine::AudioClip>(name, {});
}

void AudioManager::StopSFX(SFXPlayer* sfxPlayer) {
  if (!emberwick::IsAlive(sfxPlayer) || m_cacheObj == sfxPlayer->GetNode()->Parent()) return;
  m_cache[sfxPlayer->ResourceName()].emplace_back(sfxPlayer);
  sfxPlayer->GetNode()->SetParent(m_cacheObj.Get());
}

void AudioManager::SetMusicVolume(float volume) {
  m_musicVolume = volume;
  if (m_isPlayMusic && m_music) m_music->SetVolume(volume);
}

SFXPlayer* AudioManager::TakeIdlePlayer(const std::string& name) {
  auto& idle = m_cache[name];
  if (idle.empty()) return nullptr;
  SFXPlayer* oldest = idle.front().Get();
  idle.pop_front();
  return oldest;
}

void AudioManager::Start(MusicUnitBase& player, const std::string& name, Node* parent, float volume, size_t group) {
  player.GetNode()->SetParent(emberwick::IsAlive(parent) ? parent : GetNode());
  // Before it plays, or a reused player would start at its old volume.
  player.SetVolume(volume);
  if (group < m_audioMixerGroup.size()) player.SetMixerGroup(m_audioMixerGroup[group]);
  player.LoadAudio(name);
}

}  // namespace emberwick::framework

/*
 * Fetches a clip for a player and starts it on arrival. LoadAudio sets the load going, the creater
 * hands the clip to SetClip, and MeshSetOver plays it, looped for music. A sound that falls silent
 * parks itself with the manager and keeps its clip, so its next LoadAudio plays at once.
 */
#include "framework/presentation/audio/audio_players.h"

#include "framework/presentation/audio/audio_manager.h"

namespace emberwick::framework {

using engine::AssetPtr;
using engine::AudioClip;

SFXClipCreater::SFXClipCreater(std::string resourceName, MusicUnitBase* music, ClipCallback action)
    : m_resourceName(std::move(resourceName)), m_music(music), m_action(std::move(action)) {}

void SFXClipCreater::Load() {
  ResourceMgr::Instance().LoadAsset<AudioClip>(m_resourceName, {this, &SFXClipCreater::ResourceLoadSuccess});
}

void SFXClipCreater::Release() {
  m_music.Reset();
  m_action = {};
}

void SFXClipCreater::ResourceLoadSuccess(AssetPtr<AudioClip> clip) {
  if (!clip || !m_music) return;
  m_music->SetClip(clip);
  m_action(true, clip);
}

void MusicUnitBase::InitResource(std::string resourceName, ClipCallback action) {
  // The name is set on asking, so a second call loads nothing, whatever name it brings.
  if (!ResourceName().empty()) return Play();
  SetResourceName(resourceName);
  m_creater.emplace(std::move(resourceName), this, std::move(action));
  m_creater->Load();
}

void MusicUnitBase::LoadAudio(std::string name) {
  InitResource(std::move(name), {this, [this](bool, const AssetPtr<AudioClip>&) {
                                   // SetClip has run MeshSetOver by now, so this starts only a
                                   // source that is still silent.
                                   if (!m_source->IsPlaying()) Play();
                                 }});
}

void MusicUnitBase::SetClip(AssetPtr<AudioClip> clip) {
  m_source->SetClip(std::move(clip));
  if (m_source->Clip()) MeshSetOver();
}

void MusicUnitBase::SetDis(float maxDis, float minDis) {
  m_source->Distances().maxDistance = maxDis;
  m_source->Distances().minDistance = minDis;
}

void MusicUnitBase::OnDestroyed() {
  if (m_source) m_source->SetClip(nullptr);
  if (m_creater) m_creater->Release();
  SetResourceName({});
}

void AudioPlayer::MeshSetOver() {
  Source().SetLoop(true);
  Play();
}

void SFXPlayer::Stop() {
  MusicUnitBase::Stop();
  AudioManager::Instance().StopSFX(this);
}

void SFXPlayer::OnFrame() {
  // A source still waiting for its clip is silent too, and must not be parked yet.
  if (Source().Clip() && !Source().IsPlaying()) AudioManager::Instance().StopSFX(this);
}

}  // namespace emberwick::framework

// The components that each play one clip for the audio manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/presentation/resources/unit_base.h"

namespace emberwick::framework {

class MusicUnitBase;

using ClipCallback = Delegate<void(bool, engine::AssetPtr<engine::AudioClip>)>;

// Fetches a clip for a player. When there is no such clip nothing happens.
class SFXClipCreater : public Object {
 public:
  SFXClipCreater(std::string resourceName, MusicUnitBase* music, ClipCallback action);

  void Load();
  // A clip that arrives afterwards is ignored.
  void Release();

 private:
  void ResourceLoadSuccess(engine::AssetPtr<engine::AudioClip> clip);

  std::string m_resourceName;
  Handle<MusicUnitBase> m_music;
  ClipCallback m_action;
};

class MusicUnitBase : public UnitBase {
 public:
  // Loads the clip. A player that has one already plays it, and does not call back.
  void InitResource(std::string resourceName, ClipCallback action);
  void LoadAudio(std::string name);

  void Play() { m_source->Play(); }
  void Pause() { m_source->Pause(); }
  virtual void Stop() { m_source->Stop(); }

  engine::AudioSource& Source() const { return *m_source; }
  void SetVolume(float volume) { m_source->SetVolume(volume); }
  void SetMixerGroup(std::optional<engine::AudioMixerGroup> group) { m_source->SetGroup(std::move(group)); }
  // Also starts it; Source().SetClip does not.
  void SetClip(engine::AssetPtr<engine::AudioClip> clip);
  void SetDis(float maxDis, float minDis);
  void RollMode() { m_source->Distances().linear = true; }

 protected:
  // The clip has arrived.
  virtual void MeshSetOver() {}
  void OnCreated() override { m_source = GetNode()->AddComponent<engine::AudioSource>(); }
  void OnDestroyed() override;

 private:
  // Made with the first clip that the player is given, and kept inside it.
  std::optional<SFXClipCreater> m_creater;
  Handle<engine::AudioSource> m_source;
};

// Music, which loops.
class AudioPlayer : public MusicUnitBase {
 protected:
  void MeshSetOver() override;
};

// A sound, which plays once and then goes back to the manager.
class SFXPlayer : public MusicUnitBase {
 public:
  void Stop() override;

 protected:
  void MeshSetOver() override { Play(); }
  void OnFrame() override;
};

}  // namespace emberwick::framework

// Plays the one looping music track and any number of one-shot sounds, by address.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/presentation/audio/audio_players.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/scene/persistent_singleton.h"

namespace emberwick::framework {

class AudioManager : public PersistentSingleton<AudioManager> {
 public:
  // `callback` runs once the mixer has loaded, or has failed to.
  void Init(Delegate<> callback);

  // The track that is current already is left alone.
  void PlayMusic(const std::string& name, engine::Node* parent = nullptr);
  // An empty name is ignored. Under `go` the sound ends with that node. A sound already started in this frame is not
  // started again: the output would give the second one no voice, so it would only cost a player.
  void PlaySFX(const std::string& name, engine::Node* go = nullptr);
  // Reads a sound ahead of its first play, so that the frame which first plays it does not wait for the disk: that
  // frame is often a busy one, such as the one in which a crowd falls. A sound read already is left alone.
  void LoadSFXAhead(const std::string& name);
  // Parks the player for the next sound of its address.
  void StopSFX(SFXPlayer* sfxPlayer);

  // At once.
  void SetMusicVolume(float volume);
  // For sounds that start from now on.
  void SetSFXVolume(float volume) { m_sfxVolume = volume; }
  float MusicVolume() const { return m_musicVolume; }
  float SFXVolume() const { return m_sfxVolume; }
  // While off, PlayMusic only notes the address.
  void SetPlayMusic(bool isPlayMusic) { m_isPlayMusic = isPlayMusic; }
  const std::string& PlayMusicName() const { return m_playMusicName; }

 protected:
  void OnCreated() override;

 private:
  template <class T>
  T* CreatePlayer() {
    return GameUnitCreater::CreateGameUnit<T>(GetNode());
  }
  void OnMixerLoaded(engine::AssetPtr<engine::AudioMixer> mixer);
  SFXPlayer* TakeIdlePlayer(const std::string& name);
  void Start(MusicUnitBase& player, const std::string& name, engine::Node* parent, float volume, size_t group);

  float m_musicVolume = 1;
  float m_sfxVolume = 1;
  bool m_isPlayMusic = true;
  bool m_isMixerAnswered = false;
  std::vector<engine::AudioMixerGroup> m_audioMixerGroup;
  Delegate<> m_initCallBack;
  std::string m_playMusicName;
  Handle<AudioPlayer> m_music;
  Handle<engine::Node> m_cacheObj;  // Inactive, so the players parked under it get no frames.
  std::unordered_map<std::string, std::deque<Handle<SFXPlayer>>> m_cache;
  std::unordered_map<std::string, int64_t> m_sfxStartFrames;
  std::unordered_set<std::string> m_loadedAhead;
  // The last sound asked for, and the frame it was asked for in, when it was started or already had been.
  std::string m_lastSfxName;
  int64_t m_lastSfxFrame = -1;
};

}  // namespace emberwick::framework

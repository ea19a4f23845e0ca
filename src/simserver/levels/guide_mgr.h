// A role's tutorial progress: two texts that only the client understands, and the first guide battle.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "simserver/items/item.h"

namespace emberwick::simserver {

struct DBGuideData {
  std::string Data;
  std::string SceneGuideData;
  int32_t FirstGuide = 0;
};

}  // namespace emberwick::simserver

namespace emberwick::legacy {
class S2C_GuideData;
class S2C_GuideDataUpdate;
class S2C_SceneGuideDataUpdate;
}  // namespace emberwick::legacy

namespace emberwick::simserver {

class SRolePlayer;

class SGuideMgr {
 public:
  explicit SGuideMgr(SRolePlayer& player) : m_player(player) {}

  void LoadData(const DBGuideData& record) { m_state = record; }
  const DBGuideData& GetDBData() const { return m_state; }

  const std::string& Data() const { return m_state.Data; }
  const std::string& SceneData() const { return m_state.SceneGuideData; }
  void UpdateProgress(std::string text) { m_state.Data = std::move(text); }
  void UpdateSceneProgress(std::string text) { m_state.SceneGuideData = std::move(text); }
  void UpdateSceneGuide(int32_t guideId);

  // The loopback set knows one guide battle. Its first ending, won or lost, pays the rewards unbound.
  void OnFightComplete(std::span<const SPropData> rewards);

 private:
  SRolePlayer& m_player;
  DBGuideData m_state;
};

// The replies to the tutorial's requests.
struct SGuideService {
  static legacy::S2C_GuideData GetAllData(SRolePlayer& player);
  static legacy::S2C_GuideDataUpdate UpdateData(SRolePlayer& player, std::string text);
  static legacy::S2C_SceneGuideDataUpdate UpdateSceneData(SRolePlayer& player, std::string text);
};

// The role's SGuideMgr, which it saves under "GuideData".
SGuideMgr& GuideMgr(SRolePlayer& player);

}  // namespace emberwick::simserver

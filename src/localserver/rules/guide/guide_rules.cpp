/*
 * Stores the client's guide progress as text and pays the reward for finished guide levels. The
 * two texts are kept and returned through SGuideService and GuideMgr without being read here,
 * while CompleteLevel checks its level against the table. The progress text is also pushed when a
 * player enters.
 */
#include "config/generated/guides.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/guide.h"
#include "protocol/live/guide.h"
#include "simserver/levels/guide_mgr.h"

namespace emberwick::localserver {
namespace {

using simserver::SGuideService;

// A progress text lists a few dozen ids. It must always fit the frame that carries it back at entry.
constexpr size_t kMaxProgressBytes = 16384;

int32_t ViewProgress(Play& play, const live::C2S_GuideData&) {
  play.player.Push(SGuideService::GetAllData(play.player));
  return kAnsweredByPush;
}

int32_t ViewSceneProgress(Play& play, const live::C2S_SceneGuideData&, live::S2C_SceneGuideData& reply) {
  reply.set_data(simserver::GuideMgr(play.player).SceneData());
  return ErrorCode::ERR_Success;
}

int32_t StoreProgress(Play& play, const live::C2S_GuideDataUpdate& request) {
  // Counted in bytes and refused before anything is stored: 16384 still passes, 16385 does not.
  if (request.data().size() > kMaxProgressBytes) return kInvalidRequest;
  return SGuideService::UpdateData(play.player, request.data()).error();
}

int32_t StoreSceneProgress(Play& play, const live::C2S_SceneGuideDataUpdate& request) {
  if (request.data().size() > kMaxProgressBytes) return kInvalidRequest;
  return SGuideService::UpdateSceneData(play.player, request.data()).error();
}

int32_t CompleteLevel(Play& play, const live::C2S_SceneGuideCompleteLevel& request,
                      live::S2C_SceneGuideCompleteLevel& reply) {
  SRolePlayer& player = play.player;
  // Set ahead of the checks, so a refusal names the level too.
  reply.set_levelid(request.levelid());
  const auto* level = player.Tables().TbSceneGuideLevel().GetOrDefault(request.levelid());
  if (!level) return ErrorCode::GuideLevelCfgNotExist;
  // Progress is a single id, and everything up to it counts as finished: at 5, levels 4 and 5 are
  // refused and 6 passes.
  if (level->Id <= player.GetSceneGuide()) return ErrorCode::GuideLevelAlreadyFinished;
  // Moving the progress is what makes a repeated request fail the check above, so the reward is
  // paid once.
  simserver::GuideMgr(player).UpdateSceneGuide(level->Id);
  player.AddItems(simserver::SPropData::ListOf(player.Tables(), level->Reward));
  return ErrorCode::ERR_Success;
}

}  // namespace

void AddGuideService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(ViewProgress);
  services.rules.Add(ViewSceneProgress);
  services.rules.Add(StoreProgress);
  services.rules.Add(StoreSceneProgress);
  services.rules.Add(CompleteLevel);
  services.liveForms.AddTwin<legacy::S2C_GuideData, live::S2C_GuideData>();
  services.entry.push_back([](SRolePlayer& player) { player.Push(SGuideService::GetAllData(player)); });
}

}  // namespace emberwick::localserver

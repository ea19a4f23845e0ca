/*
 * Holds a role's tutorial texts and answers the requests that read or replace them. The scene step
 * lives apart from these, on the player, where 0 means that the guide battle has not ended yet;
 * OnFightComplete moves it on and pays the rewards.
 */
#include "simserver/levels/guide_mgr.h"

#include "framework/core/log/klog.h"
#include "protocol/legacy/guide.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver {

void SGuideMgr::UpdateSceneGuide(int32_t guideId) {
  framework::KLog::Debug("UpdateSceneGuide:{0}", guideId);
  m_player.SetSceneGuide(guideId);
}

void SGuideMgr::OnFightComplete(std::span<const SPropData> rewards) {
  constexpr int32_t kFirstBattleDone = 100;
  if (m_player.GetSceneGuide() != 0) return;
  // The step moves on before the rewards are added, so a later ending finds it non-zero and
  // returns without paying again.
  UpdateSceneGuide(kFirstBattleDone);
  for (const SPropData& reward : rewards) m_player.AddItem(reward.id(), reward.number(), false);
}

legacy::S2C_GuideData SGuideService::GetAllData(SRolePlayer& player) {
  legacy::S2C_GuideData reply;
  reply.set_data(GuideMgr(player).Data());
  return reply;
}

// The text is stored as it comes, without being parsed, and the reply carries no data.
legacy::S2C_GuideDataUpdate SGuideService::UpdateData(SRolePlayer& player, std::string text) {
  GuideMgr(player).UpdateProgress(std::move(text));
  return {};
}

legacy::S2C_SceneGuideDataUpdate SGuideService::UpdateSceneData(SRolePlayer& player, std::string text) {
  GuideMgr(player).UpdateSceneProgress(std::move(text));
  return {};
}

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBGuideData, Data, SceneGuideData, FirstGuide)

namespace {

const ManagedRecord<DBGuideData, SGuideMgr> kSection({.key = "GuideData", .part = SavePart::Role, .place = 9});

}  // namespace

SGuideMgr& GuideMgr(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver

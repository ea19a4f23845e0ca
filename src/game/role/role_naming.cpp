// The role hub's side of choosing a name.
#include <algorithm>

#include "config/configure_manager.h"
#include "config/generated/general.h"
#include "config/shared_rules.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/filter_helper.h"
#include "framework/core/text/string_helper.h"
#include "game/net/net_mgr.h"
#include "game/role/role_player_manager.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/legacy/error_code.h"
#include "protocol/live/role.h"

namespace emberwick::game {
namespace {

using legacy::SErrorCode;

// Shows the tip and hands the reason back, so each check in CreateRole can refuse in a single
// return.
int32_t Refuse(int32_t reason, std::string_view tipKey) {
  ShowTip(tipKey);
  return reason;
}

}  // namespace

// Copies the non-empty parts out of the table, then clears the table's list. A row may fill only
// one of its columns, so the two lists can differ in length and are not paired by row.
void RolePlayerManager::TakeNameParts() {
  auto& table = config::ConfigureManager::CfgTable().Edit<config::TbRoleCreateName>();
  for (const config::CfgRoleCreateName& row : table.DataList()) {
    if (!row.Surname.empty()) m_firstName.push_back(row.Surname);
    if (!row.Forename.empty()) m_secondName.push_back(row.Forename);
  }
  table.ClearDataList();
}

// Draws one part from each list independently, the surname first: 3 surnames and 4 forenames give
// 12 pairs. An empty list is skipped, so with both empty the result is an empty name, which
// CreateRole refuses.
std::string RolePlayerManager::RandomName() const {
  Random random(Clock::Main().NewUniqueId());
  std::string name;
  for (const std::vector<std::string>* parts : {&m_firstName, &m_secondName}) {
    if (!parts->empty()) name += (*parts)[random.Index(parts->size())];
  }
  return name;
}

int32_t RolePlayerManager::CreateRole(const std::string& name) {
  if (name.empty()) return Refuse(SErrorCode::CreatePlayerEmptyInValid, "tips_create_role_empty");
  // Tests decoded characters rather than bytes, so a character of several UTF-8 bytes is judged
  // once and as a whole.
  if (!std::ranges::all_of(DecodeUtf8(name), config::IsNameCharacter)) {
    return Refuse(SErrorCode::CreatePlayerNameInValid, "tips_create_role_need");
  }
  const int length = framework::StringHelper::GetStringLength(name);
  // Both bounds are allowed lengths.
  if (length < config::kShortestName || length > config::kLongestName) {
    return Refuse(SErrorCode::CreatePlayerNameInValid, "tips_create_role_length");
  }
  std::string filtered;
  // A true result refuses the name. Only that result counts here; the text in `filtered` goes
  // unread.
  if (framework::FilterHelper::Instance().Filter(name, filtered, /*filterDeep=*/1, /*checkOnly=*/true)) {
    return Refuse(SErrorCode::CreatePlayerFilterInValid, "ui_create_role_name_invalid");
  }
  // Success only means that the name was sent. The record keeps its old name until the server's
  // answer reaches SetRoleName.
  SendCreateRoleName(name);
  return SErrorCode::Success;
}

void RolePlayerManager::SendCreateRoleName(const std::string& name) {
  live::C2S_ChangePlayerName request;
  request.set_rolename(name);
  NetMgr::Instance().Send(request);
}

void RolePlayerManager::SetRoleName(std::string name) {
  // Stored before the event, so a listener that reads the record finds the new name.
  m_roleData.Name = std::move(name);
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::RoleNameUpdate);
}

}  // namespace emberwick::game

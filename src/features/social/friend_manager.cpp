/*
 * Keeps the friend list in step with the server's messages. The dispatcher drops a message that
 * carries an error, turns the records of the others into shared FriendData objects and passes them
 * to the manager. The manager holds the same objects twice, in a map by id for lookup and in a
 * vector for display, and has to change both together. A single add or remove raises its event
 * last, when both containers are up to date and sorted, so a listener can read the list at once.
 */
#include "features/social/friend_manager.h"

#include <algorithm>

#include "framework/core/events/event_controller.h"
#include "game/net/net_mgr.h"
#include "protocol/legacy/social.h"

namespace emberwick::social {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

// Fits request types that have both set_roleid and set_rolename, as those of the three Send
// methods do.
template <class Request>
void SendLegacy(int64_t roleId, const std::string& roleName) {
  Request request;
  request.set_roleid(roleId);
  request.set_rolename(roleName);
  game::NetMgr::Instance().Send(request);
}

// Gives an object even for a null record, then with id 0 and the other defaults, so AddFriend and
// InitData can use the pointer without a test.
FriendPtr MakeFriend(const legacy::S2C_Friend_Info* info) {
  auto data = std::make_shared<FriendData>();
  data->InitData(info);
  return data;
}

}  // namespace

void FriendData::InitData(const legacy::S2C_Friend_Info* info) {
  if (!info) return;
  m_friendId = info->player_id();
  m_name = info->name();
  m_level = info->level();
  m_career = info->career();
  m_sex = info->sex();
  m_fighting = info->fight();
  m_camp = info->camp_id();
  m_onlineStatus = info->online();
  m_teamID = info->team_id();
  m_serverId = info->server_id();
  m_vip = info->vip();
}

void FriendDispatcher::Init(FriendManager* manager) {
  // Set before the handlers are registered, since they ignore messages while the manager is null.
  m_friendManager = manager;
  game::NetMgr& net = game::NetMgr::Instance();
  net.RegisterHandler(this, &FriendDispatcher::S2C_Friend_InitData);
  net.RegisterHandler(this, &FriendDispatcher::S2C_Friend_Add);
  net.RegisterHandler(this, &FriendDispatcher::S2C_Friend_Remove);
  net.RegisterHandler(this, &FriendDispatcher::S2C_FriendView);
}

void FriendDispatcher::Dispose() {
  // With the manager pointer cleared first, a handler that still ran would return at its own test.
  m_friendDataList.clear();
  m_friendManager = nullptr;
  game::NetMgr& net = game::NetMgr::Instance();
  net.RemoveHandler(protocol::kOpcodeOf<legacy::S2C_Friend_InitData>);
  net.RemoveHandler(protocol::kOpcodeOf<legacy::S2C_Friend_Add>);
  net.RemoveHandler(protocol::kOpcodeOf<legacy::S2C_Friend_Remove>);
  net.RemoveHandler(protocol::kOpcodeOf<legacy::S2C_FriendView>);
}

void FriendDispatcher::SendAddFriend(int64_t roleId, const std::string& roleName) {
  SendLegacy<legacy::C2S_Friend_Add>(roleId, roleName);
}

void FriendDispatcher::SendRemoveFriend(int64_t roleId, const std::string& roleName) {
  SendLegacy<legacy::C2S_Friend_Remove>(roleId, roleName);
}

void FriendDispatcher::SendViewFriend(int64_t roleId, const std::string& roleName) {
  SendLegacy<legacy::C2S_FriendView>(roleId, roleName);
}

void FriendDispatcher::S2C_Friend_InitData(const legacy::S2C_Friend_InitData& message) {
  if (message.error() != 0 || !m_friendManager) return;
  for (const legacy::S2C_Friend_Info& info : message.friendlist()) m_friendDataList.push_back(MakeFriend(&info));
  m_friendManager->InitData(m_friendDataList);
  // Empties the scratch list for the next message. Old records left in it would come first and win
  // over new ones with the same id. The friends live on through the manager's pointers.
  m_friendDataList.clear();
}

void FriendDispatcher::S2C_Friend_Add(const legacy::S2C_Friend_Add& message) {
  if (message.error() != 0 || !m_friendManager) return;
  m_friendManager->AddFriend(MakeFriend(message.has_friendinfo() ? &message.friendinfo() : nullptr));
}

void FriendDispatcher::S2C_Friend_Remove(const legacy::S2C_Friend_Remove& message) {
  if (message.error() != 0 || !m_friendManager) return;
  m_friendManager->RemoveFriend(message.roleid());
}

FriendManager::FriendManager() : m_friendDispatcher(std::make_unique<FriendDispatcher>()) {}

// The dispatcher exists from the constructor on, but hears the server only between this call and
// OnDispose.
void FriendManager::OnInit() { m_friendDispatcher->Init(this); }

void FriendManager::OnDispose() { m_friendDispatcher->Dispose(); }

void FriendManager::ClearData() {
  m_friendDataDic.clear();
  m_friendList.clear();
}

// The argument must not be the manager's own m_friendList, because ClearData empties that before
// the loop reads it. No FriendAdd is raised for the records.
void FriendManager::InitData(const std::vector<FriendPtr>& list) {
  ClearData();
  for (const FriendPtr& data : list) {
    if (m_friendDataDic.emplace(data->FriendId(), data).second) m_friendList.push_back(data);
  }
  Sort();
}

// Needs a non-null friend. If the id is already known, the stored friend stays as it is and no
// event is raised.
void FriendManager::AddFriend(FriendPtr data) {
  // Read now, because the pointer is moved away before the event needs the id.
  const int64_t id = data->FriendId();
  if (!m_friendDataDic.emplace(id, data).second) return;
  m_friendList.push_back(std::move(data));
  Sort();
  GameEventController::Instance().OnEvent(EGameEventEnum::FriendAdd, id);
}

void FriendManager::RemoveFriend(int64_t friendId) {
  // The map decides whether the friend was known; an unknown id ends here without an event.
  if (m_friendDataDic.erase(friendId) == 0) return;
  std::erase_if(m_friendList, [friendId](const FriendPtr& data) { return data->FriendId() == friendId; });
  // Removing a row keeps the others in order, but this also picks up level and online changes made
  // through setters since the last sort.
  Sort();
  GameEventController::Instance().OnEvent(EGameEventEnum::FriendRemove, friendId);
}

FriendPtr FriendManager::GetFriendData(int64_t friendId) const {
  const auto found = m_friendDataDic.find(friendId);
  return found == m_friendDataDic.end() ? nullptr : found->second;
}

// Compares exact names one by one in order of id, so of two friends with the same name the one
// with the lower id is found. Null when there is none.
FriendPtr FriendManager::GetFriendDataByName(const std::string& name) const {
  for (const auto& [id, data] : m_friendDataDic) {
    if (data->Name() == name) return data;
  }
  return nullptr;
}

void FriendManager::RequestAddFriend(int64_t friendId, const std::string& roleName) {
  m_friendDispatcher->SendAddFriend(friendId, roleName);
}

// For example, online level 30 comes before online level 20, and both before offline level 90. Two
// offline friends give false both ways, which a strict ordering needs for equals.
bool FriendManager::SortFriendData(const FriendPtr& a, const FriendPtr& b) {
  if (a->IsOnline() != b->IsOnline()) return a->IsOnline();
  return a->IsOnline() && a->Level() > b->Level();
}

// A stable sort, so friends that compare equal keep their earlier order instead of changing places
// at each update.
void FriendManager::Sort() { std::stable_sort(m_friendList.begin(), m_friendList.end(), SortFriendData); }

}  // namespace emberwick::social

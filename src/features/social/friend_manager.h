// The friend list: the player's friends with their level, online state and a few display values, in display order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "framework/core/singleton.h"

namespace emberwick::legacy {
// Declarations are enough here, as this header names the messages only by pointer or reference.
class S2C_Friend_Info;
class S2C_Friend_InitData;
class S2C_Friend_Add;
class S2C_Friend_Remove;
class S2C_FriendView;
}  // namespace emberwick::legacy

namespace emberwick::social {

// One friend's values. The object is shared, so a setter's change is seen by everyone who holds
// the pointer, but the friend keeps its place in the list until the manager sorts again.
class FriendData {
 public:
  // A missing record leaves the friend empty.
  void InitData(const legacy::S2C_Friend_Info* info);

  int64_t FriendId() const { return m_friendId; }
  const std::string& Name() const { return m_name; }
  int32_t Level() const { return m_level; }
  int32_t Career() const { return m_career; }
  int32_t Sex() const { return m_sex; }
  int32_t Fighting() const { return m_fighting; }
  int32_t Camp() const { return m_camp; }
  // Any status above zero counts as online; zero and negative values are offline.
  bool IsOnline() const { return m_onlineStatus > 0; }
  int64_t teamID() const { return m_teamID; }
  const std::string& GuildName() const { return m_guildName; }

  void SetLevel(int32_t level) { m_level = level; }
  void SetFight(int32_t fighting) { m_fighting = fighting; }
  void SetCamp(int32_t camp) { m_camp = camp; }
  void SetOnline(int32_t status) { m_onlineStatus = status; }
  void SetTeamID(int64_t teamId) { m_teamID = teamId; }
  void SetVipLevel(int32_t vip) { m_vip = vip; }

 private:
  int64_t m_friendId = 0;
  std::string m_name;
  int32_t m_level = 0;
  int32_t m_serverId = 0;
  int32_t m_career = 0;
  int32_t m_sex = 0;
  int32_t m_fighting = 0;
  int32_t m_camp = 0;
  int32_t m_onlineStatus = 0;
  int64_t m_teamID = 0;
  std::string m_guildName;
  int32_t m_vip = 0;
};

using FriendPtr = std::shared_ptr<FriendData>;

class FriendManager;

// The network side of the friend list. It gives its own address to NetMgr in Init, so it must
// outlive the registration, which Dispose ends.
class FriendDispatcher : public Object {
 public:
  void Init(FriendManager* manager);
  void Dispose();

  // The Send methods only send a request; they do not touch the friend list.
  void SendAddFriend(int64_t roleId, const std::string& roleName);
  void SendRemoveFriend(int64_t roleId, const std::string& roleName);
  void SendViewFriend(int64_t roleId, const std::string& roleName);

  void S2C_Friend_InitData(const legacy::S2C_Friend_InitData& message);
  void S2C_Friend_Add(const legacy::S2C_Friend_Add& message);
  void S2C_Friend_Remove(const legacy::S2C_Friend_Remove& message);
  void S2C_FriendView(const legacy::S2C_FriendView&) {}

 private:
  // Not owned. Null before Init and after Dispose, and the handlers then do nothing.
  FriendManager* m_friendManager = nullptr;
  // Scratch space that is filled and emptied within one S2C_Friend_InitData call.
  std::vector<FriendPtr> m_friendDataList;
};

// Owner of the friend set. Its changes come from the dispatcher's handlers or direct calls to the
// public methods.
class FriendManager : public framework::Singleton<FriendManager> {
 public:
  FriendManager();

  // Empties both containers without an event; friends still held elsewhere stay alive.
  void ClearData();
  // Replaces the whole set; of two records with one id the first stays.
  void InitData(const std::vector<FriendPtr>& list);
  void AddFriend(FriendPtr data);
  void RemoveFriend(int64_t friendId);

  // The live list, not a copy: an add, a remove or a new full list changes it and can invalidate
  // iterators, so a caller that keeps rows should copy it.
  const std::vector<FriendPtr>& GetFriendDataList() const { return m_friendList; }
  // Null for an unknown id.
  FriendPtr GetFriendData(int64_t friendId) const;
  FriendPtr GetFriendDataByName(const std::string& name) const;
  // Sends the request only. The friend appears once an S2C_Friend_Add without an error arrives.
  void RequestAddFriend(int64_t friendId, const std::string& roleName);

  // Online before offline, and among those online the higher level first; offline friends compare equal.
  static bool SortFriendData(const FriendPtr& a, const FriendPtr& b);

 private:
  void OnInit() override;
  void OnDispose() override;
  // Has to follow each change of m_friendList that may break the display order.
  void Sort();

  std::unique_ptr<FriendDispatcher> m_friendDispatcher;
  // Holds the same friends as m_friendList, keyed by id, and so keeps ids unique in both.
  std::map<int64_t, FriendPtr> m_friendDataDic;
  // In the order of SortFriendData as of the last Sort.
  std::vector<FriendPtr> m_friendList;
};

}  // namespace emberwick::social

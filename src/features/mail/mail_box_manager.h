// The mail box: the mails that the server sent the role, their red dots, and the requests that read, claim and delete
// them. The server decides; this side checks the obvious, asks, and keeps the answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/task.h"
#include "framework/core/pool/class_pool.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
class MailInfo;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::mail {

enum class EMailBoxStatus : int32_t { UnRead = 0, Read = 1, AlreadyGetReward = 2 };

class MailInfo : public framework::IObjectBase {
 public:
  static std::shared_ptr<MailInfo> Create() { return framework::KClassPool::GetObject<MailInfo>(); }
  // A record filled from the wire: a key mail's title and text are localised here, its arguments put in.
  static std::shared_ptr<MailInfo> Create(const live::MailInfo& wire);

  void ReSet() override;

  bool HasReward() const { return !PropDatas.empty(); }
  bool IsClaimed() const { return Status == static_cast<int32_t>(EMailBoxStatus::AlreadyGetReward); }

  int64_t UID = 0;
  std::string SenderName;
  int32_t Status = 0;
  std::string Title;
  std::string Content;
  std::vector<game::PropData> PropDatas;
  int64_t SendTime = 0;
  int64_t ExpireTime = 0;
  int32_t Type = 0;
  bool IsParseLocalize = false;
};

using MailInfoPtr = std::shared_ptr<MailInfo>;

// A key mail's text: "key" alone, or "key@@arg0@@arg1..." whose arguments fill the key's {0}, {1}...
std::string ParseLocalizedContent(const std::string& content);

class MailBoxManager;

class MailBoxDispatcher {
 public:
  void Init(MailBoxManager* manager) { m_mailBoxManager = manager; }
  void Dispose() { m_mailBoxManager = nullptr; }

  GameTask<> SendGetAllMailInfos();
  GameTask<> SendReadMail(int64_t id);
  GameTask<> SendGetMailReward(int64_t id);
  GameTask<> SendMailDelete(int64_t id);
  GameTask<> SendOneKeyRewards(std::vector<int64_t> ids);
  GameTask<> SendOneKeyDelete(std::vector<int64_t> ids);

 private:
  MailBoxManager* m_mailBoxManager = nullptr;
};

class MailBoxManager : public framework::Singleton<MailBoxManager> {
 public:
  static constexpr char MAIN_UI_MAIL[] = "MAIN_UI_MAIL";
  static constexpr char MAIL_TAB_MAIN[] = "MAIN_UI_MAIL|MAIL_TAB_MAIN";
  static constexpr char MAIL_ITEM[] = "MAIN_UI_MAIL|MAIL_TAB_MAIN|MAIL_ITEM_";
  static std::string ItemRedDot(int64_t id) { return MAIL_ITEM + std::to_string(id); }

  void ClearData();

  // Replaces the list, the lookup and the mails' red dots together: a mail that left the list loses its dot.
  void InitAllMailInfos(std::vector<MailInfoPtr> list);
  void AddMailInfo(MailInfoPtr info);
  void RemoveMailInfo(int64_t id);
  void RemoveMailInfoWithOutNotice(int64_t id);
  void UpdateMailInfoStatus(int64_t id, int32_t status);
  void UpdateMailInfoStatusWithOutNotice(int64_t id, int32_t status);
  MailInfoPtr GetMailInfo(int64_t id) const;

  void RequestAllMail();
  void RequestMailRead(int64_t id);
  void RequestMailGetReward(int64_t id);
  void RequestMailDelete(int64_t id);
  void RequestOneKeyRewards();
  void RequestDeleteAll();

  // Unread, then read, then claimed; oldest first within a status.
  static int SortMailInfos(const MailInfo& a, const MailInfo& b);
  void SortList();

  const std::vector<MailInfoPtr>& MailInfos() const { return m_mailInfos; }

 private:
  void OnInit() override;
  void OnDispose() override;
  void SetRedDot(const MailInfo& info) const;
  bool Remove(int64_t id);
  bool UpdateStatus(int64_t id, int32_t status);

  std::vector<MailInfoPtr> m_mailInfos;
  std::unordered_map<int64_t, MailInfoPtr> m_mailInfoDic;
  std::unique_ptr<MailBoxDispatcher> m_mailBoxDispatcher;
  std::vector<int64_t> m_cache;
};

inline MailBoxManager& RoleMail() { return MailBoxManager::Instance(); }

void RegisterMailPushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::mail

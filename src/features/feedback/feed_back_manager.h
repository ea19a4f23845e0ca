// Feedback to customer service: the player's earlier feedback, one opened feedback with its conversation, and the
// requests that send, list and open them. The server answers; this side keeps the list and tells the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "framework/core/pool/class_pool.h"
#include "framework/core/singleton.h"

namespace emberwick::feedback {

// One entry of the player's list.
class FeedBackSmallInfo : public framework::IObjectBase {
 public:
  static std::shared_ptr<FeedBackSmallInfo> Create() { return framework::KClassPool::GetObject<FeedBackSmallInfo>(); }

  void ReSet() override;

  int64_t Id = 0;
  std::string OwnerName;
  std::string Title;
  int64_t CreateTime = 0;  // Milliseconds since 1970, from the server.
  int32_t Status = 0;      // 0 not yet handled; any other value handled.
};

using FeedBackSmallInfoPtr = std::shared_ptr<FeedBackSmallInfo>;

// One message of a feedback's conversation: the player's own first, then the answers.
struct FeedBackDetailNode {
  std::string SenderName;
  std::string Content;
  int64_t CreateTime = 0;
};

struct FeedBackDetailInfo {
  int64_t Id = 0;
  std::string OwnerName;
  std::string Title;
  std::string Content;  // Never filled: the conversation holds the texts.
  int64_t CreateTime = 0;
  std::vector<FeedBackDetailNode> FeedBackDetailList;
};

class FeedBackManager;

// An object, so that a reply that comes after the dispatcher was dropped resumes nothing.
class FeedBackDispatcher : public Object {
 public:
  void Init(FeedBackManager* manager) { feedBackManager = manager; }
  void Dispose() {}

  GameTask<> RequestSubmitFeedBack(std::string title, std::string content, std::string contact);
  GameTask<> RequestFeedBackList();
  GameTask<> RequestFeedBackDetail(int64_t id);

 private:
  FeedBackManager* feedBackManager = nullptr;
};

class FeedBackManager : public framework::Singleton<FeedBackManager> {
 public:
  // Logout: every summary goes back to the pool.
  void ClearData();

  const std::vector<FeedBackSmallInfoPtr>& GetFeedBackList() const { return FeedBackList; }
  std::vector<FeedBackSmallInfoPtr>& GetFeedBackList() { return FeedBackList; }

  void RequestSubmitFeedBack(const std::string& title, const std::string& content, const std::string& contact);
  void RequestFeedBackList();
  void RequestFeedBackDetail(int64_t id);

  // Replaces the list with the given summaries and tells the screens.
  void UpdateFeedBackInfo(std::vector<FeedBackSmallInfoPtr> list);
  // Hands the detail to the screens; the manager keeps none.
  void UpdateDetailInfo(const std::shared_ptr<FeedBackDetailInfo>& detail);

 private:
  void OnInit() override;
  void OnDispose() override;

  std::unique_ptr<FeedBackDispatcher> feedBackDispatcher;
  std::vector<FeedBackSmallInfoPtr> FeedBackList;
};

inline FeedBackManager& RoleFeedBack() { return FeedBackManager::Instance(); }

}  // namespace emberwick::feedback

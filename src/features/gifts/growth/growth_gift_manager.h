// Growth gifts: paid packs whose targets, one for each chapter cleared, pay out once the gift is bought. The server
// owns whether a gift is bought and each target's progress and reward; this side keeps them and asks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/gifts.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"

namespace emberwick::live {
// Names are enough here, since these messages are only passed by reference; code that reads one
// needs its full definition.
class S2C_GrowthGiftData;
class S2C_GrowthGiftBuy;
class S2C_GrowthTargetInfoUpdate;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterGrowthGiftPushHandlers(game::PushHandlers& handlers);

// Whether a target is reached. Every kind of target counts as a chapter to clear.
class GrowthTargetCondition {
 public:
  // A target owns its condition through a pointer to this base, so deleting a derived condition
  // needs the virtual destructor.
  virtual ~GrowthTargetCondition() = default;
  static std::unique_ptr<GrowthTargetCondition> Create(int32_t type);

  // The defaults ignore their input and describe an unmet target with a count of 0 out of 0; a
  // subclass overrides what it can really answer.
  virtual void Init(const std::vector<int32_t>& args) {}
  virtual void SetProgress(int32_t progress) {}
  virtual bool Check() const { return false; }
  virtual void SetDesc(const std::string& key);
  virtual int32_t TargetCount() const { return 0; }
  virtual int32_t CurrentCount() const { return 0; }
  virtual void OnReset() { m_isComplate = false; }

  const std::string& GetDesc() const { return m_desc; }
  // Whole percent, truncated.
  int32_t GetProgress() const;
  // Callers reset through this plain method, and the virtual OnReset decides how much goes back:
  // the base drops completion, the chapter condition keeps it.
  void Reset() { OnReset(); }

 protected:
  // The base Check does not read this flag; a subclass has to return it itself, as the chapter
  // condition does.
  bool m_isComplate = false;
  std::string m_desc;
};

class GrowthTargetChapterCondition : public GrowthTargetCondition {
 public:
  void Init(const std::vector<int32_t>& args) override;
  void SetProgress(int32_t progress) override;
  bool Check() const override { return m_isComplate; }
  void SetDesc(const std::string& key) override;
  // A chapter is one step, so a target with this condition has its count divided by 1 in the list
  // row.
  int32_t TargetCount() const override { return 1; }
  int32_t CurrentCount() const override { return m_alreadyCount; }
  // Once complete it stays so; only the count goes back.
  void OnReset() override { m_alreadyCount = 0; }

 private:
  int32_t m_alreadyCount = 0;
  int32_t m_chapterId = 0;
};

// Holds its condition by unique_ptr, so a target cannot be copied; gifts hold it through shared
// pointers instead.
class GrowthTargetData {
 public:
  void Init(const config::CfgGrowthTarget& row);
  void SetData(int32_t status, int32_t progress);
  // Any status above 0 counts as claimed: at 0 the row still offers the claim button, at 1 it
  // shows the completed text.
  bool IsGetReward() const { return Status > 0; }
  void ClearData();

  // Doubles as the gift id that a row sends with its claim. It is 0 while no config row is bound.
  int32_t TypeId() const { return m_cfgGrowthTarget ? m_cfgGrowthTarget->GiftType : 0; }
  std::string Name() const;
  // Can be 0 when there is no condition, so code that divides by it needs its own guard.
  int32_t TargetCount() const { return Condition ? Condition->TargetCount() : 0; }

  int32_t Id = 0;
  int32_t Status = 0;
  int32_t TargetType = 0;
  // The count the list row shows; it is separate from the condition's own CurrentCount().
  int32_t CurrentCount = 0;
  game::PropList Items;
  std::unique_ptr<GrowthTargetCondition> Condition;

 private:
  // Not owned: the config row has to outlive this target.
  const config::CfgGrowthTarget* m_cfgGrowthTarget = nullptr;
};

class GrowthGiftData {
 public:
  void Init(const config::CfgGrowthGift& row, std::vector<std::shared_ptr<GrowthTargetData>> targets);
  GrowthTargetData* GetGrowthTarget(int32_t targetId) const;
  const std::vector<std::shared_ptr<GrowthTargetData>>& GetGrowthTargetDataList() const { return m_targets; }
  void SetGiftStatus(int32_t status) { m_giftStatus = status; }
  void ClearData();

  std::string Name() const;
  std::string Desc1() const;
  std::string Desc2() const;
  std::string Desc3() const;
  std::string GiftTime() const;
  int32_t PayId() const { return m_cfgGrowthGift ? m_cfgGrowthGift->PayId : 0; }
  // The panel reads 0 as not bought and any other value as bought.
  int32_t GiftStatus() const { return m_giftStatus; }

  int32_t TypeId = 0;

 private:
  int32_t m_giftStatus = 0;
  // Raw pointers that keep nothing alive; ownership lies with the shared pointers in m_targets.
  std::map<int32_t, GrowthTargetData*> m_targetDic;
  std::vector<std::shared_ptr<GrowthTargetData>> m_targets;
  const config::CfgGrowthGift* m_cfgGrowthGift = nullptr;
};

class GrowthGiftManager : public framework::Singleton<GrowthGiftManager> {
 public:
  GrowthGiftData* GetGrowthGiftData(int32_t giftId) const;
  // Table order.
  std::vector<GrowthGiftData*> GetGrowthGiftDataList() const;

  // Gives nothing back to the caller: the panel draws when GrowthGiftDataUpdate arrives, not after
  // this call.
  void RequestData(int32_t giftId);
  void RequestBuyGift(int32_t giftId);
  void RequestGetTargetReward(int32_t giftId, int32_t targetId);
  void ClearData();

  // The server's answers.
  void OnGiftData(const live::S2C_GrowthGiftData& data);
  void OnGiftBuy(const live::S2C_GrowthGiftBuy& buy);
  void OnTargetUpdate(const live::S2C_GrowthTargetInfoUpdate& update);

 private:
  void OnInit() override;
  void OnDispose() override;
  // Both ids are taken by value, so they stay valid if the task outlives the call that started it.
  GameTask<> SendGetTargetReward(int32_t giftId, int32_t targetId);

  // Each gift sits behind its own pointer, so its address does not change when other gifts are
  // added.
  std::map<int32_t, std::unique_ptr<GrowthGiftData>> m_growthGiftDataDic;
  // Keeps an order that the map cannot, as the map sorts by id: ids 3, 1 would come out as 1, 3.
  std::vector<int32_t> m_order;
  bool m_hasDispatcher = false;
};

inline GrowthGiftManager& RoleGrowthGifts() { return GrowthGiftManager::Instance(); }

}  // namespace emberwick::gifts

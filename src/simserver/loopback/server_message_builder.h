// The request processors of the in-process server: one class per request that it reads, each holding one decoded
// request and the handler that it is to run, and each made by a builder that pools it.
#pragma once

#include <google/protobuf/message_lite.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/type_name.h"
#include "protocol/legacy/card_pulls.h"
#include "protocol/legacy/guide.h"
#include "protocol/legacy/heroes.h"
#include "protocol/legacy/login.h"
#include "protocol/legacy/main_levels.h"
#include "protocol/legacy/quests.h"
#include "protocol/legacy/shops.h"
#include "protocol/legacy/social.h"
#include "protocol/loopback/message_builder.h"

namespace emberwick::simserver {

// One received request on its way from its frame to its handler, as the queue sees it.
class ServerProcesser {
 public:
  virtual ~ServerProcesser() = default;

  // The processor class's name with its namespace, for the log.
  virtual const std::string& FullName() const = 0;
  // Decodes the body into the request; false when it does not decode.
  virtual bool Create(std::string_view body) = 0;
  void RegisterHandler(protocol::MessageHandler handler) { m_handler = std::move(handler); }
  // Runs the handler with the request; nothing without a handler.
  virtual void Process() const = 0;
  // Clears the handler and hands the processor back to its builder's pool.
  static void Release(std::unique_ptr<ServerProcesser> processer) {
    ServerProcesser& released = *processer;
    released.m_handler = nullptr;
    released.ReturnToPool(std::move(processer));
  }

 protected:
  virtual void ReturnToPool(std::unique_ptr<ServerProcesser> self) = 0;

  protocol::MessageHandler m_handler;
};

// Makes the processors of one class. A parser's thread may take from the pool while the main thread refills it.
class ProcesserBuilder {
 public:
  virtual ~ProcesserBuilder() = default;
  virtual std::unique_ptr<ServerProcesser> Create() = 0;
};

// The builders of the requests that the server reads, by opcode.
using ProcesserTable = std::unordered_map<protocol::Opcode, std::shared_ptr<ProcesserBuilder>>;

// The base of every processor: Request is the request class, Self the processor class.
template <class Request, class Self>
class ProcesserBase : public ServerProcesser {
 public:
  using RequestType = Request;

  class Builder : public ProcesserBuilder, public std::enable_shared_from_this<Builder> {
   public:
    // A pooled processor when there is one, else a new one.
    std::unique_ptr<ServerProcesser> Create() override {
      std::unique_ptr<Self> made;
      {
        const std::scoped_lock lock(m_mutex);
        if (!m_pool.empty()) {
          made = std::move(m_pool.back());
          m_pool.pop_back();
        }
      }
      if (!made) made = std::make_unique<Self>();
      made->m_builder = this->shared_from_this();
      return made;
    }

    size_t Pooled() {
      const std::scoped_lock lock(m_mutex);
      return m_pool.size();
    }

   private:
    friend class ProcesserBase;

    void Put(std::unique_ptr<Self> processer) {
      const std::scoped_lock lock(m_mutex);
      m_pool.push_back(std::move(processer));
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Self>> m_pool;
  };

  // The class's builder, with a pool of its own, for a table to keep.
  static std::shared_ptr<Builder> GetBuilder() { return std::make_shared<Builder>(); }

  const std::string& FullName() const override {
    static const std::string name = "ServerMessageBuilder::" + ShortTypeName<Self>();
    return name;
  }
  bool Create(std::string_view body) override {
    return m_ProtoObj.ParseFromArray(body.data(), static_cast<int>(body.size()));
  }
  void Process() const override {
    if (m_handler) m_handler(m_ProtoObj);
  }
  const Request& Message() const { return m_ProtoObj; }

 protected:
  // A pooled processor keeps no hold on its builder, which would then never be freed.
  void ReturnToPool(std::unique_ptr<ServerProcesser> self) override {
    const std::shared_ptr<Builder> builder = std::move(m_builder);
    if (builder) builder->Put(std::unique_ptr<Self>(static_cast<Self*>(self.release())));
  }

 private:
  Request m_ProtoObj;
  std::shared_ptr<Builder> m_builder;
};

// The request's opcode, which is the processor's ID.
template <protocol::Opcode Code>
struct ProcesserID {
  static constexpr protocol::Opcode ID = Code;
};

namespace ServerMessageBuilder {

class Processergc2s_Login : public ProcesserBase<legacy::C2R_Login, Processergc2s_Login>, public ProcesserID<30001> {};
class ProcessergC2S_EnterGame : public ProcesserBase<legacy::C2S_EnterGame, ProcessergC2S_EnterGame>,
                                public ProcesserID<30005> {};
class ProcessergC2S_CreatePlayer : public ProcesserBase<legacy::C2S_CreatePlayer, ProcessergC2S_CreatePlayer>,
                                   public ProcesserID<30007> {};
// Read, and answered by nobody.
class Processergc2s_Registe : public ProcesserBase<legacy::C2R_Registe, Processergc2s_Registe>,
                              public ProcesserID<30010> {};
class Processergc2s_MainLevel : public ProcesserBase<legacy::C2S_MainLevel, Processergc2s_MainLevel>,
                                public ProcesserID<30016> {};
class ProcessergC2S_GetChapterReward
    : public ProcesserBase<legacy::C2S_GetChapterReward, ProcessergC2S_GetChapterReward>,
      public ProcesserID<30020> {};
class ProcessergC2S_DailyLimitShopData
    : public ProcesserBase<legacy::C2S_DailyLimitShopData, ProcessergC2S_DailyLimitShopData>,
      public ProcesserID<30022> {};
class ProcessergC2S_DailyLimitShopRefresh
    : public ProcesserBase<legacy::C2S_DailyLimitShopRefresh, ProcessergC2S_DailyLimitShopRefresh>,
      public ProcesserID<30025> {};
class Processergc2s_DailyLimitShopBuyItem
    : public ProcesserBase<legacy::C2S_DailyLimitShopBuyItem, Processergc2s_DailyLimitShopBuyItem>,
      public ProcesserID<30026> {};
class ProcessergC2S_GetRechargeList : public ProcesserBase<legacy::C2S_GetRechargeList, ProcessergC2S_GetRechargeList>,
                                      public ProcesserID<30029> {};
class ProcessergC2S_RechargePay : public ProcesserBase<legacy::C2S_RechargePay, ProcessergC2S_RechargePay>,
                                  public ProcesserID<30032> {};
class ProcessergC2S_RechargePayBuy : public ProcesserBase<legacy::C2S_RechargePayBuy, ProcessergC2S_RechargePayBuy>,
                                     public ProcesserID<30034> {};
class ProcessergC2S_HeroOpen : public ProcesserBase<legacy::C2S_HeroOpen, ProcessergC2S_HeroOpen>,
                               public ProcesserID<30045> {};
class ProcessergC2S_HeroLevelUpgrade
    : public ProcesserBase<legacy::C2S_HeroLevelUpgrade, ProcessergC2S_HeroLevelUpgrade>,
      public ProcesserID<30047> {};
class ProcessergC2S_HeroStarLevelUpgrade
    : public ProcesserBase<legacy::C2S_HeroStarLevelUpgrade, ProcessergC2S_HeroStarLevelUpgrade>,
      public ProcesserID<30049> {};
class ProcessergC2S_HeroBattle : public ProcesserBase<legacy::C2S_HeroBattle, ProcessergC2S_HeroBattle>,
                                 public ProcesserID<30051> {};
class ProcessergC2S_ChangeHeroGroup : public ProcesserBase<legacy::C2S_ChangeHeroGroup, ProcessergC2S_ChangeHeroGroup>,
                                      public ProcesserID<30057> {};
class ProcessergC2S_Chat : public ProcesserBase<legacy::C2S_Chat, ProcessergC2S_Chat>, public ProcesserID<30059> {};
class ProcessergC2S_ActiveTreasureBoxInit
    : public ProcesserBase<legacy::C2S_ActiveTreasureBoxInit, ProcessergC2S_ActiveTreasureBoxInit>,
      public ProcesserID<30061> {};
class ProcessergC2S_ActiveTreasureBoxOpenBox
    : public ProcesserBase<legacy::C2S_ActiveTreasureBoxOpenBox, ProcessergC2S_ActiveTreasureBoxOpenBox>,
      public ProcesserID<30064> {};
class ProcessergC2S_ActiveTreasureBoxPointReward
    : public ProcesserBase<legacy::C2S_ActiveTreasureBoxPointReward, ProcessergC2S_ActiveTreasureBoxPointReward>,
      public ProcesserID<30066> {};
class ProcesserC2S_QuestComplete : public ProcesserBase<legacy::C2S_QuestComplete, ProcesserC2S_QuestComplete>,
                                   public ProcesserID<30072> {};
class ProcesserC2S_QuestAccept : public ProcesserBase<legacy::C2S_QuestAccept, ProcesserC2S_QuestAccept>,
                                 public ProcesserID<30074> {};
class ProcesserC2S_QuestAchievementGetReward
    : public ProcesserBase<legacy::C2S_QuestAchievementGetReward, ProcesserC2S_QuestAchievementGetReward>,
      public ProcesserID<30080> {};
class ProcesserC2S_OfflineRewardData
    : public ProcesserBase<legacy::C2S_OfflineRewardData, ProcesserC2S_OfflineRewardData>,
      public ProcesserID<30082> {};
class ProcesserC2S_OfflineRewardGet : public ProcesserBase<legacy::C2S_OfflineRewardGet, ProcesserC2S_OfflineRewardGet>,
                                      public ProcesserID<30084> {};
class ProcesserC2S_PullCardData : public ProcesserBase<legacy::C2S_PullCardData, ProcesserC2S_PullCardData>,
                                  public ProcesserID<30086> {};
class ProcesserC2S_PullCardTargetReward
    : public ProcesserBase<legacy::C2S_PullCardTargetReward, ProcesserC2S_PullCardTargetReward>,
      public ProcesserID<30088> {};
class ProcesserC2S_PullCardGetPull : public ProcesserBase<legacy::C2S_PullCardGetPull, ProcesserC2S_PullCardGetPull>,
                                     public ProcesserID<30090> {};
// Read, and answered by nobody.
class ProcesserC2S_GuideData : public ProcesserBase<legacy::C2S_GuideData, ProcesserC2S_GuideData>,
                               public ProcesserID<30092> {};
class ProcesserC2S_GuideDataUpdate : public ProcesserBase<legacy::C2S_GuideDataUpdate, ProcesserC2S_GuideDataUpdate>,
                                     public ProcesserID<30094> {};

// Puts the builder of every processor above into the table under its ID, replacing what was there. The scene guide's
// update has a handler and no processor, so the server never reads it.
void FindClassByID(ProcesserTable& table);

}  // namespace ServerMessageBuilder

}  // namespace emberwick::simserver

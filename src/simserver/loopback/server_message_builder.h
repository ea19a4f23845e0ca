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

// The base of every processor: Request is the request class, Self the processor class. The processor's ID is its
// request's opcode.
template <class Request, class Self>
class ProcesserBase : public ServerProcesser {
 public:
  using RequestType = Request;
  static constexpr protocol::Opcode ID = protocol::kOpcodeOf<Request>;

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

// Every request of the in-process server, once: the processor class that reads it, the request, how `MessageProcess`
// answers it and with which handler:
//   Async      the handler waits for the files that it reads, and answers on a later update;
//   Player     the handler works on the current player; with nobody playing, the request is refused with its reply,
//              or with the message named after the handler;
//   Anyone     the handler needs no player;
//   Unanswered there is no handler: the request is read and answered by nobody.
// A request that has a handler and no processor is a row of `Unread`: the server drops it without reading it.
// clang-format off
#define EMBERWICK_LOOPBACK_REQUESTS(Read, Unread)                                                                      \
  Read(Processergc2s_Login, C2R_Login, Async, OnC2SLogin)                                                              \
  Read(ProcessergC2S_EnterGame, C2S_EnterGame, Async, OnC2SEnterGame)                                                  \
  Read(ProcessergC2S_CreatePlayer, C2S_CreatePlayer, Player, OnC2SCreatePlayer)                                        \
  Read(Processergc2s_Registe, C2R_Registe, Unanswered)                                                                 \
  Read(Processergc2s_MainLevel, C2S_MainLevel, Player, OnC2SMainLevel)                                                 \
  Read(ProcessergC2S_GetChapterReward, C2S_GetChapterReward, Player, OnC2SGetChapterReward)                            \
  Read(ProcessergC2S_DailyLimitShopData, C2S_DailyLimitShopData, Player, OnC2SDailyLimitShopData)                      \
  Read(ProcessergC2S_DailyLimitShopRefresh, C2S_DailyLimitShopRefresh, Player, OnC2SDailyLimitShopRefresh,             \
       S2C_DailyLimitShopData)                                                                                         \
  Read(Processergc2s_DailyLimitShopBuyItem, C2S_DailyLimitShopBuyItem, Player, OnC2SDailyLimitShopBuyItem)             \
  Read(ProcessergC2S_GetRechargeList, C2S_GetRechargeList, Player, OnC2SGetRechargeList)                               \
  Read(ProcessergC2S_RechargePay, C2S_RechargePay, Player, OnC2SRechargePay)                                           \
  Read(ProcessergC2S_RechargePayBuy, C2S_RechargePayBuy, Player, OnC2SRechargePayBuy)                                  \
  Read(ProcessergC2S_HeroOpen, C2S_HeroOpen, Player, OnC2SHeroOpen)                                                    \
  Read(ProcessergC2S_HeroLevelUpgrade, C2S_HeroLevelUpgrade, Player, OnC2SHeroLevelUpgrade)                            \
  Read(ProcessergC2S_HeroStarLevelUpgrade, C2S_HeroStarLevelUpgrade, Player, OnC2SHeroStarLevelUpgrade)                \
  Read(ProcessergC2S_HeroBattle, C2S_HeroBattle, Player, OnC2SHeroGoBattle, S2C_HeroBattle)                            \
  Read(ProcessergC2S_ChangeHeroGroup, C2S_ChangeHeroGroup, Player, OnC2ChangeHeroGroup)                                \
  Read(ProcessergC2S_Chat, C2S_Chat, Player, OnC2SChat)                                                                \
  Read(ProcessergC2S_ActiveTreasureBoxInit, C2S_ActiveTreasureBoxInit, Player, OnC2SActiveTreasureBoxInit)             \
  Read(ProcessergC2S_ActiveTreasureBoxOpenBox, C2S_ActiveTreasureBoxOpenBox, Player, OnC2SActiveTreasureBoxOpen)       \
  Read(ProcessergC2S_ActiveTreasureBoxPointReward, C2S_ActiveTreasureBoxPointReward, Player,                           \
       OnC2SActiveTreasureBoxPointReward)                                                                              \
  Read(ProcesserC2S_QuestComplete, C2S_QuestComplete, Player, OnC2SQuestComplete)                                      \
  Read(ProcesserC2S_QuestAccept, C2S_QuestAccept, Player, OnC2SQuestAccept)                                            \
  Read(ProcesserC2S_QuestAchievementGetReward, C2S_QuestAchievementGetReward, Anyone, OnC2SAchievementGetReward)       \
  Read(ProcesserC2S_OfflineRewardData, C2S_OfflineRewardData, Player, OnC2SOfflineRewardData)                          \
  Read(ProcesserC2S_OfflineRewardGet, C2S_OfflineRewardGet, Player, OnC2SOfflineRewardGet)                             \
  Read(ProcesserC2S_PullCardData, C2S_PullCardData, Player, OnC2SPullCardData)                                         \
  Read(ProcesserC2S_PullCardTargetReward, C2S_PullCardTargetReward, Player, OnC2SPullCardTargetReward)                 \
  Read(ProcesserC2S_PullCardGetPull, C2S_PullCardGetPull, Player, OnC2SPullCardGetPull)                                \
  Read(ProcesserC2S_GuideData, C2S_GuideData, Unanswered)                                                              \
  Read(ProcesserC2S_GuideDataUpdate, C2S_GuideDataUpdate, Player, OnC2SGuideUpdate)                                    \
  Unread(C2S_SceneGuideDataUpdate, Player, OnC2SSceneGuideUpdate)
// clang-format on

namespace ServerMessageBuilder {

#define EMBERWICK_LOOPBACK_PROCESSER(processer, request, ...) \
  class processer : public ProcesserBase<legacy::request, processer> {};
#define EMBERWICK_LOOPBACK_NOTHING(...)
EMBERWICK_LOOPBACK_REQUESTS(EMBERWICK_LOOPBACK_PROCESSER, EMBERWICK_LOOPBACK_NOTHING)
#undef EMBERWICK_LOOPBACK_PROCESSER

// Puts the builder of every processor above into the table under its ID, replacing what was there.
void FindClassByID(ProcesserTable& table);

}  // namespace ServerMessageBuilder

}  // namespace emberwick::simserver

// The chat: lines the player sends to a channel, echoed at once, and the lines received, kept per channel. A line
// from someone else that came after the player last looked lights the chat tab's dot.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "framework/core/singleton.h"

namespace emberwick::legacy {
class S2C_Chat;
}  // namespace emberwick::legacy

namespace emberwick::social {

// Single bits, so that a set of channels fits one number.
enum class EChatChannelType : int32_t {
  System = 1,
  World = 2,
  Faction = 4,
  Private = 8,
  Team = 16,
  Current = 32,
};

// One chat line.
class SMSData {
 public:
  void Init(EChatChannelType channel, int64_t senderId, std::string senderName, std::string text, int32_t level,
            int32_t vip, int32_t teamId, int32_t serverId, bool isVoice, bool isSelf);
  // Voice lines are not supported.
  void InitVoice() {}
  void Dispose() {}

  EChatChannelType Channel() const { return m_channel; }
  int64_t Id() const { return m_id; }
  const std::string& Name() const { return m_name; }
  int32_t Level() const { return m_level; }
  const std::string& Text() const { return m_text; }
  int32_t TeamId() const { return m_teamId; }
  bool IsSelf() const { return m_isSelf; }
  int32_t ServerId() const { return m_serverId; }
  bool IsVoice() const { return m_isVoice; }
  int64_t VoiceId() const { return m_voiceId; }

 private:
  EChatChannelType m_channel = EChatChannelType::Current;
  int64_t m_id = 0;
  std::string m_name;
  int32_t m_level = 0;
  std::string m_text;
  int32_t m_vip = 0;
  int32_t m_teamId = 0;
  bool m_isSelf = false;
  int32_t m_serverId = 0;
  bool m_isVoice = false;
  int64_t m_voiceId = 0;
};

class ChatManager;

class ChatDispatcher : public Object {
 public:
  void Init(ChatManager* owner);
  void Dispose();

  // One-way: nothing comes back for a line.
  void SendChat(const std::string& message, EChatChannelType channelType);
  void S2C_Chat(const legacy::S2C_Chat& message);

 private:
  ChatManager* m_owner = nullptr;
};

class ChatManager : public framework::Singleton<ChatManager> {
 public:
  static constexpr size_t SMSMAXNUMBER = 50;
  static constexpr char kRedDot[] = "MAIN_UI_SOCIAL|CHAT_TAB";

  ChatManager();

  void Clear() { m_smsDataDic.clear(); }
  void Add(std::shared_ptr<const SMSData> line);
  void SendChat(const std::string& message, EChatChannelType channelType);
  void RefreshRedDot() const;
  // The chat page calls this whenever it is hidden.
  void UpdateLookTime();
  void AddSystemMessage(std::string_view) {}

  // The lines of one channel, oldest first.
  const std::vector<std::shared_ptr<const SMSData>>& Lines(EChatChannelType channel) const;
  ChatDispatcher& GetChatDispatcher() { return *m_chatDispatcher; }
  int64_t LastLookTime() const { return m_lastLookTime; }
  int64_t LastNewChatTime() const { return m_lastNewChatTime; }

 private:
  void OnInit() override;
  void OnDispose() override;

  std::unique_ptr<ChatDispatcher> m_chatDispatcher;
  std::map<EChatChannelType, std::vector<std::shared_ptr<const SMSData>>> m_smsDataDic;
  // Local time in ticks.
  int64_t m_lastLookTime = 0;
  int64_t m_lastNewChatTime = 0;
};

}  // namespace emberwick::social

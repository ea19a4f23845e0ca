/*
 * Carries chat lines between the server, the per-channel store and the screens. Received lines and
 * local echoes both go through Add, which trims the channel's list, updates the dot for other
 * people's lines and raises the event with the line. The dot depends on two local times, that of
 * the last look and that of the newest line from someone else. Only the look time is saved, so
 * both start from it.
 */
#include "features/social/chat_manager.h"

#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/save/locally_save_data.h"
#include "game/net/net_mgr.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "protocol/legacy/social.h"
#include "protocol/live/social.h"

namespace emberwick::social {

void SMSData::Init(EChatChannelType channel, int64_t senderId, std::string senderName, std::string text, int32_t level,
                   int32_t vip, int32_t teamId, int32_t serverId, bool /*isVoice*/, bool isSelf) {
  m_channel = channel;
  m_id = senderId;
  m_name = std::move(senderName);
  m_text = std::move(text);
  m_level = level;
  m_vip = vip;
  m_teamId = teamId;
  m_serverId = serverId;
  m_isSelf = isSelf;
}

void ChatDispatcher::Init(ChatManager* owner) {
  m_owner = owner;
  game::NetMgr::Instance().RegisterHandler(this, &ChatDispatcher::S2C_Chat);
}

// Undoes the registration made in Init, by the message's opcode.
void ChatDispatcher::Dispose() { game::NetMgr::Instance().RemoveHandler(protocol::kOpcodeOf<legacy::S2C_Chat>); }

void ChatDispatcher::SendChat(const std::string& message, EChatChannelType channelType) {
  live::C2S_Chat request;
  request.set_channel_id(static_cast<int32_t>(channelType));
  request.set_msg(message);
  game::NetMgr::Instance().Send(request);
}

void ChatDispatcher::S2C_Chat(const legacy::S2C_Chat& message) {
  // Only lines of channel 32 are kept; one marked 2, for World, is dropped here.
  if (message.channel_id() != static_cast<int32_t>(EChatChannelType::Current)) return;
  auto line = std::make_shared<SMSData>();
  const bool isSelf = message.sender_id() == game::RolePlayerManager::Instance().RoleData().RoleId;
  line->Init(EChatChannelType::Current, message.sender_id(), message.sender_name(), message.msg(), message.level(),
             message.vip(), message.team_id(), message.server_id(), false, isSelf);
  m_owner->Add(std::move(line));
}

ChatManager::ChatManager() : m_lastNewChatTime(Clock::Main().LocalTicks()) {}

void ChatManager::OnInit() {
  m_chatDispatcher = std::make_unique<ChatDispatcher>();
  m_chatDispatcher->Init(this);
  const int64_t stored = framework::LocallySaveData::Instance().GetChatLastLookTime();
  // Never looked: the start of 1970.
  const int64_t lookTime = stored <= 0 ? Clock::kUnixEpochTicks : stored;
  // Both times start equal, and the dot needs a strictly later line, so it stays dark until
  // someone else writes.
  m_lastLookTime = lookTime;
  m_lastNewChatTime = lookTime;
  RefreshRedDot();
}

void ChatManager::OnDispose() {
  Clear();
  // The handler was registered on the dispatcher object, so it must be removed before that object
  // is destroyed. The test covers a manager whose OnInit never ran.
  if (m_chatDispatcher) m_chatDispatcher->Dispose();
  m_chatDispatcher.reset();
}

void ChatManager::Add(std::shared_ptr<const SMSData> line) {
  auto& lines = m_smsDataDic[line->Channel()];
  lines.push_back(line);
  // The 51st line pushes out the oldest, so a channel holds at most 50.
  if (lines.size() > SMSMAXNUMBER) lines.erase(lines.begin());
  if (!line->IsSelf()) {
    // Uses the arrival time on the local clock, the same clock as the look time, so that the two
    // can be compared.
    m_lastNewChatTime = Clock::Main().LocalTicks();
    RefreshRedDot();
  }
  // Raised after the line is stored, so a listener that reads Lines already finds it.
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::ChatAddMessage, line);
}

void ChatManager::SendChat(const std::string& message, EChatChannelType channelType) {
  const game::RoleData& role = game::RolePlayerManager::Instance().RoleData();
  auto echo = std::make_shared<SMSData>();
  // Marked as the role's own line, so Add stores and announces it without touching the new-line
  // time or the dot.
  echo->Init(EChatChannelType::Current, role.RoleId, role.Name, message, role.Level, 1, 1, 1, false, true);
  Add(std::move(echo));
  m_chatDispatcher->SendChat(message, channelType);
}

void ChatManager::RefreshRedDot() const {
  game::RedDotManager::Instance().ChangeValue(kRedDot, m_lastNewChatTime > m_lastLookTime ? 1 : 0);
}

void ChatManager::UpdateLookTime() {
  m_lastLookTime = Clock::Main().LocalTicks();
  // Saved at once, so that the next OnInit compares against this look.
  framework::LocallySaveData::Instance().SetChatLastLookTime(m_lastLookTime);
  RefreshRedDot();
}

// Returns a reference to the stored list, which later Add and Clear calls change in place; copy it
// to keep a snapshot. A channel without lines gets the shared empty list, and no entry is created
// for it.
const std::vector<std::shared_ptr<const SMSData>>& ChatManager::Lines(EChatChannelType channel) const {
  static const std::vector<std::shared_ptr<const SMSData>> kNone;
  const auto found = m_smsDataDic.find(channel);
  return found == m_smsDataDic.end() ? kNone : found->second;
}

}  // namespace emberwick::social

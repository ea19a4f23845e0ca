// One client connection: its frames, its way through the login steps, and the role that it plays.
#pragma once

#include <memory>
#include <optional>

#include "localserver/rules/rule_book.h"
#include "localserver/sockets.h"
#include "protocol/frame.h"
#include "protocol/live/login.h"

namespace emberwick::simserver {
struct SAccountData;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

class ClientSession final : public Peer {
 public:
  ClientSession(Link& link, GameHost& host) : m_link(link), m_host(host) {}
  ~ClientSession() override;

  void OnBytes(std::string_view bytes) override;
  size_t HeldBytes() const override { return m_frames.BufferedBytes(); }
  // While a password is checked, the frames after it wait whole.
  bool IsMidMessage() const override { return !m_isWaiting && HeldBytes() > 0; }
  bool IsKnown() const override { return m_account != nullptr; }

  void Send(const protocol::Message& message);
  void Close();
  // Null until the game is entered.
  simserver::SRolePlayer* Player() const { return m_play ? &m_play->player : nullptr; }
  // Saves the role, and only then sends what it has pushed.
  void Commit();

 private:
  void TakeFrames();
  void OnFrame(const protocol::Frame& frame);
  void StartLogin(const live::C2A_Login& request);
  // What marks an account name as an SDK login's: channel, sub-channel and user id joined by it.
  static constexpr std::string_view kSdkNameMark = "_@";
  void FinishSdkLogin(int32_t rpcId, const live::C2A_Login& request);
  void FinishLogin(int32_t rpcId, int32_t error, simserver::SAccountData* account);
  int32_t Serve(const protocol::MessageType& type, const protocol::Message& request, protocol::Message* reply);
  int32_t ServeLoginStep(protocol::Opcode opcode, const protocol::Message& request, protocol::Message& reply);
  // Kill reports are saved, with what they pushed, at most once a second.
  bool IsSaveDue(protocol::Opcode opcode);
  std::string SaveAndTakePushes();
  // Null, after a line in the log, for a role whose file is damaged.
  simserver::SRolePlayer* TryLoadRole(int64_t roleId);
  void LeaveAccount();

  int32_t Login(const live::C2R_Login& request, live::R2C_Login& reply);
  int32_t Login(const live::C2G_LoginGate& request, live::G2C_LoginGate& reply);
  int32_t Login(const live::C2G_LoginRoleInfo& request, live::G2C_LoginRoleInfo& reply);
  int32_t Login(const live::C2G_CreateRole& request, live::G2C_CreateRole& reply);
  int32_t Login(const live::C2G_EnterGame& request, live::G2C_EnterGame& reply);

  Link& m_link;
  GameHost& m_host;
  protocol::FrameReader m_frames;
  bool m_closed = false;
  bool m_isWaiting = false;
  bool m_isTaking = false;
  // The password check's way to tell that this session has gone.
  std::shared_ptr<int> m_presence = std::make_shared<int>();
  simserver::SAccountData* m_account = nullptr;
  std::optional<Play> m_play;
  double m_nextKillSave = 0;
  // A kill report changed the role after its last save.
  bool m_hasUnsaved = false;
};

}  // namespace emberwick::localserver

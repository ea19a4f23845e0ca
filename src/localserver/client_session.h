// One client connection: its frames, its way through the login steps, and the role that it plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "localserver/rules/rule_book.h"
#include "localserver/sockets.h"
#include "protocol/frame.h"
#include "protocol/live/login.h"

namespace emberwick::simserver {
struct DBPlayer;
struct SAccountData;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

class ClientSession final : public Peer {
 public:
  ClientSession(Link& link, GameHost& host) : m_link(link), m_host(host) {}
  ~ClientSession() override;

  void OnBytes(std::string_view bytes) override;
  // The frames of one turn are saved together: the role is written once, after the last of them, and only then do
  // their pushes and replies leave.
  bool TakeTurn(int budget) override;
  bool HasBacklog() const override { return m_frames.HasFrame(); }
  bool IsOwed() const override { return m_isWaiting || HasBacklog(); }
  size_t HeldBytes() const override { return m_frames.BufferedBytes(); }
  // While a password is checked, the frames after it wait whole.
  bool IsMidMessage() const override { return !m_isWaiting && HeldBytes() > 0 && !HasBacklog(); }
  bool IsKnown() const override { return m_account != nullptr; }

  void Send(const protocol::Message& message);
  void Close();
  // Null until the game is entered.
  simserver::SRolePlayer* Player() const { return m_play ? &m_play->player : nullptr; }
  // Saves the role, and only then sends what it has pushed. Given the role as it was `before` a change, a role that
  // cannot be written goes back to it, without a word to the client, and false comes back after a line in the log;
  // without it, the failure throws.
  bool Commit(const simserver::DBPlayer* before = nullptr);

 private:
  void OnFrame(const protocol::Frame& frame);
  // Sends what the turn's frames have answered, once the role is on disk. When the role cannot be written, each of
  // those requests is answered with 200001 instead and the connection closes.
  void EndTurn();
  // Writes the role if a request of the turn changed it. False when it cannot be written.
  bool SaveTurn();
  // Leaves the role as it is on disk: the turn's requests are all answered with 200001.
  void FailTurn();
  // What leaves now, or at the end of the turn under way.
  void Write(std::string bytes);
  void StartLogin(const live::C2A_Login& request);
  // What marks an account name as an SDK login's: channel, sub-channel and user id joined by it.
  static constexpr std::string_view kSdkNameMark = "_@";
  void FinishSdkLogin(int32_t rpcId, const live::C2A_Login& request);
  void FinishLogin(int32_t rpcId, int32_t error, simserver::SAccountData* account);
  int32_t Serve(const protocol::MessageType& type, const protocol::Message& request, protocol::Message* reply);
  int32_t ServeLoginStep(protocol::Opcode opcode, const protocol::Message& request, protocol::Message& reply);
  // Kill reports are saved, with what they pushed, at most once a second.
  bool IsSaveDue(protocol::Opcode opcode);
  std::string TakePushes();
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
  bool m_isInTurn = false;
  // The turn's pushes and replies, and the requests that they answer.
  std::string m_turnBytes;
  std::vector<std::pair<const protocol::MessageType*, int32_t>> m_turnRequests;
  // A request of the turn changed the role, which must be on disk before its answer leaves.
  bool m_isSaveDue = false;
  // The password check's way to tell that this session has gone.
  std::shared_ptr<int> m_presence = std::make_shared<int>();
  simserver::SAccountData* m_account = nullptr;
  std::optional<Play> m_play;
  double m_nextKillSave = 0;
  // A kill report changed the role after its last save.
  bool m_hasUnsaved = false;
};

}  // namespace emberwick::localserver

/*
 * Takes a gift code from the panel to the server and acts on the answer. A submit passes the
 * manager's cool-down, then the dispatcher's checks, which ask the manager about codes already
 * known as used, and only then is sent. The push handler shows the result and feeds it back:
 * success resets the cool-down, while counted refusals lengthen it. Both directions share
 * m_LastCode, which the submit sets and the answer files.
 */
#include "features/gift_codes/gift_code_manager.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/social.h"

namespace emberwick::gift_codes {
namespace {

using live::ErrorCode;

constexpr size_t kMinLength = 6;
constexpr size_t kMaxLength = 16;

float Now() { return static_cast<float>(Clock::Main().GameTime()); }

// ASCII letters and digits, and the ideographs U+4E00 to U+9FA5.
bool IsCodeCharacter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
         (c >= U'\u4e00' && c <= U'\u9fa5');
}

bool IsWellFormed(const std::string& code) {
  const std::u32string characters = DecodeUtf8(code);
  if (characters.empty()) return false;
  for (const char32_t c : characters) {
    if (!IsCodeCharacter(c)) return false;
  }
  return true;
}

}  // namespace

void GiftCodeDispatcher::RequestSubmitGiftCode(const std::string& code) {
  if (code.empty()) return game::ShowTip("ui_giftcode_empty");
  // Length is counted in UTF-16 units, not bytes: four letters and two ideographs make 6 and pass,
  // though they take 10 bytes in UTF-8.
  const size_t length = Utf16Length(code);
  if (length < kMinLength || length > kMaxLength) return game::ShowTip("ui_giftcode_length");
  if (!IsWellFormed(code)) return game::ShowTip("ui_giftcode_invalid");
  if (Manager && Manager->IsUsedCode(code)) return game::ShowTip("ui_giftcode_alrady");
  if (Manager && Manager->IsUsedCodeByBatch(code)) return game::ShowTip("ui_giftcode_alradybatch");
  live::C2S_SubmitGiftCode request;
  request.set_giftcode(code);
  game::NetMgr::Instance().Send(request);
}

void GiftCodeManager::OnInit() {
  m_dispatcher = std::make_unique<GiftCodeDispatcher>();
  m_dispatcher->Init(this);
  m_usedCode.clear();
  m_codeByBatch.clear();
  ColdTime = InitColdTime;
  ErrorTime = 0;
}

void GiftCodeManager::OnDispose() {
  if (m_dispatcher) m_dispatcher->Dispose();
  m_dispatcher.reset();
}

void GiftCodeManager::RequestSubmitGiftCode(const std::string& code) {
  const float now = Now();
  if (now < lastTime + ColdTime) {
    // Rounding up keeps the tip from showing 0 while the gate is shut: 0.5 seconds into a
    // cool-down of 2, the 1.5 left reads as 2.
    const auto left = static_cast<int32_t>(std::ceil(ColdTime - (now - lastTime)));
    return game::ShowTipText(framework::Localize("ui_giftcode_coldtime", left));
  }
  // Time and code are stored before the checks run, so a code that fails them still starts the
  // cool-down.
  lastTime = now;
  m_LastCode = code;
  if (m_dispatcher) m_dispatcher->RequestSubmitGiftCode(code);
}

void GiftCodeManager::CacheLastRequest() {
  if (!m_LastCode.empty()) m_usedCode.insert(m_LastCode);
}

// The entry is keyed by the code, and a code already present keeps its first batch number.
void GiftCodeManager::CacheBatch(int32_t batch) { m_codeByBatch.try_emplace(m_LastCode, batch); }

// The third counted refusal raises the wait from 2 to 15 seconds. It stays there until
// SubmitSuccess or OnInit resets it.
void GiftCodeManager::AddErrorTime() {
  ++ErrorTime;
  if (ErrorTime >= ErrorTimeToForceColdTime) ColdTime = ForcedColdTime;
}

void GiftCodeManager::SubmitSuccess() {
  CacheLastRequest();
  ColdTime = InitColdTime;
  ErrorTime = 0;
}

void S2C_SubmitGiftCodeHandler(const live::S2C_SubmitGiftCode& push) {
  GiftCodeManager& manager = GiftCodeManager::Instance();
  switch (push.error()) {
    case ErrorCode::ERR_Success:
      game::ShowTip("ui_giftcode_success");
      manager.SubmitSuccess();
      framework::UIMgr::Instance().HidePanel("UIGiftCodePanel");
      return;
    case ErrorCode::ERR_GiftCode_NotFind:
    case ErrorCode::ERR_GiftCode_PlatformInvalid: game::ShowTip("ui_giftcode_invalid"); break;
    case ErrorCode::ERR_GiftCode_Expire: game::ShowTip("ui_giftcode_expired"); break;
    case ErrorCode::ERR_GiftCode_Already:
      game::ShowTip("ui_giftcode_alrady");
      manager.CacheLastRequest();
      break;
    case ErrorCode::ERR_GiftCode_AlreadyBatch:
      game::ShowTip("ui_giftcode_alradybatch");
      manager.CacheBatch(push.batch());
      break;
    // Any other code, 200533 among them, shows nothing and is not counted.
    default: return;
  }
  // Reached only by the refusals that break out of the switch; success has already returned after
  // clearing the count.
  manager.AddErrorTime();
}

void RegisterGiftCodePushHandlers(game::PushHandlers& handlers) { handlers.Add(S2C_SubmitGiftCodeHandler); }

}  // namespace emberwick::gift_codes

// Gift codes: the submit cool-down, the client-side checks, the memory of codes already used or of a used batch, and
// the server's answer. The reward itself arrives by the item and currency pushes.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "framework/core/singleton.h"

namespace emberwick::live {
class S2C_SubmitGiftCode;
}  // namespace emberwick::live
namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gift_codes {

class GiftCodeManager;

class GiftCodeDispatcher {
 public:
  void Init(GiftCodeManager* manager) { Manager = manager; }
  void Dispose() { Manager = nullptr; }

  // The checks, in order; the first that fails shows its tip and nothing is sent.
  void RequestSubmitGiftCode(const std::string& code);

 private:
  GiftCodeManager* Manager = nullptr;
};

class GiftCodeManager : public framework::Singleton<GiftCodeManager> {
 public:
  static constexpr float InitColdTime = 2.0f;
  static constexpr float ForcedColdTime = 15.0f;
  static constexpr int32_t ErrorTimeToForceColdTime = 3;

  // The cool-down gate: a submit within the cool-down shows the seconds left; any other starts it and goes on to the
  // checks.
  void RequestSubmitGiftCode(const std::string& code);

  bool IsUsedCode(const std::string& code) const { return m_usedCode.contains(code); }
  bool IsUsedCodeByBatch(const std::string& code) const { return m_codeByBatch.contains(code); }
  void AddUsedCode(const std::string& code) { m_usedCode.insert(code); }
  void CacheLastRequest();
  void CacheBatch(int32_t batch);
  void AddErrorTime();
  void SubmitSuccess();
  // The memory, the count and the cool-down last for the process: a logout keeps them.
  void ClearData() {}

  float ColdTime = InitColdTime;
  int32_t ErrorTime = 0;

 private:
  void OnInit() override;
  void OnDispose() override;

  std::unique_ptr<GiftCodeDispatcher> m_dispatcher;
  std::set<std::string> m_usedCode;
  std::unordered_map<std::string, int32_t> m_codeByBatch;
  std::string m_LastCode;
  float lastTime = 0;
};

// The server's answer to a submit.
void S2C_SubmitGiftCodeHandler(const live::S2C_SubmitGiftCode& push);
void RegisterGiftCodePushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::gift_codes

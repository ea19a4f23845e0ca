#include "localserver/game_host.h"
#include "localserver/rules/loot.h"
#include "localserver/rules/rules.h"
#include "protocol/live/social.h"
#include "simserver/gift_codes/gift_codes.h"

namespace emberwick::localserver {
namespace {

// One-way: the answer is a single push, after the pushes of the rewards and the popup that lists them; Batch goes with
// a refused batch only. A submit sooner after a refusal than the client allows is answered as an unknown code, which
// the client shows as a refusal, without looking at the code.
int32_t SubmitGiftCode(Play& play, const live::C2S_SubmitGiftCode& request) {
  const simserver::gift_codes::GiftCodeTable& codes = play.host.context.content.GiftCodes;
  simserver::gift_codes::RefusalPace& pace = play.host.giftCodePace;
  const double now = play.host.context.clock.RealTime();
  int32_t batch = 0;
  int32_t error = ErrorCode::ERR_GiftCode_NotFind;
  if (pace.MayTry(play.player.Id(), now)) {
    error = simserver::gift_codes::Redeem(play.player, codes, request.giftcode(), batch);
    pace.Note(play.player.Id(), now, error != ErrorCode::ERR_Success);
  }
  if (error == ErrorCode::ERR_Success) {
    Loot granted;
    for (const auto& reward : codes.Find(request.giftcode())->Rewards) granted.Add(reward.ItemId, reward.Count, false);
    granted.PushPopup(play.player);
  }
  live::S2C_SubmitGiftCode answer;
  answer.set_error(error);
  if (error == ErrorCode::ERR_GiftCode_AlreadyBatch) answer.set_batch(batch);
  play.player.Push(std::move(answer));
  return kAnsweredByPush;
}

}  // namespace

// Gift codes, from the server's own table; each role's redeemed codes and batches are kept with it.
void AddGiftCodeService(ServiceBook& services) { services.rules.Add(SubmitGiftCode); }

}  // namespace emberwick::localserver

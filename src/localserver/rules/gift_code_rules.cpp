#include "localserver/game_host.h"
#include "localserver/rules/rules.h"
#include "protocol/live/social.h"
#include "simserver/gift_codes/gift_codes.h"

namespace emberwick::localserver {
namespace {

// One-way: the answer is a single push, after the pushes of the rewards; Batch goes with a refused batch only.
int32_t SubmitGiftCode(Play& play, const live::C2S_SubmitGiftCode& request) {
  int32_t batch = 0;
  const int32_t error =
      simserver::gift_codes::Redeem(play.player, play.host.context.content.GiftCodes, request.giftcode(), batch);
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

/*
 * Logs the failure's text first, then hands its code and the caller's tips to the toast.
 */
#include "game/net/failed_call.h"

#include "framework/core/log/klog.h"

namespace emberwick::game {

void ReplyToFailure(const RpcException& failure, const OnFailure& onFailure) {
  framework::KLog::Info(failure.what());
  ShowErrorTip(failure.Error(), onFailure.tips);
}

}  // namespace emberwick::game

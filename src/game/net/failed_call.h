// The one reply of the game to a call that fails at the network front: with a transport code, or because the
// connection ended.
#pragma once

#include <coroutine>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/task.h"
#include "game/net/rpc_exception.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {

// What the player is told of a failed call. The failure is always logged; a lost connection is the network front's
// own news, told by its dialog, so beyond that the player sees only the toast that `tips` gives the failure's code.
struct OnFailure {
  std::span<const ErrorTip> tips;
};

void ReplyToFailure(const RpcException& failure, const OnFailure& onFailure = {});

// Awaits a call and gives its reply, or nothing once the failure has had its reply. That reply is given as the
// awaiting coroutine resumes, so a caller that is gone by then tells nobody, as one that catches would.
template <class Reply>
class CallOrReplyToFailure {
 public:
  CallOrReplyToFailure(GameTask<Reply> call, OnFailure onFailure) : m_call(std::move(call)), m_onFailure(onFailure) {}

  bool await_ready() const { return m_call.await_ready(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    m_call.await_suspend(waiter);
  }
  std::optional<Reply> await_resume() {
    try {
      return m_call.await_resume();
    } catch (const RpcException& failure) {
      ReplyToFailure(failure, m_onFailure);
      return std::nullopt;
    }
  }

 private:
  GameTask<Reply> m_call;
  OnFailure m_onFailure;
};

}  // namespace emberwick::game

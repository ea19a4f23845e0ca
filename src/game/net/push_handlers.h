// Which function handles each message that the server sends unasked.
#pragma once

#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "protocol/message.h"

namespace emberwick::game {

class PushHandlers {
 public:
  template <protocol::LiveMessage Push>
  using PushHandler = void (*)(const Push&);

  // The class is taken from the handler's parameter: `handlers.Add(S2C_HeroInfoHandler)`. A push has one handler, so
  // a second throws std::logic_error rather than hang on who registered last.
  template <protocol::LiveMessage Push>
  void Add(PushHandler<Push> handler) {
    const bool isNew =
        m_handlers
            .try_emplace(protocol::kOpcodeOf<Push>,
                         [handler](const protocol::Message& message) { handler(static_cast<const Push&>(message)); })
            .second;
    if (!isNew) throw std::logic_error("two handlers for one push");
  }

  // A push without a handler is dropped. A handler's failure is logged and goes no further.
  void Dispatch(const protocol::Message& push) const;

 private:
  std::unordered_map<protocol::Opcode, std::function<void(const protocol::Message&)>> m_handlers;
};

}  // namespace emberwick::game

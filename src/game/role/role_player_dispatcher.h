// What the servers tell the role hub: the role's name, currencies and properties.
#pragma once

#include "engine/base/object.h"

namespace emberwick::legacy {
class S2C_CreatePlayer;
class S2C_CurrencyChange;
}  // namespace emberwick::legacy

namespace emberwick::game {

class PushHandlers;
struct IRoleData;

void RegisterRolePushHandlers(PushHandlers& handlers);

// Listens for the two facts that the legacy set also carries.
class RolePlayerDispatcher : public Object {
 public:
  void RegisterHandler();
  void UnRegisterHandler();

 private:
  void OnCurrencyChange(const legacy::S2C_CurrencyChange& change);
  void OnCreatePlayer(const legacy::S2C_CreatePlayer& result);
};

}  // namespace emberwick::game

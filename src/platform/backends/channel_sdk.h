// The channel-aggregator SDK of a phone build, as the channel back-end sees it: one client object, whose answers come
// back as messages to a handler object named by SetHandler.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace emberwick::platform {

// The role as the SDK keeps it, for role reports and payments.
struct ChannelRole {
  std::string serverName, serverID, gameRoleName, gameRoleID, gameRoleBalance, vipLevel, gameRoleLevel, partyName,
      roleCreateTime, gameRoleGender, gameRolePower, partyId, professionId, profession, partyRoleId, partyRoleName,
      friendlist;
};

// What the SDK's payment is asked to charge.
struct ChannelOrder {
  std::string goodsID, goodsName, goodsDesc, quantifier, cpOrderID, callbackUrl, extrasParams;
  int count = 0;
  double amount = 0;
  double price = 0;
};

class ChannelSdk {
 public:
  // The function that runs the SDK's real-name registration.
  static constexpr int kRealNameFunction = 105;

  virtual ~ChannelSdk() = default;

  // The client object of the SDK that the app carries; none when it carries none.
  static std::shared_ptr<ChannelSdk> Client();
  static void Install(std::shared_ptr<ChannelSdk> client);

  // Every answer goes to the handler object of this name: onInitSuccess, onLoginSuccess, onPaySuccess and so on.
  virtual void SetHandler(std::string_view objectName) = 0;
  virtual void Init() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Pay(const ChannelOrder& order, const ChannelRole& role) = 0;
  virtual void Exit() = 0;
  virtual void ExitGame() = 0;
  virtual bool IsChannelHasExitDialog() const = 0;
  virtual void UpdateRole(const ChannelRole& role) = 0;
  virtual void EnterGame(const ChannelRole& role) = 0;
  virtual void CreateRole(const ChannelRole& role) = 0;
  virtual void CallFunction(int function) = 0;
  // The channel type of the installed channel package.
  virtual int ChannelType() const = 0;
  virtual std::string ChannelName() const = 0;
  virtual std::string ChannelVersion() const = 0;
};

}  // namespace emberwick::platform

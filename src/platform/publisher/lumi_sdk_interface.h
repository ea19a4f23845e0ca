// The back-end of the platform interface that runs the game's SDK needs on the publisher SDK: login and logout
// through its facade, role reports, and payment as a signed order at the game's order service followed by a
// publisher purchase.
#pragma once

#include <optional>
#include <string>

#include "platform/publisher/lumi_records.h"
#include "platform/sdk/platform_interface.h"

namespace emberwick::platform::publisher {

class KLumiSDKInterface : public KPlatformInterface {
 public:
  static constexpr int kGameId = 14;

  struct GetOrderResult {
    std::string errorcode;
    std::string msg;
  };

  void Login() override;
  void Logout() override;
  void LogoutWithoutConfirm() override;
  int Platform() const override { return kDefaultPlatform; }
  void Exit() override {}
  void SendRoleInfo(ESendGameInfo sendType, IGameInfo& gameInfo) override;
  void OnEnterGame(IGameInfo& gameInfo) override;
  void Pay(ISDKPayInfo* payInfo, IGameInfo* gameInfo) override;

  // The signing text and the form of an order, as Pay builds them: for tests of their fields.
  struct SignedOrder {
    std::string signingText;  // never logged
    Form form;
  };
  SignedOrder BuildOrder(const UserPayInfo& payInfo, IGameInfo& gameInfo, int32_t createTime) const;
  // What the order service's reply leads to: nothing for "1", else the message to show.
  static std::optional<std::string> OrderFailureMessage(const std::optional<std::string>& body,
                                                        const std::string& requestFailure);

 protected:
  void OnInit() override;

 private:
  void OnLoginSuccess(const AuthResponse& data);
  void OnLogout();
  void UploadRole(IGameInfo& gameInfo);
  void RequestPay(const UserPayInfo& payInfo, IGameInfo& gameInfo);
  static void ShowMessage(const std::string& message);
};

}  // namespace emberwick::platform::publisher

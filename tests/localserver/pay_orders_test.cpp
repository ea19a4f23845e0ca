// Orders that the sandbox store holds, over loopback: a role holds a bounded number of them, and those that one run
// of the server left pending are answered at the role's next entry once the store settles.
#include "localserver/server_fixture.h"
#include "protocol/live/role.h"
#include "protocol/live/shops.h"
#include "simserver/pay/pay_recharge.h"

namespace emberwick::localserver {
namespace {

using namespace simserver::small;

class PayOrdersTest : public ServerTest {
 protected:
  // The server again, on the same folder, with the store in another mode.
  void StartWith(PayOrders orders) {
    ash.reset();
    server.emplace(simserver::small::Content(), clock,
                   ServerSettings{.dataFolder = folder.Path(),
                                  .seed = 1,
                                  .passwordStrength = simserver::PasswordStrength::ForTests,
                                  .payOrders = orders});
  }

  int32_t BuyPack() {
    live::C2S_DiamondShopBuy request;
    request.set_itemid(kGemPack);
    return ash->Call(request).error();
  }

  size_t OpenOrders() {
    size_t count = 0;
    server->WithRole("ash", [&](SRolePlayer& player) { count = simserver::PayOrders(player).size(); });
    return count;
  }
};

TEST_F(PayOrdersTest, ARoleHoldsABoundedNumberOfOrdersAndTheNextSettlingRunPaysEachOnce) {
  StartWith(PayOrders::Hold);
  Enter();
  for (size_t i = 0; i < SandboxStore::kMostOpenOrders; ++i) ASSERT_EQ(BuyPack(), 0) << i;
  EXPECT_EQ(BuyPack(), kPaymentDeclined) << "one more than a role may hold open";
  EXPECT_EQ(OpenOrders(), SandboxStore::kMostOpenOrders);
  EXPECT_EQ(Held(kGems), 0);

  StartWith(PayOrders::Hold);
  ash = Connect();
  ash->Enter("ash");
  EXPECT_EQ(OpenOrders(), SandboxStore::kMostOpenOrders) << "a store that holds leaves them pending";

  StartWith(PayOrders::Settle);
  ash = Connect();
  ash->Enter("ash");
  ash->Settle();
  EXPECT_EQ(OpenOrders(), 0u);
  // The first pack pays its bonus: 120 gems, then 60 for each other.
  EXPECT_EQ(Held(kGems), 120 + 60 * static_cast<int64_t>(SandboxStore::kMostOpenOrders - 1));
  EXPECT_EQ(ash->Last<live::S2C_RoleProperty>().property_value(), 6 * SandboxStore::kMostOpenOrders)
      << "the recharge total counts each";
  EXPECT_EQ(BuyPack(), 0) << "and buys settle at once again";
}

}  // namespace
}  // namespace emberwick::localserver

// The articles sold for real money: their prices in each currency and the price text in the language's currency,
// and the gem packs of the gem shop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/generated/payments.h"
#include "config/generated/shops.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::game {

enum class EPayCurrency : int32_t {
  CNY = 1,
  USD,
  EUR,
  GBP,
  JPY,
  KRW,
  HKD,
  TWD,
  THB,
  MYR,
  VND,
  RUB,
};

using framework::ELanguageType;

// The currency of a UI language; without one, of the current language.
EPayCurrency GetCurrencyTypeByLanguage(std::optional<ELanguageType> language = std::nullopt);
// The currency's sign; without one, of the current language's currency. A value that names none gives "¥".
std::string GetCurrencyIdentification(std::optional<EPayCurrency> currency = std::nullopt);

// One row of the pay table.
class PayItemData {
 public:
  void Init(const config::CfgPay& cfg);
  void BuildCurrencyValue();
  // 0 for a currency that the row has no price in.
  float GetCurrencyValue(std::optional<EPayCurrency> currency = std::nullopt) const;
  // The price in the current language's currency, followed by its sign: "6元", "0.99$".
  std::string GetCurrencyValueWithId() const;

  int32_t Id = 0;
  std::string Name;
  std::string Desc;
  float Money = 0;
  int32_t Gem = 0;
  int32_t ExtraGem = 0;
  int32_t PayType = 0;
  std::string ProductId;
  const config::CfgPay* cfg = nullptr;

 private:
  std::map<EPayCurrency, float> m_currencyValueDic;
};

// A gem pack that the server offers the role.
class DiamondShopItem {
 public:
  static std::shared_ptr<DiamondShopItem> CreateItem() { return std::make_shared<DiamondShopItem>(); }

  void Init(const config::CfgDiamondShop& cfgDiamondShop);
  void SetAlreadyFirstPay(bool isAlreadyFirstPay) { IsAlreadyFirstPay = isAlreadyFirstPay; }
  void ReSet() { *this = DiamondShopItem(); }

  int32_t PayId() const { return m_cfgDiamondShop ? m_cfgDiamondShop->PayId : 0; }
  // A sprite of the shop's atlas.
  std::string Icon() const { return m_cfgDiamondShop ? m_cfgDiamondShop->Icon : std::string(); }

  int32_t Id = 0;
  float Price = 0;
  float Gem = 0;
  float ExtendGem = 0;
  // The first purchase is done, and with it the bonus.
  bool IsAlreadyFirstPay = false;
  std::string Name;

 private:
  const config::CfgDiamondShop* m_cfgDiamondShop = nullptr;
};

using DiamondShopItemPtr = std::shared_ptr<DiamondShopItem>;

// Never filled nor read; declared with the gem shop.
struct RechargeData {
  int32_t Id = 0;
  float Price = 0;
  std::string ProductId;
};

}  // namespace emberwick::game

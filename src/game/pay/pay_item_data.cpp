/*
 * Prices the articles sold for real money and builds their price text. Each Init copies values
 * from a config row and also keeps a pointer to it, so the config tables must outlive the items.
 * Price and sign lookups take an optional currency and otherwise derive one from the current
 * language at the time of the call.
 */
#include "game/pay/pay_item_data.h"

#include <fmt/format.h>

#include <utility>

namespace emberwick::game {

// A language without a case here falls to CNY, so selling in another currency takes a case of its
// own.
EPayCurrency GetCurrencyTypeByLanguage(std::optional<ELanguageType> language) {
  switch (language.value_or(framework::LocalizationManager::Instance().CureentLanguage())) {
    case ELanguageType::zh_tra: return EPayCurrency::HKD;
    case ELanguageType::english: return EPayCurrency::USD;
    case ELanguageType::japan: return EPayCurrency::JPY;
    case ELanguageType::korea: return EPayCurrency::KRW;
    default: return EPayCurrency::CNY;
  }
}

std::string GetCurrencyIdentification(std::optional<EPayCurrency> currency) {
  // The yen keeps the sign that the shop has always shown.
  static const std::map<EPayCurrency, std::string> kSigns = {
      {EPayCurrency::CNY, "元"}, {EPayCurrency::USD, "$"},  {EPayCurrency::EUR, "€"},   {EPayCurrency::GBP, "£"},
      {EPayCurrency::JPY, "￡"}, {EPayCurrency::KRW, "₩"},  {EPayCurrency::HKD, "HK$"}, {EPayCurrency::TWD, "¥"},
      {EPayCurrency::THB, "฿"},  {EPayCurrency::MYR, "RM"}, {EPayCurrency::VND, "¥"},   {EPayCurrency::RUB, "₽"}};
  const auto sign = kSigns.find(currency.value_or(GetCurrencyTypeByLanguage()));
  return sign == kSigns.end() ? "¥" : sign->second;
}

void PayItemData::Init(const config::CfgPay& row) {
  Id = row.Id;
  Name = row.Name;
  Desc = row.Desc;
  Money = row.Money;
  Gem = row.Gem;
  ExtraGem = row.ExtraGem;
  PayType = row.PayType;
  ProductId = row.ProductId;
  // Has to be set before BuildCurrencyValue, which returns at once while it is null.
  cfg = &row;
  BuildCurrencyValue();
}

void PayItemData::BuildCurrencyValue() {
  if (!cfg) return;
  // THB, MYR and VND get no entry, so GetCurrencyValue gives 0 for them.
  m_currencyValueDic = {{EPayCurrency::CNY, cfg->CNY}, {EPayCurrency::USD, cfg->USD}, {EPayCurrency::HKD, cfg->HKD},
                        {EPayCurrency::TWD, cfg->TWD}, {EPayCurrency::EUR, cfg->EUR}, {EPayCurrency::GBP, cfg->GBP},
                        {EPayCurrency::JPY, cfg->JPY}, {EPayCurrency::KRW, cfg->KRW}, {EPayCurrency::RUB, cfg->RUB}};
}

float PayItemData::GetCurrencyValue(std::optional<EPayCurrency> currency) const {
  const auto value = m_currencyValueDic.find(currency.value_or(GetCurrencyTypeByLanguage()));
  return value == m_currencyValueDic.end() ? 0 : value->second;
}

// Both calls resolve the same current language, so the number and the sign belong to one currency.
std::string PayItemData::GetCurrencyValueWithId() const {
  return fmt::format("{}{}", GetCurrencyValue(), GetCurrencyIdentification());
}

void DiamondShopItem::Init(const config::CfgDiamondShop& row) {
  Id = row.Id;
  Price = row.Money;
  Gem = static_cast<float>(row.Gem);
  ExtendGem = static_cast<float>(row.ExtraGem);
  Name = std::to_string(row.Id);
  // PayId and Icon read through this pointer; before Init they give 0 and an empty string.
  m_cfgDiamondShop = &row;
}

}  // namespace emberwick::game

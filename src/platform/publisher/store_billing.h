// The store's billing service as the publisher SDK uses it: products registered by id, a purchase by store id, and
// the transactions reported back. A device without one has none installed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace emberwick::platform::publisher {

struct StoreProductDefinition {
  std::string id;
  std::string storeId;
  std::string title;
  std::string description;
  bool consumable = true;
};

enum class TransactionState { Purchasing, Purchased, Failed, Restored, Deferred, Refunded };

struct StoreTransaction {
  TransactionState state = TransactionState::Purchasing;
  std::string productId;
  std::string receipt;
  std::string error;
};

class StoreBilling {
 public:
  using InitializeDone = std::function<void(int productCount, const std::string& error)>;
  using TransactionsChanged = std::function<void(const std::vector<StoreTransaction>&)>;

  virtual ~StoreBilling() = default;
  virtual bool CanMakePayments() const = 0;
  // Replaces the handlers of an earlier registration.
  virtual void Register(InitializeDone initialized, TransactionsChanged changed) = 0;
  virtual void Initialize(const std::vector<StoreProductDefinition>& products) = 0;
  virtual void Purchase(const std::string& storeId, int quantity) = 0;
};

}  // namespace emberwick::platform::publisher

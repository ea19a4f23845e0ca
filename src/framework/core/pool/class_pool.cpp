#include "framework/core/pool/class_pool.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace emberwick::framework {
namespace {

// Recursive, because a record's ReSet may release the records inside it.
std::recursive_mutex lockObject;

std::vector<std::shared_ptr<IObjectBase>>& StackOf(const std::type_info& type) {
  // In one statically linked program a type has one name, so its address is the key, which hashes at once.
  static std::unordered_map<const char*, std::vector<std::shared_ptr<IObjectBase>>> pools;
  return pools[type.name()];
}

}  // namespace

void IObjectBase::Release() { KClassPool::Store(this); }

void KClassPool::Store(IObjectBase* record) {
  if (!record) return;
  const std::lock_guard lock(lockObject);
  // Empty for a record on the stack or inside another, which can only be reset.
  auto shared = record->weak_from_this().lock();
  record->ReSet();
  auto& stack = StackOf(typeid(*record));
  if (shared && std::ranges::find(stack, shared) == stack.end()) stack.push_back(std::move(shared));
}

std::shared_ptr<IObjectBase> KClassPool::Take(const std::type_info& type) {
  const std::lock_guard lock(lockObject);
  auto& stack = StackOf(type);
  const auto free = std::find_if(stack.rbegin(), stack.rend(), [](const auto& one) { return one.use_count() == 1; });
  if (free == stack.rend()) return nullptr;
  auto record = std::move(*free);
  stack.erase(std::next(free).base());
  return record;
}

void KClassPool::Clear(const std::type_info& type) {
  const std::lock_guard lock(lockObject);
  std::exchange(StackOf(type), {});
}

}  // namespace emberwick::framework

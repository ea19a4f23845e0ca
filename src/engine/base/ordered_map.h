// A hash map that is walked in insertion order.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace emberwick {

// Follows the standard containers' interface. Lookup, insertion and removal take constant time, and leave iterators
// and references to other entries valid.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  auto rbegin() const { return m_entries.rbegin(); }
  auto rend() const { return m_entries.rend(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  bool contains(const Key& key) const { return m_index.contains(key); }

  iterator find(const Key& key) {
    const auto found = m_index.find(key);
    return found == m_index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
  Value& at(const Key& key) { return m_index.at(key)->second; }
  const Value& at(const Key& key) const { return m_index.at(key)->second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = m_entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                         std::forward_as_tuple(std::forward<Args>(args)...));
    m_index.emplace(key, added);
    return {added, true};
  }

  iterator erase(const_iterator entry) {
    m_index.erase(entry->first);
    return m_entries.erase(entry);
  }
  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    m_index.clear();
    m_entries.clear();
  }

  // The key's value, or null.
  Value* Find(const Key& key) {
    const auto found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // Copies, for walks during which the map changes.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : m_entries) values.push_back(entry.second);
    return values;
  }

  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

 private:
  std::list<value_type> m_entries;
  std::unordered_map<Key, iterator, Hash> m_index;
};

}  // namespace emberwick

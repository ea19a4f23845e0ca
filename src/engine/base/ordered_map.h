// A hash map that is walked in insertion order.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/prefetch.h"

namespace emberwick {

// Follows the standard containers' interface. Lookup, insertion and removal take constant time, and leave iterators
// and references to other entries valid.
//
// Entries live in blocks that never move, chained in insertion order; a removed entry's room waits for the next
// insertion, so a map whose entries come and go stops allocating once it has grown to its busiest size. The index is
// an open-addressed table of pointers to the entries.
//
// A map that is mostly tiny may go without an index until it holds more than `kUnindexed` entries: until then a lookup
// walks the entries from the youngest, comparing their hashes, and a removal touches no table. Once made, the index
// stays. A map of integer keys also keeps the greatest key it has held since it was last emptied: a key above it is
// absent without a walk, so that keys that come in rising order, as ids handed out in turn do, are listed at once.
template <class Key, class Value, class Hash = std::hash<Key>, size_t kUnindexed = 0>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

 private:
  struct Link {
    Link* prev;
    Link* next;
  };
  struct Entry : Link {
    Entry() {}
    ~Entry() {}
    size_t hash;
    // Constructed only while the entry is in use.
    union {
      value_type value;
    };
  };

  template <bool kConst>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<kConst, const value_type*, value_type*>;
    using reference = std::conditional_t<kConst, const value_type&, value_type&>;

    Iter() = default;
    // A mutable iterator converts to a read-only one.
    template <bool kOther>
      requires(kConst && !kOther)
    Iter(const Iter<kOther>& other) : m_link(other.m_link) {}

    reference operator*() const { return static_cast<Entry*>(m_link)->value; }
    pointer operator->() const { return &**this; }
    Iter& operator++() {
      m_link = m_link->next;
      return *this;
    }
    Iter operator++(int) {
      Iter before = *this;
      ++*this;
      return before;
    }
    Iter& operator--() {
      m_link = m_link->prev;
      return *this;
    }
    Iter operator--(int) {
      Iter before = *this;
      --*this;
      return before;
    }
    bool operator==(const Iter&) const = default;

   private:
    friend OrderedMap;
    friend Iter<!kConst>;
    explicit Iter(Link* link) : m_link(link) {}

    Link* m_link = nullptr;
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  OrderedMap(OrderedMap&& other) noexcept { TakeFrom(other); }
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&& other) noexcept {
    if (this != &other) {
      clear();
      TakeFrom(other);
    }
    return *this;
  }
  ~OrderedMap() { DestroyValues(); }

  iterator begin() { return iterator(m_head.next); }
  iterator end() { return iterator(&m_head); }
  const_iterator begin() const { return const_cast<OrderedMap*>(this)->begin(); }
  const_iterator end() const { return const_cast<OrderedMap*>(this)->end(); }
  auto rbegin() const { return std::reverse_iterator(end()); }
  auto rend() const { return std::reverse_iterator(begin()); }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  bool contains(const Key& key) const { return Lookup(key, Hash{}(key)) != nullptr; }

  iterator find(const Key& key) {
    Entry* entry = Lookup(key, Hash{}(key));
    return entry ? iterator(entry) : end();
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
  Value& at(const Key& key) {
    Entry* entry = Lookup(key, Hash{}(key));
    if (!entry) throw std::out_of_range("OrderedMap::at: no such key");
    return entry->value.second;
  }
  const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    const size_t hash = Hash{}(key);
    if (Entry* found = Lookup(key, hash)) return {iterator(found), false};
    if (m_size + 1 > kUnindexed && (m_size + 1) * 2 > m_index.size()) GrowIndex();
    Entry* entry = TakeRoom();
    try {
      std::construct_at(&entry->value, std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::forward<Args>(args)...));
    } catch (...) {
      GiveRoom(entry);
      throw;
    }
    entry->hash = hash;
    entry->prev = m_head.prev;
    entry->next = &m_head;
    m_head.prev->next = entry;
    m_head.prev = entry;
    ++m_size;
    if constexpr (kBounded) m_greatest = std::max(m_greatest, key);
    if (!m_index.empty()) m_index[FreeSlotFor(entry)] = entry;
    return {iterator(entry), true};
  }

  iterator erase(const_iterator position) {
    Entry* entry = static_cast<Entry*>(position.m_link);
    const iterator following(entry->next);
    if (!m_index.empty()) Unindex(entry);
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
    --m_size;
    std::destroy_at(&entry->value);
    GiveRoom(entry);
    return following;
  }
  size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    DestroyValues();
    m_head = {&m_head, &m_head};
    m_size = 0;
    m_index.clear();
    m_blocks.clear();
    m_room = nullptr;
    m_capacity = 0;
    if constexpr (kBounded) m_greatest = kLeast;
  }

  // The key's value, or null.
  Value* Find(const Key& key) {
    Entry* entry = Lookup(key, Hash{}(key));
    return entry ? &entry->value.second : nullptr;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // Copies, for walks during which the map changes.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(m_size);
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(m_size);
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

  bool operator==(const OrderedMap& other) const {
    return m_size == other.m_size && std::equal(begin(), end(), other.begin());
  }

  // Asks for the list of the blocks that hold the entries' room, which `Prefetch` reads: asked for a step ahead of it,
  // that walk does not wait for the list. Nothing changes.
  void PrefetchBlockList() const {
    if (!m_blocks.empty()) PrefetchBytes(m_blocks.data(), m_blocks.size() * sizeof(m_blocks.front()));
  }
  // Asks for the memory of the first `most` entries' room, ahead of a walk that would otherwise wait for each entry in
  // turn. Nothing changes.
  void Prefetch(size_t most) const {
    size_t room = 0;
    for (const auto& block : m_blocks) {
      // Each block is as large as those before it together, as TakeRoom makes them.
      const size_t count = std::max(kFirstBlock, room);
      PrefetchBytes(block.get(), count * sizeof(Entry));
      room += count;
      if (room >= most) return;
    }
  }

 private:
  static constexpr size_t kFirstBlock = 4;
  static constexpr size_t kFirstIndex = 8;
  static constexpr bool kBounded = std::is_integral_v<Key>;
  struct NoBound {};
  using Bound = std::conditional_t<kBounded, Key, NoBound>;
  static constexpr Bound kLeast = [] {
    if constexpr (kBounded) {
      return std::numeric_limits<Key>::lowest();
    } else {
      return NoBound{};
    }
  }();

  // Spreads the hash over the high bits, from which the slot is taken: plain integer and pointer hashes are the
  // values themselves, and would crowd together.
  size_t Home(size_t hash) const { return (hash * 0x9E3779B97F4A7C15ull) >> m_shift; }
  size_t FreeSlotFor(const Entry* entry) const {
    size_t slot = Home(entry->hash);
    while (m_index[slot]) slot = Next(slot);
    return slot;
  }
  size_t Next(size_t slot) const { return (slot + 1) & (m_index.size() - 1); }

  Entry* Lookup(const Key& key, size_t hash) const {
    if (m_index.empty()) {
      if constexpr (kBounded) {
        if (key > m_greatest) return nullptr;
      }
      // Without an index the map holds at most kUnindexed entries.
      for (const Link* link = m_head.prev; link != &m_head; link = link->prev) {
        auto* entry = static_cast<Entry*>(const_cast<Link*>(link));
        if (entry->hash == hash && entry->value.first == key) return entry;
      }
      return nullptr;
    }
    for (size_t slot = Home(hash);; slot = Next(slot)) {
      Entry* entry = m_index[slot];
      if (!entry || (entry->hash == hash && entry->value.first == key)) return entry;
    }
  }

  // Empties the entry's slot and moves later entries of the same run back into it, so that every lookup still
  // finds its entry before the first empty slot.
  void Unindex(const Entry* entry) {
    size_t hole = Home(entry->hash);
    while (m_index[hole] != entry) hole = Next(hole);
    const size_t mask = m_index.size() - 1;
    for (size_t slot = Next(hole); m_index[slot]; slot = Next(slot)) {
      const size_t home = Home(m_index[slot]->hash);
      if (((slot - home) & mask) >= ((slot - hole) & mask)) {
        m_index[hole] = m_index[slot];
        hole = slot;
      }
    }
    m_index[hole] = nullptr;
  }

  void GrowIndex() {
    // A map that outgrows going without an index is indexed at once with room for one more entry than it holds.
    size_t size = m_index.empty() ? kFirstIndex : m_index.size() * 2;
    while (size < (m_size + 1) * 2) size *= 2;
    m_index.assign(size, nullptr);
    m_shift = 64 - std::countr_zero(size);
    for (Link* link = m_head.next; link != &m_head; link = link->next) {
      auto* entry = static_cast<Entry*>(link);
      m_index[FreeSlotFor(entry)] = entry;
    }
  }

  Entry* TakeRoom() {
    if (!m_room) {
      const size_t count = std::max(kFirstBlock, m_capacity);
      Entry* block = m_blocks.emplace_back(std::make_unique<Entry[]>(count)).get();
      m_capacity += count;
      for (size_t i = count; i > 0; --i) GiveRoom(block + i - 1);
    }
    Entry* entry = static_cast<Entry*>(m_room);
    m_room = entry->next;
    return entry;
  }
  void GiveRoom(Entry* entry) {
    entry->next = m_room;
    m_room = entry;
  }

  void DestroyValues() {
    for (Link* link = m_head.next; link != &m_head; link = link->next)
      std::destroy_at(&static_cast<Entry*>(link)->value);
  }

  // The other map is left empty. Its first and last entries point back at its own head, which stays behind.
  void TakeFrom(OrderedMap& other) {
    if (other.m_size > 0) {
      m_head = other.m_head;
      m_head.next->prev = &m_head;
      m_head.prev->next = &m_head;
    }
    m_size = std::exchange(other.m_size, 0);
    other.m_head = {&other.m_head, &other.m_head};
    m_index = std::move(other.m_index);
    other.m_index.clear();
    m_shift = other.m_shift;
    m_blocks = std::move(other.m_blocks);
    other.m_blocks.clear();
    m_room = std::exchange(other.m_room, nullptr);
    m_capacity = std::exchange(other.m_capacity, 0);
    if constexpr (kBounded) m_greatest = std::exchange(other.m_greatest, kLeast);
  }

  Link m_head{&m_head, &m_head};
  size_t m_size = 0;
  std::vector<Entry*> m_index;
  int m_shift = 64;
  std::vector<std::unique_ptr<Entry[]>> m_blocks;
  Link* m_room = nullptr;
  size_t m_capacity = 0;
  [[no_unique_address]] Bound m_greatest = kLeast;
};

}  // namespace emberwick

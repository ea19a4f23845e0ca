// Finds compiled assets by address. What was loaded once stays loaded.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/assets/asset_index.h"
#include "engine/base/delegate.h"
#include "engine/base/task.h"

namespace emberwick::engine {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A missing, damaged or wrongly typed asset loads as null, with one error line that names its address.
class AssetCatalogue : public Object {
 public:
  // Where the build puts the content, seen from the running program.
  static std::filesystem::path DefaultFolder();

  // False when the folder holds no compiled content.
  bool Open(const std::filesystem::path& folder = DefaultFolder());
  // For the content build, which reads some assets before the folder has its index.
  void Open(const std::filesystem::path& folder, AssetIndex index);
  const std::filesystem::path& Folder() const { return m_folder; }
  const AssetIndex& Index() const { return m_index; }

  // Puts an asset that was made in memory under an address.
  template <AssetType T>
  void Add(std::string_view address, AssetPtr<T> asset) {
    m_loaded[{std::string(address), typeid(T)}] = std::move(asset);
  }

  template <AssetType T>
  bool Has(std::string_view address) const {
    return m_index.Find(T::kKind, address) || m_loaded.contains(KeyView{address, typeid(T)});
  }

  // Throws AssetError in place of logging.
  template <AssetType T>
  AssetPtr<T> Require(std::string_view address) {
    const Decoder decode = [](AssetFile& file) -> std::shared_ptr<const void> { return T::Decode(file); };
    return std::static_pointer_cast<const T>(Fetch(typeid(T), T::kKind, address, decode));
  }

  template <AssetType T>
  AssetPtr<T> Load(std::string_view address) {
    try {
      return Require<T>(address);
    } catch (const AssetError& error) {
      Report(error);
      return nullptr;
    }
  }

  // Completes in a later DeliverCompletions, never inside this call.
  template <AssetType T>
  void LoadAsync(std::string address, Delegate<void(AssetPtr<T>)> done) {
    Defer([this, address = std::move(address), done = std::move(done)] { done(Load<T>(address)); });
  }
  template <AssetType T>
  GameTask<AssetPtr<T>> LoadAsync(std::string address) {
    const TaskSource<AssetPtr<T>> source;
    Defer([this, address = std::move(address), source] { source.SetResult(Load<T>(address)); });
    return source.Task();
  }

  // Queues work among the completions, in order.
  void Defer(std::function<void()> completion) { m_completions.push_back(std::move(completion)); }
  // Also runs what the completions themselves queue, so a chain of loads drains in one call.
  void DeliverCompletions();
  bool IsIdle() const { return m_completions.empty(); }
  // Forgets pending loads and loaded assets.
  void Clear();

 private:
  using Decoder = std::shared_ptr<const void> (*)(AssetFile&);
  struct Key {
    std::string address;
    std::type_index type;
  };
  struct KeyView {
    std::string_view address;
    std::type_index type;
  };
  // In one statically linked program a type has one name, so its address stands for the type.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const auto& key) const {
      return std::hash<std::string_view>{}(key.address) ^ std::hash<const void*>{}(key.type.name());
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const auto& a, const auto& b) const {
      return a.type.name() == b.type.name() && std::string_view(a.address) == std::string_view(b.address);
    }
  };

  std::shared_ptr<const void> Fetch(std::type_index type, std::string_view kind, std::string_view address,
                                    Decoder decode);
  AssetFile ReadFile(std::string_view kind, std::string_view address);
  static void Report(const AssetError& error);

  std::filesystem::path m_folder;
  AssetIndex m_index;
  // Null while the asset is being decoded.
  std::unordered_map<Key, std::shared_ptr<const void>, KeyHash, KeyEqual> m_loaded;
  std::deque<std::function<void()>> m_completions;
};

}  // namespace emberwick::engine

// Recycles plain data records by type.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace emberwick::framework {

// A record that lives in a shared_ptr and can go back to KClassPool.
class IObjectBase : public std::enable_shared_from_this<IObjectBase> {
 public:
  virtual ~IObjectBase() = default;
  // Gives the record back.
  virtual void Release();
  // Clears it for its next use.
  virtual void ReSet() = 0;
};

// Safe to call from any thread.
class KClassPool {
 public:
  // The record stored last that nobody holds any more, or a new one.
  template <std::derived_from<IObjectBase> T>
  static std::shared_ptr<T> GetObject() {
    auto record = std::static_pointer_cast<T>(Take(typeid(T)));
    return record ? record : std::make_shared<T>();
  }
  // Resets the record and keeps it, once, under its own type. Null is ignored.
  static void Store(IObjectBase* record);
  static void Store(const std::shared_ptr<IObjectBase>& record) { Store(record.get()); }
  template <class T>
  static void Clear() {
    Clear(typeid(T));
  }

 private:
  static std::shared_ptr<IObjectBase> Take(const std::type_info& type);
  static void Clear(const std::type_info& type);
};

}  // namespace emberwick::framework

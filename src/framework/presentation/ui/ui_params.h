// What a panel is opened with. A panel copies what it needs in SetParams and never keeps the object.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/pool/class_pool.h"

namespace emberwick::framework {

// Parameters can simply live on the caller's stack; Create and Release serve those whose class is picked at run time.
class UIParams : public IObjectBase {
 public:
  template <std::derived_from<UIParams> T>
  static std::shared_ptr<T> Create() {
    return KClassPool::GetObject<T>();
  }

  void Release() override { OnRelease(); }
  void ReSet() override { OnReSet(); }
  // Takes the text arguments of a table row that opens a panel.
  virtual void SetParams(const std::vector<std::string>& args) {}

 protected:
  // A class that is to be reused hands itself to KClassPool::Store here.
  virtual void OnRelease() {}
  virtual void OnReSet() {}
};

class UIPanelParams : public UIParams {
 public:
  int32_t TabIndex = 0;
  int32_t SubTabIndex = 0;
};

}  // namespace emberwick::framework

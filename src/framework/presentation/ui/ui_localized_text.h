// Text that shows the translation of a key, and follows changes of language.
#pragma once

#include "engine/ui/text/text.h"

namespace emberwick::framework {

class UILocalizedText final : public engine::Text {
 public:
  // Leaves the text alone while the key is empty. Code that changes the key calls this itself.
  void OnLocalize();
  void Describe(engine::Fields& fields) override;

  std::string KeyString;

 protected:
  void OnCreated() override;
  void OnStarted() override { OnLocalize(); }
  void OnDestroyed() override;
};

}  // namespace emberwick::framework

// Keeps the text on its node in the current language.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace emberwick::framework {

// Without a `key`, the text that the template gave serves as the key.
class UILocalizeAgent : public engine::Component {
 public:
  void OnLocalize();

  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnCreated() override { OnLocalize(); }
  void OnDisabled() override;

 private:
  std::string m_key;
};

}  // namespace emberwick::framework

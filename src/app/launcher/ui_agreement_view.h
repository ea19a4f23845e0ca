// Asks the player to accept the user agreement. The desktop launcher does not show it.
#pragma once

#include "engine/base/delegate.h"
#include "engine/scene/node.h"

namespace emberwick::app {

class UIAgreementView : public Object {
 public:
  void Init(engine::Node* root);
  void Show();
  void Hide();
  void ShowWeb() { SetWebActive(true); }
  void HideWeb() { SetWebActive(false); }
  void Release();

  Delegate<> AgreeHandler;
  Delegate<> DisAgreeHandler;

 private:
  void SetWebActive(bool active);

  Handle<engine::Node> m_root;
};

}  // namespace emberwick::app

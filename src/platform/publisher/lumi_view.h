// The view root of the publisher SDK, through which the facade opens its screens, and the scene-singleton base that
// finds or makes one instance of a component per type.
#pragma once

#include <map>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace emberwick::platform::publisher {

// `T::kObjectName` names the object that Instance makes when the loaded scenes hold no T.
template <class T>
class USingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* registered = s_instance.Get()) return *registered;
    for (engine::Node* root : engine::World::Current().Roots()) {
      if (T* found = root->GetComponentInChildren<T>()) return *(s_instance = Handle<T>(found)).Get();
    }
    engine::Node* node = engine::Node::Create(std::string(T::kObjectName));
    return *node->AddComponent<T>();
  }
  static T* Existing() { return s_instance.Get(); }

 protected:
  // The first to be made is the instance; later ones do not replace it.
  void OnCreated() override {
    if (!s_instance) s_instance = Handle<T>(static_cast<T*>(this));
  }

 private:
  static inline Handle<T> s_instance;
};

// Without the kit's screens, as in tests, every operation records what it was asked and shows nothing.
class LumiView : public USingleton<LumiView> {
 public:
  static constexpr std::string_view kObjectName = "LumiView";

  virtual void ShowLoginView() { Note("login"); }
  virtual void ShowVerifyView() { Note("verify"); }
  virtual void ShowAntiAddictionView() { Note("anti-addiction"); }
  virtual void ShowToast(const std::string& text) {
    Note("toast");
    lastToast = text;
  }
  virtual void ShowFloatingWidget() { Note("floating"); }
  virtual void HideFloatingWidget() { Note("floating-hidden"); }
  virtual void ShowPaymentView() { Note("payment"); }
  virtual void HidePaymentView() { Note("payment-hidden"); }
  virtual void ShowPrivacy();
  // Prompts for a rating once that many seconds of real time from now; a delay of 0 or less schedules nothing.
  virtual void ShowReview(double delaySeconds);
  // Asks the store's rating service to prompt now.
  void Review();
  // The publisher's web game and its payment page are shown by a host that has a web view; here they are only noted.
  virtual void StartGame(const std::string& url) { Note("web-game"); }
  virtual void ShowPaymentPage(const std::string& url, const std::map<std::string, std::string>& headers) {
    Note("payment-page");
  }

  // Whether a screen of that size has the 16:9 shape of one of the common sizes.
  static bool IsResolution16to9(int width, int height);

  // How often each operation ran, for tests.
  std::map<std::string, int> shown;
  std::string lastToast;

 protected:
  void Note(const std::string& what) { ++shown[what]; }

 private:
  engine::Routine ReviewAt(double due);
};

}  // namespace emberwick::platform::publisher

// Operations on widgets that do nothing when their target is missing, so a template may leave an optional one out.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace emberwick::engine {
class Button;
class Camera;
class Image;
class Slider;
class Text;
}  // namespace emberwick::engine

namespace emberwick::framework {

// An argument that takes a pointer or a handle alike. What is dead counts as missing.
template <class T>
class Maybe {
 public:
  Maybe(std::nullptr_t) {}
  template <class U>
  Maybe(U* object) : m_object(IsAlive(object) ? Narrow(object) : nullptr) {}
  template <class U>
  Maybe(const Handle<U>& handle) : Maybe(handle.Get()) {}

  operator T*() const { return m_object; }
  T* operator->() const { return m_object; }

 private:
  // A component stands for its node, and a node for its component of the wanted class.
  template <class U>
  static T* Narrow(U* object) {
    if constexpr (std::derived_from<U, T>) {
      return object;
    } else if constexpr (std::same_as<T, engine::Node>) {
      return object->GetNode();
    } else {
      static_assert(std::same_as<U, engine::Node>, "this widget is of another kind");
      return object->template GetComponent<T>();
    }
  }

  T* m_object = nullptr;
};

using MaybeNode = Maybe<engine::Node>;

struct UICommonMethod {
  static engine::Node* FindGameObject(MaybeNode root, std::string_view path) {
    return root ? root->Find(path) : nullptr;
  }
  static engine::Node* FindTransform(MaybeNode root, std::string_view path) { return FindGameObject(root, path); }
  template <class C>
  static C* FindComponent(MaybeNode node) {
    if (!node) WarnOfMissingNode();
    return node ? node->GetComponent<C>() : nullptr;
  }
  template <class C>
  static C* FindComponent(MaybeNode root, std::string_view path) {
    return root ? root->Find<C>(path) : nullptr;
  }

  static void SetActive(MaybeNode node, bool isActive);
  static void Show(MaybeNode node) { SetActive(node, true); }
  static void Hide(MaybeNode node) { SetActive(node, false); }
  static void SetActivePos(MaybeNode node, Vec3 localPosition);

  // A copy beside the original.
  static engine::Node* CreateNewObj(MaybeNode original) {
    return original ? original->Clone(original->Parent()) : nullptr;
  }
  template <class T>
  static T* CreateNewComponent(MaybeNode original) {
    return original ? CreateNewObj(original)->GetOrAddComponent<T>() : nullptr;
  }

  static void SetLabel(engine::Text* label, const std::string& text, bool isWarning = true);
  static void SetLabel(engine::Node* label, const std::string& text, bool isWarning = true);
  static void SetLabel(engine::Text* label, Color color, const std::string& text);
  template <class... Args>
  static void SetLabelFormat(engine::Text* label, std::string_view pattern, const Args&... args) {
    SetLabel(label, Format(pattern, args...));
  }

  static void SetUIButton(Maybe<engine::Button> button, bool isEnable);
  static void UIButtonAddOnClick(Maybe<engine::Button> button, Delegate<> listener);
  static void UIButtonClear(Maybe<engine::Button> button);

  static void SetSlider(Maybe<engine::Slider> slider, int percent);
  static void SetSlider(Maybe<engine::Slider> slider, float value);
  // Empty for a denominator of 0.
  static void SetSlider(Maybe<engine::Slider> slider, int64_t numerator, int64_t denominator);

  // Replaces the click handler of the node's UIEventListener, which is added when missing.
  static void SetUiEventListenerClick(MaybeNode node, Delegate<void(engine::Node*)> callback);
  template <class... Args>
  static void SetUiEventListenerClick(MaybeNode root, std::string_view path, Delegate<void(engine::Node*)> callback,
                                      const Args&... args) {
    SetUiEventListenerClick(FindGameObject(root, Format(path, args...)), std::move(callback));
  }
  static void ClearUIEventListener(MaybeNode node);

  // The point on the plane z = 0, for a camera that looks along z.
  static Vec3 GetWorldPos(const engine::Camera* camera, Vec2 screenPos);
  static Vec3 GetScreenPos(const engine::Camera* camera, Vec3 worldPos);

 private:
  static void WarnOfMissingNode();
};

}  // namespace emberwick::framework

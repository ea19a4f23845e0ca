// The base of every view: a plain object bound to the root of a screen, a tab or a cell.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "framework/presentation/ui/ui_common_method.h"

namespace emberwick::engine {
class Animator;
}  // namespace emberwick::engine

namespace emberwick::framework {

class UIMetaTable;

// Finds a view's widgets through the UIMetaTable on its root.
class UIViewComponent final {
 public:
  void Init(const engine::Node* root);
  void Dispose() { m_nameTable.Reset(); }
  UIMetaTable* NameTable() const;
  engine::Node* Find(std::string_view key) const;

 private:
  Handle<UIMetaTable> m_nameTable;
};

// Fetch widgets in OnInit and keep them as handles. Every helper here takes a pointer or a handle, of a node or of a
// component, and does nothing when it is missing.
class UIViewBase : public Object {
 public:
  engine::Node* Root() const { return m_root.Get(); }
  bool IsLoaded() const { return bool(m_root); }
  bool IsShow() const { return m_root && m_root->IsActiveInHierarchy(); }
  // Asks for the memory that tells whether the root lives, ahead of a walk over many views.
  void PrefetchRoot() const { m_root.Prefetch(); }

  void Init(engine::Node* root);
  // Unbinds the view, and leaves its root standing. It can be bound again.
  void Dispose();
  void Show();
  void Hide();
  // Its list has put the view's row by, hidden and as it was, for another entry later: the view stops what it was doing
  // for the entry it showed.
  void PutBy() { OnPutBy(); }
  // These two do nothing while the view cannot be seen. Nothing calls Update but the view's owner.
  void Flush();
  void Update();

  // The widget of that key as a component, or as the node itself. An empty key means the root.
  template <class T = engine::Node>
  T* GetObject(std::string_view key = {}) const {
    return Maybe<T>(key.empty() ? Root() : m_component.Find(key));
  }

  // A view of class T bound to `root`; null when that is missing.
  template <std::derived_from<UIViewBase> T>
  static Owned<T> CreateView(MaybeNode root) {
    if (!root) return nullptr;
    Owned<T> view = MakeOwned<T>();
    view->Init(root);
    return view;
  }

  // One for each child of `parent`, in order.
  template <std::derived_from<UIViewBase> T>
  static std::vector<Owned<T>> CreateChildViews(MaybeNode parent) {
    std::vector<Owned<T>> views;
    if (!parent) return views;
    for (engine::Node* child : parent->Children()) views.push_back(CreateView<T>(child));
    return views;
  }

  // By path from the root.
  engine::Node* FindGameObject(std::string_view path) const { return FindGameObject(m_root, path); }
  template <class T>
  T* FindComponent(std::string_view path) const {
    return FindComponent<T>(m_root, path);
  }

  static engine::Node* FindGameObject(MaybeNode root, std::string_view path) {
    return UICommonMethod::FindGameObject(root, path);
  }
  static engine::Node* FindTransform(MaybeNode root, std::string_view path) { return FindGameObject(root, path); }
  template <class T>
  static T* FindComponent(MaybeNode root, std::string_view path) {
    return UICommonMethod::FindComponent<T>(root, path);
  }
  template <class T>
  static std::vector<T*> FindComponentsInChildren(MaybeNode parent) {
    if (parent) return parent->GetComponentsInChildren<T>(false);
    WarnOfMissingParent();
    return {};
  }

  static void SetParent(MaybeNode target, MaybeNode parent, Vec3 scale = kOne, Vec3 position = kZero,
                        const Quat& rotation = kNoRotation);
  static void SetActive(MaybeNode target, bool isActive) { UICommonMethod::SetActive(target, isActive); }
  static void SetText(Maybe<engine::Text> text, const std::string& content);
  static void AddUIButtonOnClick(Maybe<engine::Button> button, Delegate<> action);
  // Grey, though it still answers a tap.
  static void SetDimmed(Maybe<engine::Button> button, bool dimmed) {
    if (button) button->SetDimmed(dimmed);
  }
  static void ClearUIButtonOnClick(Maybe<engine::Button> button) { UICommonMethod::UIButtonClear(button); }
  // For what is not a button. It replaces any earlier handler.
  static void AddOnClick(MaybeNode target, Delegate<void(engine::Node*)> handler);

  static engine::SpritePtr LoadSprite(std::string_view atlasName, std::string_view spriteName);
  // Loads atlases that a screen soon to open draws, and asks for their pictures to reach the card in the frames
  // before, so that the screen opens without waiting for them. They stay on the card while the atlases are held.
  static std::vector<engine::AssetPtr<engine::SpriteAtlas>> LoadAtlasesAhead(
      std::initializer_list<std::string_view> atlasNames);
  static void LoadSpriteASync(std::string atlasName, std::string spriteName, Delegate<void(engine::SpritePtr)> handler);
  // Loads the sprite and shows it; an empty name shows nothing.
  static void SetSprite(Maybe<engine::Image> image, std::string_view atlasName, std::string_view spriteName);

 protected:
  virtual void OnInitPre() {}
  virtual void OnInit() {}
  // Also runs for a view that was never bound.
  virtual void OnDispose() {}
  virtual void OnEnable() {}
  virtual void OnHide() {}
  virtual void OnPutBy() {}
  virtual void OnShow() {}
  virtual void OnUpdate() {}
  virtual void OnFlush() {}
  // After a change of language while the view is shown, when it follows the language: it writes again the texts that
  // its code put into words. Keyed texts follow by themselves.
  virtual void OnLocalize() {}
  // Call in OnInit to have OnLocalize called.
  void FollowLanguage() { m_followsLanguage = true; }

  engine::Animator* RootAnimator() const;

  // Only the view of a whole screen plays these. Empty for silence.
  std::string OnShowSFX = "sfx_default_open";
  std::string OnHideSFX;

 private:
  friend class IUIPanel;

  virtual void PlaySound(const std::string& name) const {}
  static void WarnOfMissingParent();
  void ListenToLanguage(bool listens);
  void Relocalize() {
    if (IsShow()) OnLocalize();
  }

  Handle<engine::Node> m_root;
  UIViewComponent m_component;
  bool m_followsLanguage = false;
  bool m_listensToLanguage = false;
};

}  // namespace emberwick::framework

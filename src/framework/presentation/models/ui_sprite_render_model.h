// An animated figure made of sprites that a view shows among its widgets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites/sprite_renderer.h"
#include "framework/presentation/resources/creater_base.h"

namespace emberwick::framework {

// A sprite renderer and the sorting order that its template gave it.
struct SRPair {
  Handle<engine::SpriteRenderer> Renderer;
  std::string WidgetName;
  int SortOrder = 0;
};

// A view keeps one as a member. While no model is loaded, its operations do nothing and its lookups give null.
class UISpriteRenderModel : public Object {
 public:
  // Replaces the model, unless it has that name already and `isForce` is off. An empty name only releases it.
  void Create(const std::string& modelName, engine::Node* parent, Delegate<void(bool)> createOver = {},
              bool isForce = false);
  // Destroys the model, and ignores one that is on its way. Views call this when they hide.
  void Release();

  bool IsLoaded() const { return Model() != nullptr; }
  engine::Node* Model() const { return m_creater ? m_creater->Mesh() : nullptr; }
  engine::Node* GetAttachPoint(int pointType) const;

  // Sets one of the animator's flags.
  void SetTrigger(std::string_view name, bool isActive);
  void PlayAnimation(std::string_view animationName);
  // Lifts every sprite this far above its authored order; pass the panel's canvas order plus an offset.
  void SetOrderLayerByBase(int baseOrderLayer);

  // Local values of the model's root.
  void SetActive(bool isShow);
  void SetPosition(Vec3 position = kZero);
  void SetScale(Vec3 scale);
  void SetScale(float scale) { SetScale(Vec3(scale)); }
  void SetRotation(const Quat& rotation = kNoRotation);
  void SetRotationEuler(Vec3 eulerAngles) { SetRotation(FromEuler(eulerAngles)); }
  void SetLayer(int layer);

  template <class T>
  T* AddComponent() {
    return IsLoaded() ? Model()->AddComponent<T>() : nullptr;
  }
  template <class T>
  T* GetComponent() const {
    return IsLoaded() ? Model()->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    return IsLoaded() ? Model()->GetComponentInChildren<T>(false) : nullptr;
  }

 private:
  void LoadOver(bool complete, engine::Node* obj);

  std::unique_ptr<CharacterModelCreate> m_creater;
  Handle<engine::Node> m_parent;
  Delegate<void(bool)> m_over;
  std::string m_modelName;
  std::vector<SRPair> m_sprites;
};

// For a template whose sprites all go on one sorting order.
class UISpriteRenderAnimation : public engine::Component {
 public:
  const std::vector<SRPair>& SrPairs() const { return m_sprites; }
  void SetOrderLayer(int baseOrderLayer);

 protected:
  void OnStarted() override;

 private:
  std::vector<SRPair> m_sprites;
};

}  // namespace emberwick::framework

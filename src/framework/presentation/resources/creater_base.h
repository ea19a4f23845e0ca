// Creators load one template, hang its instance under an owner's node, and destroy it when they are released.
#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"
#include "framework/presentation/resources/resource_mgr.h"

namespace emberwick::framework {

// Success, and the instance if there is one.
using CreateCallback = Delegate<void(bool, engine::Node*)>;

class CreaterBase : public Object {
 public:
  CreaterBase(std::string resourceName, engine::Node* root, CreateCallback action) {
    SetLoadInfo(std::move(resourceName), root, std::move(action));
  }

  void SetLoadInfo(std::string resourceName, engine::Node* root, CreateCallback action);
  // Returns at once; the callback comes in a later frame, unless the creator was let go by then.
  void Load() { LoadAsync(); }
  engine::Node* Mesh() const { return m_mesh.Get(); }

  // Ignores a late result.
  void NoUsed() { m_isUsing = false; }
  // Also destroys the instance.
  void RemoveLoaderCount();
  // Also forgets what it was set up with.
  void Release();

 protected:
  virtual ResourceMgrInstance::TemplateTask LoadTemplate(std::string resourceName);
  virtual void ResourceLoadSuccess(engine::Node& instance);
  virtual void ResourceLoadError();
  // Makes the instance from what the load gave, unless the creator is no longer used.
  void Deliver(engine::AssetPtr<engine::Template> loaded);
  // Takes an instance that has entered the scene.
  void Take(engine::Node& instance);

  Handle<engine::Node> m_root;
  Handle<engine::Node> m_mesh;
  CreateCallback m_action;
  std::string m_resourceName;

 private:
  GameTask<> LoadAsync();

  bool m_isUsing = true;
};

// Attaches a character's model and nothing more.
class CharacterModelCreate : public CreaterBase {
 public:
  using CreaterBase::CreaterBase;
};

// Leaves the moment of attaching to its owner, whose create action calls Create.
class GameObjectResourceCreaterNew : public CreaterBase {
 public:
  GameObjectResourceCreaterNew(std::string resourceName, engine::Node* root, Delegate<> createAction,
                               CreateCallback action)
      : CreaterBase(std::move(resourceName), root, std::move(action)), m_createAction(std::move(createAction)) {}

  void SetLoadInfo(std::string resourceName, engine::Node* root, Delegate<> createAction, CreateCallback action);
  void Create();

 protected:
  void ResourceLoadSuccess(engine::Node& instance) override;
  // False when the instance could not be made ready.
  virtual bool Attach(engine::Node& instance);
  virtual std::string RootGoneMessage() const;

 private:
  Delegate<> m_createAction;
};

// A creator that differs from `Base` only in the loader that it asks.
template <class Base, ResourceMgrInstance::TemplateTask (ResourceMgrInstance::*kLoader)(std::string)>
class CreaterWithLoader : public Base {
 public:
  using Base::Base;

 protected:
  ResourceMgrInstance::TemplateTask LoadTemplate(std::string resourceName) override {
    return (ResourceMgrInstance::Instance().*kLoader)(std::move(resourceName));
  }
};

// An effect's creator, made by its unit in the completion that brings the template.
class GameObjectResourceParticleCreater : public GameObjectResourceCreaterNew {
 public:
  using GameObjectResourceCreaterNew::GameObjectResourceCreaterNew;

  // Makes the instance inside this call; a failure is reported as that of a task nobody awaits.
  void LoadNow();
  // The same with an instance made ahead and held inactive beneath the owner: it is activated in place of the new
  // instance's entering the scene.
  void Show(engine::Node& prepared);
};
using GameObjectUICreater = CreaterWithLoader<GameObjectResourceCreaterNew, &ResourceMgrInstance::LoadUIAsset>;

}  // namespace emberwick::framework

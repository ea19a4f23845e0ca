// The running engine: the scene, the assets, the services, and the frame that drives them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/base/signal.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/tick_lists.h"

namespace emberwick::engine {

class Template;

// Where services join a frame, in the frame's order. Component hooks and routines run between them.
enum class Phase {
  Physics,    // in each fixed step, after the components' hooks
  Network,    // after the asset completions
  Input,      // before the start hooks and updates
  Tweens,     // after the updates and routines
  Animation,  // before the late updates
  Cameras,    // after the late updates
  Layout,
  Draw,
  Sending,  // last, after the end-of-frame routines: what the frame gave connections leaves
  Count
};

// One world exists at a time. Destroying it destroys every node and service, so another can follow.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws when there is none.
  static World& Current();
  static bool Exists();

  // Runs one frame of whatever length the main clock has moved since the last.
  void RunFrame();
  // For a stepped clock: moves it and runs frames of 1/60 s.
  void StepFrames(int count = 1);
  void StepSeconds(double seconds);

  AssetCatalogue& Assets() { return m_assets; }
  ComponentRegistry& Components() { return m_components; }

  // The world's one T, an Object made on first use. Services are destroyed after the nodes, newest first.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) [[likely]]
      return *found;
    return MakeService<T>();
  }
  template <class T>
  T* FindService() const {
    return static_cast<T*>(FindService(typeid(T)));
  }
  Signal<>& On(Phase phase) { return m_phases[static_cast<size_t>(phase)]; }

  // The scene.
  std::vector<Node*> Roots() const;
  // The first active node of that name anywhere; further names after "/" lead down from it.
  Node* Find(std::string_view path) const;
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : m_roots) {
      if (includeInactive || root->IsActiveSelf()) root->CollectAll(found, includeInactive);
    }
    return found;
  }

  // Destroys everything that is not persistent and puts the template's instance in its place.
  Node* LoadScene(const Template& scene);
  // Completes among the asset completions. On failure the old scene stays.
  void LoadSceneAsync(std::string address, Delegate<void(bool)> done);
  const std::string& SceneName() const { return m_sceneName; }
  void DestroyAllNodes();

  // Asks whoever runs the frames to stop.
  void RequestQuit() { m_quitRequested = true; }
  bool IsQuitRequested() const { return m_quitRequested; }
  // Emitted once by Quit, while everything still stands.
  Signal<>& OnQuit() { return m_onQuit; }
  void Quit();

  size_t NodeCount() const;
  size_t RoutineCount() const { return m_routines.Count(); }
  std::vector<const RunningRoutine*> Routines() const { return m_routines.Running(); }

 private:
  friend class Component;
  friend class Node;

  struct Doomed {
    Handle<Node> node;
    double gameTime;
  };

  Object* FindService(std::type_index type) const;
  // Out of line, so that the many callers on busy paths do not carry the making of the service in their code.
  template <class T>
  [[gnu::noinline]] T& MakeService() {
    auto service = std::make_unique<T>();
    T& made = *service;
    m_services.emplace_back(typeid(T), std::move(service));
    return made;
  }
  void RunFixedSteps();
  void DestroyLater(Node& node, float gameSeconds);
  void DestroyDueNodes();

  AssetCatalogue m_assets;
  ComponentRegistry m_components;
  std::vector<std::pair<std::type_index, std::unique_ptr<Object>>> m_services;
  // Services found lately, by the address of their type's name: a frame that makes hundreds of objects asks often.
  mutable std::array<std::pair<const char*, Object*>, 16> m_foundServices{};
  std::array<Signal<>, static_cast<size_t>(Phase::Count)> m_phases;
  Signal<> m_onQuit;

  std::vector<std::unique_ptr<Node>> m_roots;
  std::string m_sceneName;
  TickLists m_ticks;
  RoutineScheduler m_routines;
  std::vector<Doomed> m_doomed;
  double m_fixedTimeOwed = 0;
  bool m_quitRequested = false;
};

}  // namespace emberwick::engine

// A behaviour tree as an asset, and the component that runs one for its node.
#pragma once

#include "engine/assets/asset.h"
#include "engine/behaviour/task.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

// The text of a .tree file; docs/motion.md has the language.
struct BehaviourTreeAsset {
  static constexpr std::string_view kKind = "tree";
  static AssetPtr<BehaviourTreeAsset> Decode(AssetFile& file);

  Outline source;
};

// Ticks its tree once a frame while it is enabled and playing. It never starts by itself.
class BehaviourTree final : public Component {
 public:
  // Builds the tasks for this node and wakes them. A component takes one tree, once. Throws ContentError.
  void Load(const BehaviourTreeAsset& asset, const TaskRegistry& tasks);
  bool IsLoaded() const { return static_cast<bool>(m_tasks); }

  // Variables may be set before the tree is loaded, and then outweigh its first values.
  BehaviourVariables& Variables() { return m_context.variables; }

  // Whether a tree that has finished runs again in the next frame, or stops.
  void SetRestartWhenComplete(bool restart) { m_restartWhenComplete = restart; }
  // Before the tree is loaded, this takes effect when it is.
  void Play() { m_playing = true; }
  // Ends the running tasks, so that Play starts from the root. A task may cause this; no other task runs after it.
  void Stop();
  bool IsPlaying() const { return m_playing; }

 private:
  void OnFrame() override;
  void OnDisabled() override { Halt(); }
  void Halt();

  TaskContext m_context;
  // After the context, which its tasks point into.
  TaskTree m_tasks;
  bool m_restartWhenComplete = false;
  bool m_playing = false;
  bool m_ticking = false;
};

}  // namespace emberwick::engine

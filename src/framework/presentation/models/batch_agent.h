// Merges a scene's static scenery into a few draw calls when the scene starts.
#pragma once

#include <vector>

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace emberwick::framework {

class BatchAgent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("batchRoot", m_batchRoot); }

 protected:
  void OnStarted() override {
    for (const Handle<engine::Node>& root : m_batchRoot) {
      if (root) engine::CombineStaticMeshes(*root);
    }
  }

 private:
  std::vector<Handle<engine::Node>> m_batchRoot;
};

}  // namespace emberwick::framework

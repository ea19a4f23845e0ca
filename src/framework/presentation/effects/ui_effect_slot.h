// A screen's hold on one interface effect.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace emberwick::framework {

class UIParticleEffect;

// Its owner calls Remove when it hides or is disposed of.
class UIEffectSlot {
 public:
  struct Placement {
    float scale = 1;
    // How far above the anchor's canvas the effect is sorted.
    int order = 1;
    bool scalesParticles = false;
  };

  // Hangs the effect under `anchor` once it has loaded. One that is held already is replayed; an empty name is ignored.
  void Play(const std::string& name, engine::Node* anchor, Placement placement);
  void Play(const std::string& name, engine::Node* anchor) { Play(name, anchor, {}); }
  void Remove();

 private:
  Handle<UIParticleEffect> m_effect;
};

}  // namespace emberwick::framework

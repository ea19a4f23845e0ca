/*
 * Keeps the one gate that was lent and forwards the free calls for battle and city to it.
 */
#include "game/battle_mode/scene_gate.h"

#include <stdexcept>

namespace emberwick::game {
namespace {

SceneGate* g_gate = nullptr;

SceneGate& Gate() {
  if (!g_gate) throw std::logic_error("no shell lends a way between the scenes");
  return *g_gate;
}

}  // namespace

void EnterBattle(std::shared_ptr<BattleMode> mode, int32_t sceneId) { Gate().EnterBattle(std::move(mode), sceneId); }

void EnterCity() { Gate().EnterCity(); }

// Only the pointer is kept, so the lender must pass null before it destroys the gate.
void LendSceneGate(SceneGate* gate) { g_gate = gate; }

}  // namespace emberwick::game

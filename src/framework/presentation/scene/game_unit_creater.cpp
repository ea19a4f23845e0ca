/*
 * Builds nodes whose component is looked up by class name. Init puts one registry into a service
 * of the current world, and CreateGameUnit looks names up there.
 */
#include "framework/presentation/scene/game_unit_creater.h"

#include "engine/scene/world.h"
#include "framework/core/log/klog.h"

namespace emberwick::framework {
namespace {

struct LogicModule : Object {
  const Assembly* assembly = nullptr;
};

const Assembly*& Logic() { return engine::World::Current().Service<LogicModule>().assembly; }

}  // namespace

const Assembly* AssemblyMgr::GetAssembly(std::string_view name) const {
  const auto found = m_dic.find(name);
  return found == m_dic.end() ? nullptr : found->second;
}

void GameUnitCreater::Init(const Assembly* assembly) {
  // A null leaves the slot open, so a later Init can still fill it.
  if (!Logic()) Logic() = assembly;
  if (!Logic()) KLog::Error("the game-logic module was not found");
}

const Assembly* GameUnitCreater::LogicAssembly() { return Logic(); }

engine::Component* GameUnitCreater::CreateGameUnit(std::string_view componName) {
  engine::Node* node = engine::Node::Create();
  // No registry and an unknown name both end in the error path, with the node already made.
  if (const auto factory = Logic() ? Logic()->Find(componName) : nullptr) return node->AddComponent(factory);
  node->SetName("CreateGameUnitError_" + std::string(componName));
  KLog::Error("class {0} was not found in the game-logic module", componName);
  return nullptr;
}

}  // namespace emberwick::framework

/*
 * Loads a named sprite model under a parent node and passes a view's calls on to the model's root.
 * Create starts a CharacterModelCreate, which answers through LoadOver; that prepares the model,
 * collects its sprites with their current sorting orders, and reports to the caller's delegate.
 * SetOrderLayerByBase later works from those collected orders. Release drops the name, the
 * delegate, the sprites and the creater together, so Create runs it before each new load.
 */
#include "framework/presentation/models/ui_sprite_render_model.h"

#include "framework/presentation/models/scene_actor_attach.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::framework {
namespace {

using engine::Animator;
using engine::Node;

// The orders read here become the base for later offsets, so this has to run before anything
// reorders the sprites.
std::vector<SRPair> CollectSprites(const Node& root) {
  std::vector<SRPair> sprites;
  for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    sprites.push_back({sprite, sprite->GetNode()->Name(), sprite->SortingOrder()});
  }
  return sprites;
}

}  // namespace

void UISpriteRenderModel::Create(const std::string& modelName, Node* parent, Delegate<void(bool)> createOver,
                                 bool isForce) {
  // On this early return the new createOver is neither stored nor called, and the parent stays as
  // it was.
  if (modelName == m_modelName && !isForce) return;
  // Taken before Release, which clears m_modelName.
  std::string remembered = std::move(m_modelName);
  Release();
  // An empty name only takes the model away: the name stays, so that asking for it again unforced changes nothing.
  if (modelName.empty()) {
    m_modelName = std::move(remembered);
    return;
  }
  // Delegate, name and parent are set after Release, which would wipe the first two, and before
  // Load, so LoadOver finds them even if it is called from within Load.
  m_over = std::move(createOver);
  m_modelName = modelName;
  m_parent = parent;
  m_creater =
      std::make_unique<CharacterModelCreate>(modelName, parent, CreateCallback{this, &UISpriteRenderModel::LoadOver});
  m_creater->Load();
}

// A failed load still reaches m_over, with false, and leaves the sprite list empty. When the
// parent is gone, Release clears the delegate first, so the caller hears nothing.
void UISpriteRenderModel::LoadOver(bool complete, Node* obj) {
  if (complete && !m_parent) {
    // The screen went while the model loaded, and nobody else would take it out of the scene.
    return Release();
  }
  if (complete) {
    // One unit of the model is one unit of its canvas, whatever that canvas measures in the world.
    obj->SetLocalScale(kOne);
    SetLayerRecursively(*obj, m_parent->Layer());
    m_sprites = CollectSprites(*obj);
  }
  m_over(complete);
}

void UISpriteRenderModel::Release() {
  m_over = {};
  m_modelName.clear();
  m_sprites.clear();
  // LoadOver can come here from the creater's own callback, so the creater is handed to Retire
  // instead of being reset on the spot.
  if (m_creater) m_creater->Release();
  Retire(std::move(m_creater));
}

Node* UISpriteRenderModel::GetAttachPoint(int pointType) const {
  // Also null when the loaded model's root has no SceneActorAttach.
  const auto* attach = GetComponent<SceneActorAttach>();
  return attach ? attach->GetAttachPoint(pointType) : nullptr;
}

void UISpriteRenderModel::SetTrigger(std::string_view name, bool isActive) {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool(name, isActive);
}

void UISpriteRenderModel::PlayAnimation(std::string_view animationName) {
  if (auto* animator = GetComponent<Animator>()) animator->Play(animationName);
}

void UISpriteRenderModel::SetOrderLayerByBase(int baseOrderLayer) {
  // Adds to the collected order, not the current one, so repeated calls don't pile up: a sprite
  // authored at 3 gets 103 for base 100, then 203 for base 200.
  for (const SRPair& sprite : m_sprites) {
    if (sprite.Renderer) sprite.Renderer->SetSortingOrder(baseOrderLayer + sprite.SortOrder);
  }
}

void UISpriteRenderModel::SetActive(bool isShow) {
  if (IsLoaded()) Model()->SetActive(isShow);
}

void UISpriteRenderModel::SetPosition(Vec3 position) {
  if (IsLoaded()) Model()->SetLocalPosition(position);
}

void UISpriteRenderModel::SetScale(Vec3 scale) {
  if (IsLoaded()) Model()->SetLocalScale(scale);
}

void UISpriteRenderModel::SetRotation(const Quat& rotation) {
  if (IsLoaded()) Model()->SetLocalRotation(rotation);
}

void UISpriteRenderModel::SetLayer(int layer) {
  if (IsLoaded()) Model()->SetLayer(layer);
}

// Sprites are gathered once, so SetOrderLayer has no effect before this has run and doesn't reach
// sprites added later.
void UISpriteRenderAnimation::OnStarted() { m_sprites = CollectSprites(*GetNode()); }

// The collected orders are ignored: sprites at 1 and 4 both end up at 50 for base 50.
void UISpriteRenderAnimation::SetOrderLayer(int baseOrderLayer) {
  for (const SRPair& sprite : m_sprites) {
    if (sprite.Renderer) sprite.Renderer->SetSortingOrder(baseOrderLayer);
  }
}

}  // namespace emberwick::framework

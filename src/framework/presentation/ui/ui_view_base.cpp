/*
 * Binds a view to a root node and finds its widgets there by key. Init stores the root and its
 * table, then runs the hooks; Dispose runs its hook and then lets both go. Show and Hide switch
 * the root, play the sound and start or stop listening for a change of language before their own
 * hook runs. The static helpers below work without a bound view.
 */
#include "framework/presentation/ui/ui_view_base.h"

#include "engine/animation/animator.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_meta_table.h"

namespace emberwick::framework {
namespace {

using engine::Node;
using engine::SpriteAtlas;
using engine::SpritePtr;

// A missing atlas gives null without a message here; a sprite missing from a loaded atlas is
// logged.
SpritePtr SpriteOf(const engine::AssetPtr<SpriteAtlas>& atlas, std::string_view atlasName, std::string_view name) {
  if (!atlas) return nullptr;
  SpritePtr sprite = atlas->GetSprite(name);
  if (!sprite) KLog::Error("atlas \"{0}\" has no sprite \"{1}\"", atlasName, name);
  return sprite;
}

}  // namespace

// With no root or no table on it, each key finds nothing, while an empty key still gives the root.
void UIViewComponent::Init(const Node* root) { m_nameTable = root ? root->GetComponent<UIMetaTable>() : nullptr; }

UIMetaTable* UIViewComponent::NameTable() const { return m_nameTable.Get(); }

Node* UIViewComponent::Find(std::string_view key) const { return m_nameTable ? m_nameTable->Find(key) : nullptr; }

void UIViewBase::Init(Node* root) {
  // Root and table are set before the hooks because GetObject reads them. OnInitPre goes first:
  // UIPanelView takes its canvas there, so a screen's OnInit can already set the sorting order.
  m_root = root;
  m_component.Init(root);
  OnInitPre();
  OnInit();
}

void UIViewBase::Dispose() {
  ListenToLanguage(false);
  // Runs while root and table are still held, so the hook can still reach the widgets.
  OnDispose();
  m_root.Reset();
  m_component.Dispose();
}

void UIViewBase::Show() {
  SetActive(m_root, true);
  PlaySound(OnShowSFX);
  // Passes the flag and not plain true: a view that never called FollowLanguage in OnInit is not
  // registered.
  ListenToLanguage(m_followsLanguage);
  OnShow();
}

void UIViewBase::Hide() {
  SetActive(m_root, false);
  PlaySound(OnHideSFX);
  ListenToLanguage(false);
  OnHide();
}

void UIViewBase::ListenToLanguage(bool listens) {
  // Showing a view twice must not add its delegate twice, or OnLocalize would run twice for one
  // change.
  if (listens == m_listensToLanguage) return;
  auto* texts = listens ? &LocalizationManager::Instance() : LocalizationManager::Existing();
  if (!texts) return;
  m_listensToLanguage = listens;
  // Built from the same object and method both times, so that Remove can match what Add put in.
  const Delegate<> relocalize{this, &UIViewBase::Relocalize};
  if (listens) {
    texts->LoadLanguageComplate.Add(relocalize);
  } else {
    texts->LoadLanguageComplate.Remove(relocalize);
  }
}

void UIViewBase::Flush() {
  if (IsShow()) OnFlush();
}

void UIViewBase::Update() {
  if (IsShow()) OnUpdate();
}

engine::Animator* UIViewBase::RootAnimator() const { return GetObject<engine::Animator>(); }

void UIViewBase::WarnOfMissingParent() { KLog::Warning("FindComponent >> Target Object Is Null!!"); }

void UIViewBase::SetParent(MaybeNode target, MaybeNode parent, Vec3 scale, Vec3 position, const Quat& rotation) {
  if (!target) return;
  // The parent comes first, as the values set after it are local to that parent.
  target->SetParent(parent);
  target->SetLocalPosition(position);
  target->SetLocalScale(scale);
  target->SetLocalRotation(rotation);
}

void UIViewBase::SetText(Maybe<engine::Text> text, const std::string& content) {
  if (text) text->SetText(content);
}

void UIViewBase::AddUIButtonOnClick(Maybe<engine::Button> button, Delegate<> action) {
  UICommonMethod::UIButtonAddOnClick(button, std::move(action));
}

void UIViewBase::AddOnClick(MaybeNode target, Delegate<void(Node*)> handler) {
  UICommonMethod::SetUiEventListenerClick(target, std::move(handler));
}

SpritePtr UIViewBase::LoadSprite(std::string_view atlasName, std::string_view spriteName) {
  return SpriteOf(ResourceMgr::Instance().LoadAssetSync<SpriteAtlas>(atlasName), atlasName, spriteName);
}

std::vector<engine::AssetPtr<SpriteAtlas>> UIViewBase::LoadAtlasesAhead(
    std::initializer_list<std::string_view> atlasNames) {
  std::vector<engine::AssetPtr<SpriteAtlas>> atlases;
  for (const std::string_view name : atlasNames) {
    auto atlas = ResourceMgr::Instance().LoadAssetSync<SpriteAtlas>(name);
    // A missing atlas is skipped, so the result can be shorter than the list of names; do not
    // match the two by index.
    if (!atlas) continue;
    for (const engine::TexturePtr& page : atlas->Pages()) engine::Texture::UploadSoon(page);
    atlases.push_back(std::move(atlas));
  }
  return atlases;
}

void UIViewBase::LoadSpriteASync(std::string atlasName, std::string spriteName, Delegate<void(SpritePtr)> handler) {
  // Captures copies, since the atlas may arrive after this call has returned. The handler is
  // called with null when the atlas or the sprite is missing.
  const auto deliver = [=](engine::AssetPtr<SpriteAtlas> atlas) { handler(SpriteOf(atlas, atlasName, spriteName)); };
  ResourceMgr::Instance().LoadAsset<SpriteAtlas>(atlasName,
                                                 Delegate<void(engine::AssetPtr<SpriteAtlas>)>::Unowned(deliver));
}

void UIViewBase::SetSprite(Maybe<engine::Image> image, std::string_view atlasName, std::string_view spriteName) {
  // An empty name clears the image without loading the atlas. A sprite that is not found clears it
  // as well, and without an image nothing is loaded.
  if (image) image->SetSprite(spriteName.empty() ? nullptr : LoadSprite(atlasName, spriteName));
}

}  // namespace emberwick::framework

/*
 * Draws a branch of interface nodes and finds the topmost one under the pointer, both by recursion
 * over the children. Drawing goes from parent to child and first to last; hit testing runs the
 * other way, so what was drawn last answers first. Both leave out inactive children and those with
 * an enabled canvas of their own. Draw and HitTest need a root canvas, whose camera settles the
 * scale, and first take in what the nodes above this canvas impose.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/ui_system.h"

namespace emberwick::engine {
namespace {

// What the two walks need to know of a node.
struct Branch {
  // Without a RectTransform the elements stay empty, so Any and CatchesPointer give false.
  // Contains reads `rect` unchecked and must only be called after one of them has given true.
  explicit Branch(const Node& node) : node(node), rect(node.GetComponent<RectTransform>()) {
    if (rect) elements = rect->Elements();
  }

  bool Any(bool (CanvasElement::*test)() const) const {
    return std::any_of(elements.begin(), elements.end(), std::mem_fn(test));
  }
  bool Contains(Vec2 screen) const { return rect->LocalRect().Contains(rect->ScreenToLocal(screen)); }
  bool CatchesPointer() const {
    bool catches = false;
    for (const CanvasElement* element : elements) {
      const std::optional<bool> answer = element->CatchesPointer();
      // An empty answer does not equal false and is passed over. Beyond this line a value can only
      // be a yes: empty and yes catch, yes and no do not, and empty alone does not.
      if (answer == false) return false;
      catches |= answer.has_value();
    }
    return catches;
  }

  const Node& node;
  const RectTransform* rect;
  std::span<CanvasElement* const> elements;
};

bool BelongsToParentCanvas(const Node& child) {
  if (!child.IsActiveSelf()) return false;
  const auto* own = child.GetComponent<Canvas>();
  // A disabled canvas does not split the branch: its nodes fall back to the canvas above.
  return !own || !own->IsEnabled();
}

void InheritStyle(const Node* node, DrawStyle& style) {
  if (!node) return;
  // The outermost node goes first, the order in which DrawBranch restyles on its way down. Two
  // groups at alpha 0.5 above the canvas leave a quarter.
  InheritStyle(node->Parent(), style);
  for (const CanvasElement* element : Branch(*node).elements) element->Restyle(style);
}

// `style` is a copy, so changes reach the children but not the siblings.
void DrawBranch(const Branch& branch, Batch2D& batch, DrawStyle style) {
  for (const CanvasElement* element : branch.elements) element->Restyle(style);
  // Drops the children too, and leaves before a clip is pushed, so pushes and pops stay paired.
  if (style.tint.a <= 0) return;

  if (!branch.elements.empty()) {
    const Mat4& toWorld = branch.node.LocalToWorld();
    batch.SetTransform(style.warp ? *style.warp * toWorld : toWorld);
  }
  for (CanvasElement* element : branch.elements) element->Draw(batch, style);

  const bool clips = branch.Any(&CanvasElement::ClipsChildren);
  // Pushed after the node's own elements have drawn, so only the children are cut.
  if (clips) batch.PushClip(branch.rect->LocalRect().min, branch.rect->LocalRect().max);
  for (int i = 0; i < branch.node.ChildCount(); ++i) {
    const Node& child = *branch.node.Child(i);
    if (BelongsToParentCanvas(child)) DrawBranch(Branch(child), batch, style);
  }
  if (clips) batch.PopClip();
}

// What the drawing that follows will ask of the glyph cache, so that it can make new glyphs several at once.
void WantGlyphsOf(const Branch& branch, float pixelScale, std::vector<GlyphShape>& wanted) {
  for (const CanvasElement* element : branch.elements) element->WantGlyphs(pixelScale, wanted);
  for (int i = 0; i < branch.node.ChildCount(); ++i) {
    const Node& child = *branch.node.Child(i);
    if (BelongsToParentCanvas(child)) WantGlyphsOf(Branch(child), pixelScale, wanted);
  }
}

Node* HitBranch(const Branch& branch, Vec2 screen) {
  if (branch.Any(&CanvasElement::HidesFromPointer)) return nullptr;
  // Only a clipping node limits its children to its rectangle; elsewhere a child that sticks out
  // can still be hit.
  if (branch.Any(&CanvasElement::ClipsChildren) && !branch.Contains(screen)) return nullptr;
  for (int i = branch.node.ChildCount() - 1; i >= 0; --i) {
    const Node& child = *branch.node.Child(i);
    if (!BelongsToParentCanvas(child)) continue;
    if (Node* hit = HitBranch(Branch(child), screen)) return hit;
  }
  // Asked last, because the node lies beneath its children.
  return branch.CatchesPointer() && branch.Contains(screen) ? branch.rect->GetNode() : nullptr;
}

}  // namespace

Canvas* Canvas::RootOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (auto* canvas = above->GetComponent<Canvas>(); canvas && canvas->m_camera) return canvas;
  }
  return nullptr;
}

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("camera", m_camera);
  fields.Add("design", m_designSize);
  fields.Add("distance", m_planeDistance);
}

void Canvas::OnCreated() {
  m_rect = GetNode()->GetOrAddComponent<RectTransform>();
  // The rectangle must be in place before FitToCamera, which writes to it.
  JoinRootLayer();
  FitToCamera();
}

void Canvas::OnEnabled() {
  Renderer::OnEnabled();
  UISystem::Instance().Add(*this);
}

void Canvas::OnDisabled() {
  UISystem::Instance().Remove(*this);
  Renderer::OnDisabled();
}

// Cameras pick renderers by layer, and a branch must not vanish because it was given a canvas.
void Canvas::JoinRootLayer() {
  // A root finds itself here and keeps its layer.
  if (const Canvas* root = RootOf(*GetNode())) GetNode()->SetLayer(root->GetNode()->Layer());
}

void Canvas::SetUICamera(Camera* camera) {
  m_camera = camera;
  FitToCamera();
}

float Canvas::ScaleFactor() const {
  if (!m_camera) return 1;
  const Vec2 ratio = m_camera->PixelSize() / m_designSize;
  // The smaller ratio lets the whole design fit: 2160 by 4800 pixels over 1080 by 1920 gives 2 and
  // 2.5, so 2, and FitToCamera makes the canvas 1080 by 2400 units.
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToCamera() {
  const float scaleFactor = ScaleFactor();
  // A view without pixels would otherwise lead to a division by zero below.
  if (!m_camera || scaleFactor <= 0) return;
  const Vec2 size = m_camera->PixelSize() / scaleFactor;
  if (m_rect->AnchorMin() != m_rect->AnchorMax()) m_rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  if (m_rect->SizeDelta() != size) m_rect->SetSizeDelta(size);

  // Written only when they differ: each write makes every matrix beneath stale.
  Node& node = *GetNode();
  const Node& eye = *m_camera->GetNode();
  // World units to the canvas unit: an orthographic size of 6 and a height of 2400 give 12 / 2400
  // = 0.005.
  const Vec3 scale(2 * m_camera->OrthographicSize() / size.y);
  const Vec3 position = eye.Position() + eye.Forward() * m_planeDistance;
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Position() != position) node.SetPosition(position);
}

Node* Canvas::HitTest(Vec2 screen) const {
  if (!RootOf(*GetNode())) return nullptr;
  // HitBranch sees only this canvas and what is beneath it, so groups further up are asked here.
  for (const Node* above = GetNode()->Parent(); above; above = above->Parent()) {
    if (Branch(*above).Any(&CanvasElement::HidesFromPointer)) return nullptr;
  }
  return HitBranch(Branch(*GetNode()), screen);
}

void Canvas::Draw(Batch2D& batch, const Camera& camera) {
  const Canvas* root = RootOf(*GetNode());
  // A canvas beneath a root has no camera of its own and is drawn for the root's alone.
  if (!root || root->UICamera() != &camera) return;
  DrawStyle style{.pixelScale = root->ScaleFactor()};
  InheritStyle(GetNode()->Parent(), style);
  const Branch branch(*GetNode());
  std::vector<GlyphShape> wanted;
  // Uses the scale that DrawBranch will draw with, so that the glyphs prepared are the ones asked
  // for.
  WantGlyphsOf(branch, style.pixelScale, wanted);
  if (!wanted.empty()) UISystem::Instance().Glyphs().Prepare(wanted);
  DrawBranch(branch, batch, style);
}

}  // namespace emberwick::engine

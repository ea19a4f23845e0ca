/*
 * Turns each line of an outline into a posed mesh and a view, and returns a source that paints
 * them only when its function is called. Lookups and checks happen while reading, so a wrong line
 * fails before any painting starts. Models come from the current world's assets, which are first
 * opened on the build's output.
 */
#include "content/art/portraits.h"

#include "engine/animation/animator.h"
#include "engine/render/meshes/portrait.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::content {
namespace {

constexpr int kLargestSide = 1024;

// Filled and unpacked by position, so the field order must match the braces in ReadSitting and the
// binding in ReadPortraits.
struct Sitting {
  std::string name;
  engine::MeshPtr mesh;
  std::vector<engine::PartPose> poses;
  engine::PortraitView view;
};

// Copies raw memory, so T must be a flat value type: a pointer inside it would add an address, not
// the contents.
template <class T>
void AppendBytes(std::string& text, const std::vector<T>& values) {
  text.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

engine::PortraitView ReadView(const Outline& line) {
  engine::PortraitView view;
  const Vec2 size = line.Get("size", Vec2(view.width, view.height));
  // Checked before the sides become whole numbers: 1024,1 passes, while 0.5,300 fails on its
  // smaller side.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) line.Fail("size must be from 1 to 1024");
  view.width = ToInt(size.x);
  view.height = ToInt(size.y);
  view.centre = line.Get("centre", view.centre);
  view.span = line.Get("span", view.span);
  view.yaw = line.Get("yaw", view.yaw);
  view.pitch = line.Get("pitch", view.pitch);
  view.outline = line.Get("outline", view.outline);
  return view;
}

Sitting ReadSitting(const Outline& line) {
  // The keys of ReadView are listed too, so a key added there must also be added here.
  line.AllowOnly({"model", "clip", "at", "size", "centre", "span", "yaw", "pitch", "outline"});
  const auto model = engine::World::Current().Assets().Require<engine::Template>(line.Get<std::string>("model"));
  const auto* renderer = model->Root().GetComponentInChildren<engine::MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) line.Fail(model->Name() + " has no shapes");
  Sitting sitting{std::string(line.Word(0)), renderer->GetMesh(), {}, ReadView(line)};
  // One pose for each part, made before the clip fills them; without a clip they keep their
  // default values.
  sitting.poses.resize(sitting.mesh->parts.size());

  if (const std::string* name = line.Find("clip")) {
    const auto* animator = renderer->GetNode()->GetComponent<engine::Animator>();
    // A missing animator, rig or clip ends in the same failure. The animator must sit on the
    // renderer's own node.
    const int clip = animator && animator->GetRig() ? animator->GetRig()->FindClip(*name) : -1;
    if (clip < 0) line.Fail(model->Name() + " has no clip \"" + *name + "\"");
    animator->GetRig()->clips[clip].Pose(*sitting.mesh, line.Get("at", 0.f), sitting.poses);
  }
  return sitting;
}

}  // namespace

PictureSource ReadPortraits(const ContentBuild& build, const Source& source) {
  engine::World::Current().Assets().Open(build.OutputFolder(), build.Index());
  const Outline file = Outline::Parse(source.text);
  std::vector<Sitting> sittings;
  std::string inputs = source.text;
  for (const Outline& line : file.children) {
    const Sitting& sitting = sittings.emplace_back(ReadSitting(line));
    // With these bytes a changed model or clip changes the inputs even when the file's text does
    // not.
    AppendBytes(inputs, sitting.mesh->vertices);
    AppendBytes(inputs, sitting.poses);
  }
  // The list is captured by copy, so the function can run after this one has returned.
  return {source.path, inputs, [sittings] {
            std::vector<Picture> pictures;
            for (const auto& [name, mesh, poses, view] : sittings) {
              pictures.push_back({name, engine::PaintPortrait(*mesh, poses, view)});
            }
            return pictures;
          }};
}

}  // namespace emberwick::content

/*
 * Turns an outline block into one mesh, appending what each line describes. Builder picks a reader
 * by a line's first word and hands it a Frame, which carries the transform and part of the
 * enclosing groups and parts down to the lines inside. The free functions read and check values
 * for those readers, and call line.Fail on bad input. Readers share one mesh, one set of named
 * colours and one Landscape with its random sequence, so the order of lines matters: a colour must
 * be named before it is used, and scattered props can keep clear only of what was reserved before
 * them.
 */
#include "engine/render/shapes/mesh_builder.h"

#include <algorithm>
#include <map>

#include "engine/render/color_bytes.h"
#include "engine/render/shapes/finish.h"
#include "engine/render/shapes/landscape.h"

namespace emberwick::engine {
namespace {

constexpr float kSmoothCrease = 62;
// The message in SetDetail spells this limit out, so the two must change together.
constexpr int kMostDetail = 3;
constexpr float kWidestRowProp = 1;  // A radius: things may grow between lamps that stand far apart.

const Mat4 kMirror(glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1));

// Where the lines being read end up.
struct Frame {
  // Takes the coordinates on a line to those of the whole mesh.
  Mat4 transform{1};
  uint32_t part = 0;
};

void AllowPlacementAnd(const Outline& line, std::vector<std::string_view> keys) {
  keys.insert(keys.end(), {"at", "turn", "size", "from", "to", "ring"});
  line.AllowOnly(keys);
}

// With from= and to=, the y axis runs from one to the other.
Mat4 Placement(const Outline& line) {
  Vec3 size = line.Get("size", kOne);
  if (size.x * size.y * size.z == 0) line.Fail("a size cannot be 0");
  const Quat turn = FromEuler(line.Get("turn", kZero));
  if (!line.Find("from")) return ComposeMatrix(line.Get("at", kZero), turn, size);
  const Vec3 from = line.Get<Vec3>("from"), to = line.Get<Vec3>("to");
  size.y = Distance(from, to);
  if (size.y == 0) line.Fail("from and to are the same point");
  // `at` plays no part here. `turn` applies before the tilt towards `to`, so a turn about y rolls
  // the shape around its own length. From (0, 0, 0) to (0, 3, 4) gives a height of 5 and a centre
  // at (0, 1.5, 2).
  return ComposeMatrix((from + to) / 2.f, Quat(kUp, (to - from) / size.y) * turn, size);
}

// One frame for each copy that `mirror` and `ring=` ask for.
std::vector<Frame> Copies(const Outline& line, const Frame& outer) {
  const int ring = line.Get("ring", 1);
  std::vector<Frame> copies;
  for (int i = 0; i < ring; ++i) {
    // With ring=4 the spins are 0, 90, 180 and 270 degrees. Callers multiply their placement on
    // the right, so `at` swings around the outer origin too. A ring of 0 gives no copies.
    const Mat4 spin = glm::mat4_cast(FromYaw(360.f * i / ring));
    copies.push_back({outer.transform * spin, outer.part});
    // The reflection follows the spin and crosses the outer x = 0 plane, so ring=3 with `mirror`
    // gives six frames.
    if (line.HasWord("mirror")) copies.push_back({outer.transform * kMirror * spin, outer.part});
  }
  return copies;
}

float Positive(const Outline& line, std::string_view key, float fallback) {
  const float value = line.Get(key, fallback);
  if (value <= 0) line.Fail(std::string(key) + " must be more than 0");
  return value;
}

Rect Area(Vec4 corners) { return {{corners.x, corners.y}, {corners.z, corners.w}}; }

std::vector<Vec2> Route(const Outline& line) {
  auto points = line.Get<std::vector<Vec2>>("points");
  if (points.size() < 2) line.Fail("too few points");
  return points;
}

// Reads the colours straight from the line, without looking up the names that NameColors stores.
std::vector<Color> Palette(const Outline& line) {
  auto colors = line.Get<std::vector<Color>>("colors");
  if (colors.empty()) line.Fail("name a colour");
  return colors;
}

class Builder {
 public:
  explicit Builder(const MeshFinder& findMesh) : m_findMesh(findMesh) {}

  // Works once for each Builder, since the finished mesh is moved out of it.
  Mesh Build(const Outline& block) {
    // Read ahead, so that a template can refine the lines that it inherits.
    for (const Outline& line : block.children) {
      if (line.Word(0) == "detail") SetDetail(line, {});
    }
    ReadChildren(block, {});
    m_mesh.Finish();
    return std::move(m_mesh);
  }

 private:
  void ReadChildren(const Outline& block, const Frame& frame) {
    using Reader = void (Builder::*)(const Outline&, const Frame&);
    static const std::map<std::string_view, Reader> kReaders{
        {"colors", &Builder::NameColors}, {"part", &Builder::AddPart},     {"group", &Builder::AddGroup},
        {"use", &Builder::AddUsed},       {"shadow", &Builder::AddShadow}, {"lamp", &Builder::AddLamp},
        {"ground", &Builder::AddGround},  {"path", &Builder::AddPath},     {"patch", &Builder::AddPatch},
        {"scatter", &Builder::Scatter},   {"row", &Builder::AddRow},       {"clearing", &Builder::AddClearing},
        {"paving", &Builder::AddPaving},  {"detail", &Builder::SetDetail}};
    for (const Outline& line : block.children) {
      const std::string_view kind = line.Word(0);
      if (!line.children.empty() && kind != "part" && kind != "group") line.Fail("only a part or a group holds lines");
      // A word that is not in the table goes to AddPrimitive, which fails if it names no shape
      // either.
      const auto reader = kReaders.find(kind);
      (this->*(reader == kReaders.end() ? &Builder::AddPrimitive : reader->second))(line, frame);
    }
  }

  void SetDetail(const Outline& line, const Frame&) {
    line.AllowOnly({});
    // MakePrimitive multiplies side counts by this: a cylinder without `sides` has 8 at detail 1
    // and 24 at detail 3, unless it is `flat`.
    m_detail = line.WordAs<int>(1);
    if (m_detail < 1 || m_detail > kMostDetail) line.Fail("detail must be from 1 to 3");
  }

  void NameColors(const Outline& line, const Frame&) {
    for (const Outline::Token& token : line.tokens) {
      // The leading word has no key. Colours are stored one by one, so a later one may refer to an
      // earlier one by name.
      if (!token.key.empty()) m_colors[token.key] = ColorOf(line, token.key, {});
    }
  }

  Color ColorOf(const Outline& line, std::string_view key, Color fallback) const {
    const std::string* text = line.Find(key);
    const auto named = text ? m_colors.find(*text) : m_colors.end();
    return named != m_colors.end() ? named->second : line.Get(key, fallback);
  }

  void AddPart(const Outline& line, const Frame& outer) {
    line.AllowOnly({"pivot", "mirror"});
    if (line.Word(1).empty()) line.Fail("a part needs a name");
    // A name that exists already gains more geometry but keeps its first parent and pivot. The
    // pivot is only recorded, in mesh coordinates; it does not move the lines inside the part.
    const auto read = [&](const std::string& name, Frame frame) {
      if (m_mesh.FindPart(name) < 0) {
        m_mesh.parts.push_back(
            {name, static_cast<int>(outer.part), frame.transform * Vec4(line.Get("pivot", kZero), 1)});
      }
      frame.part = m_mesh.FindPart(name);
      ReadChildren(line, frame);
    };
    read(std::string(line.Word(1)), outer);
    // Reads the same lines again into a second part with the same parent, reflected in x: at the
    // top level a pivot of (0.3, 1, 0) becomes (-0.3, 1, 0). The frame needs no part, because
    // `read` sets it.
    if (const std::string* twin = line.Find("mirror")) read(*twin, {outer.transform * kMirror});
  }

  void AddGroup(const Outline& line, const Frame& outer) {
    AllowPlacementAnd(line, {});
    for (Frame frame : Copies(line, outer)) {
      frame.transform *= Placement(line);
      // The lines are read afresh for each copy, so random roughness differs between copies of a
      // group. Copies that a primitive asks for itself share one piece.
      ReadChildren(line, frame);
    }
  }

  void AddPrimitive(const Outline& line, const Frame& frame) {
    std::optional<Surface> surface = MakePrimitive(line, m_detail);
    if (!surface) line.Fail("unknown shape \"" + std::string(line.Word(0)) + "\"");
    AllowPlacementAnd(line,
                      {"color", "top", "glow", "taper", "rough", "sides", "bevel", "tube", "arc", "points", "depth"});
    for (size_t i = 1; !line.Word(i).empty(); ++i) {
      if (line.Word(i) != "flat" && line.Word(i) != "mirror") line.Fail("unknown word " + std::string(line.Word(i)));
    }
    const Vec2 taper = line.Get("taper", Vec2(1));
    const float rough = line.Get("rough", 0.f);
    for (Vec3& point : surface->points) {
      // Heights from -0.5 to 0.5 become 0 to 1, so the base keeps its width and the top gets the
      // full taper. A taper of 0.5 leaves 0.75 of the width halfway up.
      const Vec2 width = Lerp(Vec2(1), taper, point.y + 0.5f);
      point *= Vec3(width.x, 1, width.y);
      // Faces share these points, so moving one opens no crack between them. The shift comes
      // before the placement and is therefore scaled by `size`. Smooth shapes draw nothing from
      // the random sequence.
      if (rough > 0) point += m_landscape.Chance().InsideUnitSphere() * rough;
    }
    const Color color = ColorOf(line, "color", {});
    const bool flat = line.HasWord("flat") || line.Word(0) == "blade";
    Place(ApplyFinish(*surface, {color, ColorOf(line, "top", color), line.Get("glow", 0.f), flat ? 0 : kSmoothCrease}),
          line, frame, {});
  }

  void Place(const Mesh& piece, const Outline& line, const Frame& outer, Color tint) {
    for (const Frame& frame : Copies(line, outer)) {
      m_mesh.Append(piece, frame.transform * Placement(line), frame.part, tint);
    }
  }

  std::vector<MeshPtr> NamedMeshes(const Outline& line) const {
    std::vector<MeshPtr> meshes;
    for (size_t i = 1; !line.Word(i).empty(); ++i) {
      const std::string name(line.Word(i));
      // This word is a flag for Copies, so a mesh of that name cannot be placed.
      if (name == "mirror") continue;
      if (!meshes.emplace_back(m_findMesh(name))) line.Fail("there is no mesh \"" + name + "\"");
    }
    if (meshes.empty()) line.Fail("name a mesh");
    return meshes;
  }

  void AddUsed(const Outline& line, const Frame& outer) {
    AllowPlacementAnd(line, {"tint"});
    const MeshPtr used = NamedMeshes(line).front();
    Place(*used, line, outer, ColorOf(line, "tint", {}));
    for (const Frame& frame : Copies(line, outer)) {
      // Half the diagonal of the bounds, around the mesh's origin rather than the middle of its
      // bounds. It is reserved for each copy, so that later scattering avoids them all.
      const float radius = glm::length(Flat(used->bounds.max - used->bounds.min)) / 2;
      const BlobShadow footprint = BlobShadow{kZero, radius}.Moved(frame.transform * Placement(line));
      m_landscape.Reserve({footprint.centre.x, footprint.centre.z}, footprint.radius);
    }
  }

  void AddShadow(const Outline& line, const Frame& frame) {
    line.AllowOnly({"at"});
    m_mesh.shadows.push_back(BlobShadow{line.Get("at", kZero), line.WordAs<float>(1)}.Moved(frame.transform));
  }

  void AddLamp(const Outline& line, const Frame& frame) {
    line.AllowOnly({"at", "color", "strength", "range", "halo"});
    const Vec3 color = Rgb(ColorOf(line, "color", Color::Rgb(0xFF9A3C))) * line.Get("strength", 1.25f);
    // The frame moves the lamp but does not scale its range or halo.
    m_mesh.lamps.push_back(
        {frame.transform * Vec4(line.Get("at", kZero), 1), Positive(line, "range", 7), color, line.Get("halo", 1.2f)});
  }

  void AddGround(const Outline& line, const Frame& frame) {
    line.AllowOnly({"area", "cell", "colors", "drift"});
    const Rect area = Area(line.Get<Vec4>("area"));
    m_mesh.Append(m_landscape.Ground(area, Positive(line, "cell", 1.5f), Palette(line), Positive(line, "drift", 7)),
                  frame.transform, frame.part);
  }

  void AddPath(const Outline& line, const Frame& frame) {
    line.AllowOnly({"points", "width", "color", "edge"});
    // Without `edge`, the border takes this colour too.
    const Color color = ColorOf(line, "color", {});
    m_mesh.Append(m_landscape.Path(Route(line), Positive(line, "width", 2.5f), color, ColorOf(line, "edge", color)),
                  frame.transform, frame.part);
  }

  void AddPatch(const Outline& line, const Frame& frame) {
    line.AllowOnly({"at", "size", "rough", "color", "edge"});
    const Color color = ColorOf(line, "color", {});
    const Vec2 size = line.Get<Vec2>("size");
    if (size.x <= 0 || size.y <= 0) line.Fail("size must be more than 0");
    m_mesh.Append(
        m_landscape.Patch(line.Get("at", Vec2(0)), size, line.Get("rough", 0.2f), color, ColorOf(line, "edge", color)),
        frame.transform, frame.part);
  }

  void AddPaving(const Outline& line, const Frame& frame) {
    line.AllowOnly({"at", "radius", "stone", "colors", "worn"});
    m_mesh.Append(m_landscape.Paving(line.Get("at", Vec2(0)), Positive(line, "radius", 3),
                                     Positive(line, "stone", 0.8f), Palette(line), line.Get("worn", 0.f)),
                  frame.transform, frame.part);
  }

  void AddClearing(const Outline& line, const Frame&) {
    line.AllowOnly({"at"});
    m_landscape.Reserve(line.Get("at", Vec2(0)), line.WordAs<float>(1));
  }

  // One of the meshes, at a size within the line's `size` and a little lighter or darker than the next.
  void AddProp(const std::vector<MeshPtr>& meshes, const Outline& line, const Frame& frame, Vec2 place, float yaw) {
    Random& chance = m_landscape.Chance();
    const Vec2 sizes = line.Get("size", Vec2(1));
    if (sizes.x <= 0 || sizes.y <= 0) line.Fail("size must be more than 0");
    // `size` is a range here, not two axes: one draw scales all three alike. Size, shade and mesh
    // are drawn in this order, and changing it would change what existing text builds.
    const Vec3 size(chance.Range(sizes.x, sizes.y));
    const float shade = chance.Range(0.88f, 1.08f);
    m_mesh.Append(*meshes[chance.Index(meshes.size())],
                  frame.transform * ComposeMatrix({place.x, 0, place.y}, FromYaw(yaw), size), frame.part,
                  ColorOf(line, "tint", {}) * Color{shade, shade, shade});
  }

  void Scatter(const Outline& line, const Frame& frame) {
    line.AllowOnly({"count", "area", "outside", "gap", "size", "tint"});
    const std::vector<MeshPtr> meshes = NamedMeshes(line);
    // Half the gap is the radius of each circle, so a gap of 1 reserves circles of 0.5. All places
    // are chosen before the first prop is drawn, and there may be fewer than `count`.
    for (const Vec2 place : m_landscape.Scatter(line.Get<uint16_t>("count"), Area(line.Get<Vec4>("area")),
                                                Area(line.Get("outside", Vec4(0))), line.Get("gap", 1.f) / 2)) {
      AddProp(meshes, line, frame, place, m_landscape.Chance().Range(0.f, 360.f));
    }
  }

  void AddRow(const Outline& line, const Frame& frame) {
    line.AllowOnly({"points", "step", "jitter", "size", "tint"});
    const std::vector<MeshPtr> meshes = NamedMeshes(line);
    const std::vector<Vec2> points = Route(line);
    const float step = Positive(line, "step", 2), jitter = line.Get("jitter", 0.f);
    for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
      const Vec2 along = points[leg + 1] - points[leg];
      // Rounds to whole props and spreads them evenly, half an interval from each end, so that
      // legs do not double up at a corner. A leg of 10 with a step of 3 gets 3, at about 1.67, 5
      // and 8.33. A short leg still gets one.
      const int count = std::max(RoundToInt(glm::length(along) / step), 1);
      for (int i = 0; i < count; ++i) {
        // Drawn even without jitter, so turning jitter on leaves the later draws as they were.
        const Vec2 stray = m_landscape.Chance().InsideUnitCircle();
        const Vec2 place = points[leg] + along * ((i + 0.5f) / count) + stray * jitter;
        // Faces along the leg: 0 degrees towards +z, 90 towards +x. Any jitter also turns the prop
        // by up to half a circle either way.
        AddProp(meshes, line, frame, place,
                std::atan2(along.x, along.y) * kRadToDeg + (jitter > 0 ? stray.x * 180 : 0));
        // Row props are placed without checking for free ground; the circle only holds off later
        // scattering.
        m_landscape.Reserve(place, std::min(step / 2, kWidestRowProp));
      }
    }
  }

  // Only a reference, so the caller's finder must outlive the builder.
  const MeshFinder& m_findMesh;
  Mesh m_mesh;
  int m_detail = 1;
  // Shared by the whole block, so that layers, reserved circles and random draws carry on from
  // line to line.
  Landscape m_landscape;
  std::map<std::string, Color> m_colors;
};

}  // namespace

Mesh BuildMesh(const Outline& block, const MeshFinder& findMesh) { return Builder(findMesh).Build(block); }

}  // namespace emberwick::engine

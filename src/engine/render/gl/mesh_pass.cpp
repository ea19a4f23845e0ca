/*
 * Draws meshes by instancing: Draw groups the renderers by mesh, packs the data of all copies into
 * one float texture, sets the uniforms, then issues one call for each run of indices. The order
 * matters, since UploadCopies fills both m_texels and each group's firstTexel, which InputsOf and
 * the draw calls then read. The float texture has to stay bound to unit 0 until the last draw, so
 * whatever may unbind it binds it again. A lone tiled mesh that comes first on a cleared target
 * can be copied from a kept picture instead, and its depth comes along, so that later groups are
 * still hidden behind it.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/color_bytes.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/node.h"

namespace emberwick::engine {
namespace {

// Must be a power of two, because the shader finds the column with a bit mask: texel 2500 is at
// column 2500 & 1023 = 452 of row 2500 / 1024 = 2.
constexpr int kDataWidth = 1024;

// A copy's texels are tint with dissolve, flash with its strength, then three matrix rows for each
// part. The rows are loaded as the columns of a mat3x4, so the vector stands on the left of the
// product. The part number arrives as a float and is turned back into an integer to find its rows.
constexpr std::string_view kVertexShader = R"(
uniform highp sampler2D copyData;
uniform ivec2 firstAndStride;
uniform mat4 worldToClip;
uniform vec4 eye;  // A position, or with w = 0 the way to an orthographic camera.
uniform vec3 toKey, key, sky, ground, rim;
uniform int lampCount;
uniform vec4 lampPlaces[MAX_LAMPS];  // w is one over the range.
uniform vec3 lampColors[MAX_LAMPS];
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normalIn;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in float part;
out vec3 shaded;
out vec3 place;
out float dissolve;

vec4 Fetch(int index) { return texelFetch(copyData, ivec2(index & (DATA_WIDTH - 1), index / DATA_WIDTH), 0); }

void main() {
  int copy = firstAndStride.x + gl_InstanceID * firstAndStride.y;
  int rows = copy + 2 + int(part) * 3;
  mat3x4 placement = mat3x4(Fetch(rows), Fetch(rows + 1), Fetch(rows + 2));
  vec3 world = vec4(position, 1.0) * placement;
  vec3 normal = normalize(vec4(normalIn, 0.0) * placement);
  gl_Position = worldToClip * vec4(world, 1.0);
  place = world;
  dissolve = Fetch(copy).a;

  vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + key * max(dot(normal, toKey) * 0.85 + 0.15, 0.0);
  vec3 lamplight = vec3(0.0);
  for (int i = 0; i < lampCount; ++i) {
    vec3 toLamp = lampPlaces[i].xyz - world;
    float span = length(toLamp) + 0.001;
    float reach = max(1.0 - span * lampPlaces[i].w, 0.0);
    lamplight += lampColors[i] * (reach * reach * max(dot(normal, toLamp) / span * 0.6 + 0.4, 0.0));
  }
  vec3 color = colorAndGlow.rgb * Fetch(copy).rgb;
  float edge = 1.0 - abs(dot(normal, normalize(eye.xyz - world * eye.w)));
  // Snow and plaster take less from a lamp, or they would burn out to white.
  lamplight *= 1.0 - 0.8 * min(color.r, min(color.g, color.b));
  // The pale share lets lamps and rims show their own hue on dark and cold colours.
  vec3 lit = color * light + (lamplight + rim * edge * edge * edge) * (color + 0.3);
  vec4 flash = Fetch(copy + 1);
  shaded = mix(mix(lit, color, colorAndGlow.a), flash.rgb, flash.a);
})";

// The speck value lies in [0, 1), so a dissolve of 0 skips the test and 1 discards every fragment.
// Speckles are cut from world positions, so they stay put in the world while the camera moves.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
in vec3 shaded;
in vec3 place;
in float dissolve;
out vec4 result;
void main() {
  if (dissolve > 0.0) {
    // Speckles a tenth of a unit across, each with its own share of the melt.
    float speck = fract(sin(dot(floor(place * 10.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    if (speck < dissolve) discard;
  }
  result = vec4(shaded, 1.0);
})";

// A mesh's buffers on the card, kept in mesh.gpu and filled once, when made. Vertices changed
// afterwards do not reach the card while this object stays in place.
class GpuMesh : public GpuResource {
 public:
  static void Bind(const Mesh& mesh) {
    const auto* gpu = static_cast<const GpuMesh*>(mesh.gpu.get());
    // Both ways out leave the mesh's vertex array bound: this one binds it, and the constructor
    // below ends with the new one still bound.
    if (gpu && !gpu->m_layout.IsLost()) return glBindVertexArray(gpu->m_layout.Id());
    mesh.gpu = std::make_shared<GpuMesh>(mesh);
  }

  explicit GpuMesh(const Mesh& mesh) {
    // The vertex array has to be bound first, since it records the index buffer binding and, with
    // each attribute, the vertex buffer bound at that moment.
    glBindVertexArray(m_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(3, 1, GL_UNSIGNED_INT, false, sizeof(MeshVertex), offsetof(MeshVertex, part));
  }

 private:
  GlObject m_layout{GlObject::Kind::VertexArray};
  GlObject m_vertices{GlObject::Kind::Buffer};
  GlObject m_indices{GlObject::Kind::Buffer};
};

// The stretches of indices to draw: all of them, or for a lone tiled mesh the runs of tiles in view.
std::vector<MeshTile> VisibleRuns(const Mesh& mesh, std::span<const MeshRenderer* const> copies, const View& view) {
  // Instances share one range of indices, so tiles can be left out only when there is a single
  // copy.
  if (mesh.tiles.empty() || copies.size() > 1) return {{0, mesh.indices.size(), {}}};
  // With the node's matrix multiplied in, the frustum is in the mesh's own space, and the tiles'
  // bounds can be tested as they are.
  const Frustum frustum(view.worldToClip * copies.front()->GetNode()->LocalToWorld());
  std::vector<MeshTile> runs;
  for (const MeshTile& tile : mesh.tiles) {
    if (!frustum.Touches(tile.bounds)) continue;
    // Neighbours in the index buffer join into one draw call: tiles of 300 indices at 0, 300 and
    // 600 give one run of 900, or two runs of 300 when the middle one is out of view. A joined run
    // keeps the bounds of its first tile, which the caller does not read.
    if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == tile.firstIndex) {
      runs.back().indexCount += tile.indexCount;
    } else {
      runs.push_back(tile);
    }
  }
  return runs;
}

}  // namespace

// The default minifying filter expects mipmaps, and without them this single-level texture would
// be incomplete and its fetches meaningless.
MeshPass::MeshPass() {
  glBindTexture(GL_TEXTURE_2D, m_copyData.Id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Groups keep the order in which their meshes first appear, which Draw relies on to find scenery
// at the front. Each group has at least one copy, and every renderer needs a mesh.
std::vector<MeshPass::Group> MeshPass::GroupByMesh(std::span<const MeshRenderer* const> renderers) {
  std::vector<Group> groups;
  for (const MeshRenderer* renderer : renderers) {
    const Mesh* mesh = renderer->GetMesh().get();
    auto group = std::ranges::find(groups, mesh, &Group::mesh);
    if (group == groups.end()) group = groups.insert(group, {mesh, {}});
    group->copies.push_back(renderer);
  }
  return groups;
}

void MeshPass::UploadCopies(std::vector<Group>& groups) {
  m_texels.clear();
  for (Group& group : groups) {
    const Mesh& mesh = *group.mesh;
    group.firstTexel = static_cast<int>(m_texels.size());
    m_placed.resize(mesh.parts.size());
    for (const MeshRenderer* copy : group.copies) {
      // Poses start afresh for each copy, so that one without a pose source does not inherit those
      // of the copy before.
      m_poses.assign(mesh.parts.size(), {});
      if (const PoseSource* source = copy->GetPoseSource()) source->Pose(mesh, m_poses);
      mesh.PlaceParts(copy->GetNode()->LocalToWorld(), m_poses, m_placed);
      const Color flash = copy->CurrentFlash();
      m_texels.emplace_back(Rgb(copy->Tint()), copy->Dissolve());
      m_texels.emplace_back(Rgb(flash), flash.a);
      for (const Mat4& placement : m_placed) {
        // glm stores columns, so after transposing, rows[0] to rows[2] are the matrix's first
        // three rows. The fourth is left out, as an affine matrix has 0, 0, 0, 1 there.
        const Mat4 rows = glm::transpose(placement);
        m_texels.insert(m_texels.end(), {rows[0], rows[1], rows[2]});
      }
    }
  }
  // Rounds up to whole rows, with a spare one at exact multiples: 1000 texels take 1 row, 1024
  // take 2. The padding matters because the upload reads the full rectangle from m_texels.
  const size_t height = m_texels.size() / kDataWidth + 1;
  m_texels.resize(height * kDataWidth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_copyData.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kDataWidth, static_cast<GLsizei>(height), 0, GL_RGBA, GL_FLOAT,
               m_texels.data());
}

// Lamps past the first kMaxLamps are dropped, in the order of the view. The unused entries stay
// zero, which InputsOf needs, as it compares the arrays whole.
MeshPass::Lights MeshPass::LightsOf(const View& view) {
  const Lighting& lighting = view.lighting;
  const Node& camera = *view.camera.GetNode();
  Lights lights{.toKey = glm::normalize(lighting.toKey),
                .key = Rgb(lighting.key),
                .sky = Rgb(lighting.sky),
                .ground = Rgb(lighting.ground),
                .rim = Rgb(lighting.rim),
                .eye = view.camera.Orthographic() ? Vec4(-camera.Forward(), 0) : Vec4(camera.Position(), 1),
                .lampCount = std::min(static_cast<int>(view.lamps.size()), kMaxLamps),
                .lampPlaces = {},
                .lampColors = {}};
  for (int i = 0; i < lights.lampCount; ++i) {
    // A range must not be zero. With a range of 5, w is 0.2, so at distance 2.5 the shader's reach
    // is about 0.5 and the lamp gives a quarter of its strength before the angle counts.
    lights.lampPlaces[i] = {view.lamps[i].position, 1 / view.lamps[i].range};
    lights.lampColors[i] = view.lamps[i].color;
  }
  return lights;
}

const GlProgram& MeshPass::Program() {
  if (!m_program) {
    // The constants are passed on as defines, so that the shader's array sizes and texel
    // addressing cannot drift from those here.
    m_program.emplace(
        "#define DATA_WIDTH " + std::to_string(kDataWidth) + "\n#define MAX_LAMPS " + std::to_string(kMaxLamps),
        kVertexShader, kFragmentShader);
  }
  return *m_program;
}

// Uniforms go to the program in use, so Draw calls Use before this.
void MeshPass::SetLights(const Lights& lights) {
  const GlProgram& program = Program();
  const auto set = [&](const char* name, Vec3 value) { glUniform3fv(program.Uniform(name), 1, &value.x); };
  set("toKey", lights.toKey);
  set("key", lights.key);
  set("sky", lights.sky);
  set("ground", lights.ground);
  set("rim", lights.rim);
  glUniform4fv(program.Uniform("eye"), 1, &lights.eye.x);
  glUniform1i(program.Uniform("lampCount"), lights.lampCount);
  glUniform4fv(program.Uniform("lampPlaces"), kMaxLamps, &lights.lampPlaces[0].x);
  glUniform3fv(program.Uniform("lampColors"), kMaxLamps, &lights.lampColors[0].x);
}

MeshPass::Inputs MeshPass::InputsOf(const Group& group, const Cleared& cleared, const View& view,
                                    const Mat4& worldToClip, const Lights& lights) const {
  Inputs inputs;
  // Appends the raw bytes of a value as 32-bit words. A type with padding would not do, since
  // stray bytes could make equal values differ.
  const auto add = [&](const auto& value) {
    static_assert(sizeof(value) % sizeof(uint32_t) == 0);
    const size_t at = inputs.size();
    inputs.resize(at + sizeof(value) / sizeof(uint32_t));
    std::memcpy(&inputs[at], &value, sizeof(value));
  };
  add(std::array{cleared.target->Width(), cleared.target->Height()});
  add(cleared.background);
  add(worldToClip);
  add(view.worldToClip);  // Which tiles are in view.
  add(lights);
  // The tiles in view depend on the node's matrix itself, whereas the texels hold only the
  // placements made from it.
  for (const MeshRenderer* copy : group.copies) add(copy->GetNode()->LocalToWorld());
  // Has to match the layout that UploadCopies writes and the stride that Draw gives the shader.
  const size_t stride = 2 + 3 * group.mesh->parts.size();
  for (size_t texel = 0; texel < group.copies.size() * stride; ++texel) add(m_texels[group.firstTexel + texel]);
  return inputs;
}

bool MeshPass::CopyKept(const Group& group, const Cleared& cleared, Inputs inputs) {
  if (group.mesh != m_keptMesh.get() || inputs != m_keptInputs) {
    m_keptMesh = group.copies.front()->GetMesh();
    m_keptInputs = std::move(inputs);
    m_kept.reset();  // Whatever keeps changing is not worth its room.
    m_keptPictured = false;
    return false;
  }
  if (!m_keptPictured) return false;
  // The sizes agree, as CopyTo requires, because the target's width and height are among the
  // inputs just compared.
  GpuTexture::FramebufferOf(*m_kept, false).CopyTo(*cleared.target);
  // Making the picture's framebuffer may have unbound the copies' data.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_copyData.Id());
  return true;
}

// Called straight after the group's own draw calls, before other groups reach the target, so that
// the picture holds the scenery alone.
void MeshPass::Keep(const Group& group, const Cleared& cleared) {
  if (group.mesh != m_keptMesh.get() || m_keptPictured) return;
  if (!m_kept) m_kept = Texture::RenderTarget(cleared.target->Width(), cleared.target->Height());
  cleared.target->CopyTo(GpuTexture::FramebufferOf(*m_kept, false));
  // CopyTo left the kept picture bound, and without this the remaining groups would be drawn into
  // it.
  cleared.target->BindForDrawing();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_copyData.Id());
  m_keptPictured = true;
}

int MeshPass::Draw(std::span<const MeshRenderer* const> renderers, const View& view, const Mat4& worldToClip,
                   std::optional<Cleared> cleared) {
  // Copying the kept picture waits for whatever the target has yet to draw, so it is not cleared first in vain.
  const auto clear = [&] {
    glClearColor(cleared->background.r, cleared->background.g, cleared->background.b, cleared->background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  // A cleared target is still owed its clearing when there is nothing to draw, and the code below
  // needs at least one group.
  if (renderers.empty()) {
    if (cleared) clear();
    return 0;
  }
  std::vector<Group> groups = GroupByMesh(renderers);
  UploadCopies(groups);
  const GlProgram& program = Program();
  program.Use();
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
  const Lights lights = LightsOf(view);
  SetLights(lights);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  int drawCalls = 0;
  const GLint firstAndStride = program.Uniform("firstAndStride");
  // Scenery: a wide mesh that does not move, drawn alone.
  const Group& first = groups.front();
  const bool scenery = cleared && first.copies.size() == 1 && !first.mesh->tiles.empty();
  // InputsOf reads the texels packed above, and is only run for scenery, as it copies all of them.
  const bool copied = scenery && CopyKept(first, *cleared, InputsOf(first, *cleared, view, worldToClip, lights));
  if (cleared && !copied) clear();
  for (const Group& group : std::span(groups).subspan(copied ? 1 : 0)) {
    GpuMesh::Bind(*group.mesh);
    // The instance number starts at 0 in every call, so the shader needs the group's start. With 2
    // parts the stride is 8: for a group starting at texel 16, the second copy is at 24 and the
    // rows of its part 1 at 24 + 2 + 3 = 29.
    glUniform2i(firstAndStride, group.firstTexel, 2 + 3 * static_cast<int>(group.mesh->parts.size()));
    for (const MeshTile& run : VisibleRuns(*group.mesh, group.copies, view)) {
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                              BufferOffset(run.firstIndex * sizeof(uint32_t)),
                              static_cast<GLsizei>(group.copies.size()));
      ++drawCalls;
    }
    // The span looks into `groups` itself, so comparing addresses tells whether this is the first
    // group.
    if (scenery && &group == &first) Keep(group, *cleared);
  }
  return drawCalls;
}

}  // namespace emberwick::engine

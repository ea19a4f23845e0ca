// Pictures of meshes made without a graphics context, for the content build to put in atlases.
#pragma once

#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/meshes/mesh.h"

namespace emberwick::engine {

// An orthographic view from the front.
struct PortraitView {
  int width = 256;
  int height = 256;
  Vec3 centre{0, 0, 0};  // The point of the mesh in the middle of the picture.
  float span = 0;        // How much of the mesh's height the picture takes in; 0 fits the whole mesh.
  float yaw = 20;        // Degrees by which the mesh is turned away, to the viewer's left.
  float pitch = 8;       // Degrees by which it is seen from above.
  int outline = 3;       // Pixels.
  Color outlineColor = Color::Rgb(0x1B1830);
};

// On a transparent ground. `poses` has one entry for each part.
Bitmap PaintPortrait(const Mesh& mesh, std::span<const PartPose> poses, const PortraitView& view);

}  // namespace emberwick::engine

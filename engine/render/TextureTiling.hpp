#pragma once
// Repeating textures without a sampler that wraps: triangles whose texture coordinates run past the
// texture's edges are cut along the whole-texture lines, and each piece gets coordinates inside 0..1.
//
// SDL's renderers clamp texture coordinates, so a mesh with coordinates beyond 0..1 (a tiled ground fill,
// a scrolled texture) is cut here on the CPU. The cut is affine in target space, as SDL's own texture
// mapping is. Triangles that lie wholly outside the target are dropped first, so only what shows is cut.
// Two triangles that make an axis-aligned rectangle of one colour, its texture along its axes, are cut into
// one rectangle per cell instead (two triangles each), which the batch can draw as copies.
#include <SDL2/SDL_render.h>

#include <vector>

namespace engine {

// Rewrites `indices` (three per triangle into `vertices`) so that no triangle crosses a whole-number texture
// coordinate; `vertices` is replaced by the corners of the pieces (SDL refuses a draw whose vertex list holds
// any coordinate outside 0..1, even an unused one). `targetWidth`/`targetHeight` bound the target in
// pixels (top-left origin) for dropping triangles that cannot show.
void splitAtTextureSeams(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int targetWidth,
                         int targetHeight);

}  // namespace engine

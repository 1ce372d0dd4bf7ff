#pragma once
// Drawing a canvas's tree: graphics in hierarchy order, each object's graphics in component order, with
// canvas-group alpha and mask clipping. Shared by the overlay pass and by cameras drawing camera and world
// canvases.
#include <vector>

#include "engine/render/CameraProjection.hpp"

namespace engine {

class Canvas;
class Engine;
class RenderContext;

// Draws the subtree of a canvas that draws itself (nested override-sorting canvases are left to their own
// draw).
void drawCanvas(Canvas& canvas, RenderContext& ctx);

// The projection of overlay canvases: world x, y are screen pixels from the bottom-left corner.
CameraProjection overlayProjection(int width, int height);

// The canvases of `engine` that draw themselves in the given overlay-or-not class, back to front: sorting
// layer, then sorting order, then the order they were enabled in.
std::vector<Canvas*> selfDrawingCanvases(Engine& engine, bool overlay);

}  // namespace engine

#pragma once
// A shade over a rect with see-through holes, drawn as the rectangles around the holes (the canvas has no
// inverted masks): the rect is cut into a grid along the holes' edges and every cell outside all holes is
// kept. The level select's holes tint and the customisation tutorial's veil both draw so.

#include <vector>

#include "engine/core/Color32.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Assets::Code::UI {

// The cells of `outer` outside every one of `holes`, as rectangles (merged along each row). Holes may
// overlap and reach past `outer`.
std::vector<engine::Rect> piecesAround(const engine::Rect& outer, const std::vector<engine::Rect>& holes);

// Adds `piece` to the mesh as a quad of two triangles in `colour`, with the texture coordinates `uvMin` at
// its min corner and `uvMax` at its max corner.
void addPiece(engine::VertexHelper& vh, const engine::Rect& piece, engine::Color32 colour,
              engine::Vector2 uvMin, engine::Vector2 uvMax);

}  // namespace Assets::Code::UI

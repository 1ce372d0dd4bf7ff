// MeshGenerationHelpers: the geometry the ribbon meshes share. Points are in the XY plane; results have
// z = 0. perp(v) = (-v.y, v.x), v turned a quarter turn counter-clockwise.
#pragma once

#include "Assets/Vendor/WrenLib/Components/Misc/CornersData.hpp"
#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Components::MeshGenerationHelpers {

// v.x * w.y - v.y * w.x.
float crossProduct(engine::Vector2 v, engine::Vector2 w);

// The cubic Hermite curve from y1 (at aPercentage 0) to y2 (at 1), its tangents from the neighbours y0
// and y3 shaped by tension and bias.
float Hermite(float y0, float y1, float y2, float y3, float aPercentage, float aTension, float aBias);

// The two edge points at `cur`, `dist` off the line towards `next` (A) or from `prev` (B), on either side.
CornersData findCornersSimpleA(engine::Vector2 cur, engine::Vector2 next, float dist);
CornersData findCornersSimpleB(engine::Vector2 prev, engine::Vector2 cur, float dist);

// The mitred corner at `cur` between the segments prev-cur and cur-next: where the two lines offset by
// `dist` meet. When the segments are nearly parallel or reversed (|sin| of their angle below
// `linesParallelEps`) the plain offset of the second segment is used instead.
CornersData findCorners(engine::Vector2 prev, engine::Vector2 cur, engine::Vector2 next, float dist,
                        float linesParallelEps);

}  // namespace com::quillbeam::WrenLib::Components::MeshGenerationHelpers

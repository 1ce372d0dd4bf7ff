#pragma once
// Curves through a terrain path's points.
//
// `hermitePoint` is cubic Hermite interpolation between points[segment] and points[segment + 1], with the
// tangents taken from the neighbours (indices clamped to the ends of an open path, wrapped on a closed
// one). `tension` (-1..1) tightens (+) or loosens (-) the curve, `bias` pulls it towards the earlier (+) or
// later (-) segment; both 0 give the Catmull-Rom spline.
//
// `smoothPath` samples the Catmull-Rom spline: `segmentsPerSpan` pieces between each pair of points (1 or
// less keeps the straight lines), every input point kept exactly. With `cornerAngle` above 0, a point where
// the path turns by more than that many degrees stays a sharp corner: the curve on each side ends there as
// at an end of the path.
#include <span>
#include <vector>

#include "engine/core/Vector2.hpp"

namespace engine {

Vector2 hermitePoint(std::span<const Vector2> points, int segment, float t, float tension = 0.0f,
                     float bias = 0.0f, bool closed = false);

std::vector<Vector2> smoothPath(std::span<const Vector2> points, int segmentsPerSpan,
                                float cornerAngle = 0.0f);

// The turn at points[i] between the segments before and after it, in degrees (0 = straight on, 180 = back).
float turnAngle(std::span<const Vector2> points, std::size_t i);

}  // namespace engine

#pragma once
// Gradient (Perlin) noise over the plane: a smooth, repeatable value field, about 0..1 (0.5 at every whole
// lattice point). The same arguments always give the same value, on every run and machine: there is no
// seed; pick another row (y) or offset for another field.

namespace engine::Mathf {

float perlinNoise(float x, float y);

}  // namespace engine::Mathf

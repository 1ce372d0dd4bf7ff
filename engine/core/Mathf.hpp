#pragma once
// Scalar helpers shared by the math types.

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline constexpr float deg2rad(float degrees) {
  return degrees * Deg2Rad;
}
inline constexpr float rad2deg(float radians) {
  return radians * Rad2Deg;
}

inline constexpr float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}

// Interpolation with t clamped to [0, 1].
inline constexpr float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
inline constexpr float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline constexpr float inverseLerp(float a, float b, float v) {
  return a != b ? clamp01((v - a) / (b - a)) : 0.0f;
}

inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// A critically damped approach of `current` toward `target` with damping time `smoothTime` (seconds), no
// speed limit; `velocity` carries the state from call to call. Never passes the target.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

// True when a and b differ by less than a scale-aware tolerance.
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

inline float repeat(float t, float length) {
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

inline float sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace engine::Mathf

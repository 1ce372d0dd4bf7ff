#pragma once
// The engine's Android player class: its static object field "currentActivity" is the running activity.

namespace engine::java {

inline constexpr const char* kPlayerClass = "engine.player.EnginePlayer";
inline constexpr const char* kCurrentActivityField = "currentActivity";

}  // namespace engine::java

#pragma once
// All math value types of the engine in one include.

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

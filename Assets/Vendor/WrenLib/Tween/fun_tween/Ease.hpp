// Ease: maps the elapsed fraction of a tween (0 at its start, 1 at its end) to the factor handed to the
// value type's interpolation. Arguments outside [0, 1] are evaluated by the same formula, unclamped.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using Ease = Fn<float, float>;

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween

// ScreenBehaviour: the common base of every screen template's component (start, world select, level
// select, settings, result screens, ...). It adds nothing; it marks the component that a screen is built on.
#pragma once

#include "engine/core/Component.hpp"

namespace Assets::Code::Screens {

class ScreenBehaviour : public engine::Component {};

}  // namespace Assets::Code::Screens

#pragma once

// UiAnimationsVox: the shared attention shake of buttons and icons: after a delay, a quick wiggle of the
// z rotation (out to -a, three swings, back to 0), 0.4 s in all. The delay is part of the timeline, so a
// repeating loop pauses before every pass.

#include <cstdint>
#include <memory>
#include <source_location>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::UI {

struct UiAnimationsVox final {
  // Not playing; the caller plays and stops it. Disposed with the transform's scene object.
  static std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> createShakeAnimation(
      engine::Transform& transform, float delay,
      com::quillbeam::WrenLib::Tween::fun_tween::TweenManager::Loop loop, std::int32_t amplitude,
      std::source_location caller = std::source_location::current());
};

}  // namespace Assets::Code::UI

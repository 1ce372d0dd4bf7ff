// FPS: the frame rate as a reactive value, refreshed every half second of scaled game time.
//
// Started on first use: a sampler routine adds each frame's unscaled rate (time scale over scaled frame
// time) to a running sum, and a calculator routine publishes the window's average and starts a new window
// every 0.5 s. Both run on the scheduler's helper object for the rest of the run. The sampler steps first,
// so the first value is already there when FPS is first read. While the time scale is 0 the sampler adds
// 0/0 and the calculator waits, so the first value after a pause is not a number.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace com::quillbeam::WrenLib::Components {

class FPS {
 public:
  // -1 until the first window closes (the first read closes one at once).
  static std::shared_ptr<Reactive::IRxVal<float>> fps();
  // Forgets the routines and the value, so the next use starts again in the current engine (tests).
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenLib::Components

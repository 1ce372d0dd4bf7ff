// CoroutineUtils: shared wait values for routines.
#pragma once

#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Concurrent::CoroutineUtils {

// The wait for the next physics step.
inline const engine::WaitValue& waitFixed() {
  static const engine::WaitValue wait{engine::WaitForFixedUpdate{}};
  return wait;
}

}  // namespace com::quillbeam::WrenLib::Concurrent::CoroutineUtils

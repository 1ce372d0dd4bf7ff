/*
 * Drains the simulated Java executors, letting a runaway loop's std::logic_error propagate.
 */
#include "engine/platform/java/JvmModule.hpp"

#include "engine/platform/java/Jvm.hpp"

namespace engine::java {

void JvmModule::onFrameStart() {
  Jvm::instance().runAllExecutors();
}

}  // namespace engine::java

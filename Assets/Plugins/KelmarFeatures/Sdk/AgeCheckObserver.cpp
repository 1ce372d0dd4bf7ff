/*
 * Receives the SDK's age check answer under the bound Java name, logs it and passes it to the base
 * class, which pushes it on the main thread.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/AgeCheckObserver.hpp"

#include <fmt/format.h>

#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenGame::kelmar {

AgeCheckObserver::AgeCheckObserver()
    : AnswerObserver("com.kelmar.admobksdk.observers.AgeCheckObserver", fullName, "onAgeCheck"),
      onAgeCheckCalled(answers) {
  bindMethods<AgeCheckObserver, bool>({{"onAgeCheck", &AgeCheckObserver::onAgeCheck}});
}

void AgeCheckObserver::onAgeCheck(bool success) {
  ::engine::Log::warning(fmt::format("AgeCheckObserver onAgeCheck-[{0}]", success ? "True" : "False"));
  answer(success);
}

}  // namespace com::quillbeam::WrenGame::kelmar

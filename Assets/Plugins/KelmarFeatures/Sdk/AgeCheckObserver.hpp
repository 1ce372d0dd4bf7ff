#pragma once
// AgeCheckObserver: the SDK's answer to the matching mediation call, pushed on `onAgeCheckCalled` (on the
// main thread).

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Sdk/AnswerObserver.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class AgeCheckObserver : public AnswerObserver {
 public:
  static constexpr const char* fullName = "com.quillbeam.WrenGame.kelmar.AgeCheckObserver";

  AgeCheckObserver();

  const std::shared_ptr<::com::quillbeam::WrenLib::Reactive::Subject<bool>> onAgeCheckCalled;

  // The Java callback.
  void onAgeCheck(bool success);
};

}  // namespace com::quillbeam::WrenGame::kelmar

#pragma once
// AskPermissionObserver: the SDK's answer to the matching mediation call, pushed on `onAskPermissionCalled`
// (on the main thread).

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Sdk/AnswerObserver.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class AskPermissionObserver : public AnswerObserver {
 public:
  static constexpr const char* fullName = "com.quillbeam.WrenGame.kelmar.AskPermissionObserver";

  AskPermissionObserver();

  const std::shared_ptr<::com::quillbeam::WrenLib::Reactive::Subject<bool>> onAskPermissionCalled;

  // The Java callback.
  void onAskPermission(bool success) { answer(success); }
};

}  // namespace com::quillbeam::WrenGame::kelmar

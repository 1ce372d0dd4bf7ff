#pragma once
// AskPermissionObserver: the SDK's answer to the matching mediation call, pushed on `onAskPermissionCalled`.
// The log lines are written on the SDK thread that answers; the push itself is handed to the main thread (at
// once when the answer comes there), because streams are main-thread objects.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class AskPermissionObserver : public ::engine::java::InterfaceProxy {
 public:
  static constexpr const char* fullName = "com.quillbeam.WrenGame.kelmar.AskPermissionObserver";

  AskPermissionObserver();

  const std::shared_ptr<::com::quillbeam::WrenLib::Reactive::Subject<bool>> onAskPermissionCalled;

  // The Java callback.
  void onAskPermission(bool success);
};

}  // namespace com::quillbeam::WrenGame::kelmar

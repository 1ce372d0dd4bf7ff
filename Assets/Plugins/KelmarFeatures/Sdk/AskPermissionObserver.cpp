/*
 * Binds the SDK's permission callback to the inherited answer path; onAskPermissionCalled is the
 * base's own subject, so listeners get what answer pushes.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"

namespace com::quillbeam::WrenGame::kelmar {

AskPermissionObserver::AskPermissionObserver()
    : AnswerObserver("com.kelmar.admobksdk.observers.AskPermissionObserver", fullName, "onAskPermission"),
      onAskPermissionCalled(answers) {
  bindMethods<AskPermissionObserver, bool>({{"onAskPermission", &AskPermissionObserver::onAskPermission}});
}

}  // namespace com::quillbeam::WrenGame::kelmar

#include "Assets/Plugins/KelmarFeatures/Sdk/AskPermissionObserver.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace jni = ::engine::java;
namespace W = ::com::quillbeam::WrenLib;
using W::Logger::ILogExts::debug;
using W::Logger::ILogExts::isDebug;

AskPermissionObserver::AskPermissionObserver()
    : InterfaceProxy("com.kelmar.admobksdk.observers.AskPermissionObserver"),
      onAskPermissionCalled(W::Reactive::Subject<bool>::a()) {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #Constructor", fullName));
  bind("onAskPermission", [this](const jni::Args& a) -> jni::Value {
    onAskPermission(jni::as<bool>(a.at(0)));
    return nullptr;
  });
}

void AskPermissionObserver::onAskPermission(bool success) {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #onAskPermission -> success: {1}", fullName,
                            success ? "True" : "False"));
  W::Concurrent::ASync::OnMainThread([subject = onAskPermissionCalled, success] { subject->push(success); },
                                     true);
}

}  // namespace com::quillbeam::WrenGame::kelmar

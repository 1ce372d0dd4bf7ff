#include "Assets/Plugins/KelmarFeatures/Sdk/AgeCheckObserver.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace jni = ::engine::java;
namespace W = ::com::quillbeam::WrenLib;
using W::Logger::ILogExts::debug;
using W::Logger::ILogExts::isDebug;

AgeCheckObserver::AgeCheckObserver()
    : InterfaceProxy("com.kelmar.admobksdk.observers.AgeCheckObserver"),
      onAgeCheckCalled(W::Reactive::Subject<bool>::a()) {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #Constructor", fullName));
  bind("onAgeCheck", [this](const jni::Args& a) -> jni::Value {
    onAgeCheck(jni::as<bool>(a.at(0)));
    return nullptr;
  });
}

void AgeCheckObserver::onAgeCheck(bool success) {
  const char* text = success ? "True" : "False";
  ::engine::Log::warning(fmt::format("AgeCheckObserver onAgeCheck-[{0}]", text));
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #onAgeCheck -> success: {1}", fullName, text));
  W::Concurrent::ASync::OnMainThread([subject = onAgeCheckCalled, success] { subject->push(success); }, true);
}

}  // namespace com::quillbeam::WrenGame::kelmar

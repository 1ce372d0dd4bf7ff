/*
 * Looks up the country of the last known location through the static Java bridge. The Java call
 * runs on a new Java thread, and its result is handed to the main thread, which completes the
 * promise behind the returned future.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/WrenBridge.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/TelephonyManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/JThread.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib {

namespace jni = ::engine::java;
namespace W = ::com::quillbeam::WrenLib;

W::Concurrent::Future<WrenBridge::CountryCode> WrenBridge::countryCodeFromLastKnownLocation() {
  // Resolved on the caller's thread, before the new one starts; being static, it is usable in the
  // lambdas without a capture.
  static const auto bridge = jni::JavaClass::forName("com.wren.wrenlib.Bridge");
  return W::Concurrent::Future<CountryCode>::async(
      [](std::shared_ptr<W::Concurrent::Promise<CountryCode>> promise) {
        Bindings::java::lang::JThread thread([promise] {
          std::optional<CountryCode> result;
          try {
            auto code = jni::asOptString(bridge->callStatic("countryCodeFromLastKnownLocation"));
            result = CountryCode::Right(
                Bindings::android::telephony::TelephonyManager::jStringToCountryCode(code));
          } catch (const jni::JavaException& e) {
            result = CountryCode::Left(fmt::format("Error in {0}.{1}: {2}", "WrenBridge",
                                                   "countryCodeFromLastKnownLocation", e.what()));
          }
          // Both the try and the catch set result, so it holds a value here. It is copied into r
          // because this thread's locals may be gone when the main thread runs the action.
          W::Concurrent::ASync::OnMainThread([promise, r = *result] { promise->complete(r); }, true);
        });
        thread.start();
      });
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib

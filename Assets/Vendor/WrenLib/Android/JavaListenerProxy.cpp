/*
 * Splits Java callbacks in two: java.lang.Object's methods are answered on the calling thread, the
 * rest go to the main thread by name.
 */
#include "Assets/Vendor/WrenLib/Android/JavaListenerProxy.hpp"

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

namespace com::quillbeam::WrenLib::Android {

namespace jni = ::engine::java;

jni::Value JavaListenerProxy::invoke(const std::string& methodName, const jni::Args& args) {
  // Must come before the hand-off, which can only return null.
  if (isObjectMethod(methodName)) return answerObjectMethod(methodName, args);
  // The queued call keeps the proxy alive until it has run.
  auto self = std::static_pointer_cast<JavaListenerProxy>(shared_from_this());
  // Name and arguments are captured by value because the references may be gone once a queued call
  // runs.
  Concurrent::ASync::OnMainThread([self, methodName, args] { self->invokeOnMain(methodName, args); }, true);
  return nullptr;
}

void JavaListenerProxy::invokeOnMain(const std::string& methodName, const jni::Args& args) {
  // The handler's result is dropped, since Java already has its null.
  dispatchByName(methodName, args);
}

}  // namespace com::quillbeam::WrenLib::Android

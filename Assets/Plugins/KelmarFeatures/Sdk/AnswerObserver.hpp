#pragma once
// AnswerObserver: an observer that the SDK answers with one bool (the age check, the permission request).
// The log lines are written on the SDK thread that answers; the push itself is handed to the main thread (at
// once when the answer comes there), because streams are main-thread objects.

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class AnswerObserver : public ::engine::java::InterfaceProxy {
 protected:
  // `javaInterface` is the SDK's observer interface, `fullName` this class's name for the log and `method`
  // the Java callback.
  AnswerObserver(const char* javaInterface, const char* fullName, const char* method);

  // Logs the answer and pushes it on `answers` on the main thread.
  void answer(bool success);

  const std::shared_ptr<::com::quillbeam::WrenLib::Reactive::Subject<bool>> answers;

 private:
  const char* fullName_;
  const char* method_;
};

}  // namespace com::quillbeam::WrenGame::kelmar

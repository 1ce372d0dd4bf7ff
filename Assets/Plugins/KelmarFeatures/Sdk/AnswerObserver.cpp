/*
 * Carries a yes-or-no answer from the SDK's calling thread to the main thread. A derived class
 * binds its Java callback and calls answer, which logs and then pushes on the shared subject.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/AnswerObserver.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace W = ::com::quillbeam::WrenLib;
using W::Logger::ILogExts::debug;
using W::Logger::ILogExts::isDebug;

// Both names are kept as bare pointers, so pass text that outlives the observer, such as string
// literals.
AnswerObserver::AnswerObserver(const char* javaInterface, const char* fullName, const char* method)
    : InterfaceProxy(javaInterface),
      answers(W::Reactive::Subject<bool>::a()),
      fullName_(fullName),
      method_(method) {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #Constructor", fullName_));
}

void AnswerObserver::answer(bool success) {
  if (auto log = W::Logger::Log::d(); isDebug(log))
    debug(*log, fmt::format("Kelmar admob ${0} #{1} -> success: {2}", fullName_, method_,
                            success ? "True" : "False"));
  // The task holds the subject, not this, so a queued push still works if the observer is gone by
  // then.
  W::Concurrent::ASync::OnMainThread([subject = answers, success] { subject->push(success); }, true);
}

}  // namespace com::quillbeam::WrenGame::kelmar

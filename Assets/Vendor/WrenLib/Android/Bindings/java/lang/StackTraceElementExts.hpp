#pragma once
// Logger back-trace elements as Java stack-trace elements.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElement.hpp"
#include "Assets/Vendor/WrenLib/Logger/BacktraceElem.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

namespace StackTraceElementExts {

// Declaring class from the method text, method "_", the file when known (else null), the line (else -1).
std::shared_ptr<StackTraceElement> asAndroid(const ::com::quillbeam::WrenLib::Logger::BacktraceElem& e);
// Every character outside A-Z, a-z, _, ., $ and 0-9 becomes "$".
std::string methodAsAndroid(const std::string& method);

}  // namespace StackTraceElementExts

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang

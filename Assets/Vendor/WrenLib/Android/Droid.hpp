#pragma once
// The call helpers the bindings share.

#include <memory>
#include <string>

#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaObject.hpp"

namespace com::quillbeam::WrenLib::Android {

class Droid {
 public:
  // Instance call returning an object handle (a null pointer for Java null).
  static std::shared_ptr<::engine::java::JavaObject> cjo(const ::engine::java::JavaObject& javaObject,
                                                         const std::string& methodName,
                                                         ::engine::java::Args args = {});
  // Static call returning an object handle.
  static std::shared_ptr<::engine::java::JavaObject> csjo(const ::engine::java::JavaClass& javaClass,
                                                          const std::string& methodName,
                                                          ::engine::java::Args args = {});
  // Instance call returning a text, a number or a bool.
  template <class R>
  static R c(const ::engine::java::JavaObject& javaObject, const std::string& methodName,
             ::engine::java::Args args = {}) {
    return ::engine::java::as<R>(javaObject.call(methodName, std::move(args)));
  }
  // The running activity's package manager's hasSystemFeature.
  static bool hasSystemFeature(const std::string& feature);
};

}  // namespace com::quillbeam::WrenLib::Android

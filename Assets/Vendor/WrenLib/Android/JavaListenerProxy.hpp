#pragma once
// JavaListenerProxy: a Java interface whose callbacks run on the main thread. Each Java call is handed,
// with its method name and arguments, to the main thread (at once when it arrives there) and Java gets
// null back immediately, whatever the Java method declares. On the main thread `invokeOnMain` runs the
// handler bound to the method's name; subclasses bind handlers or override it.
//
// Java's toString, hashCode and equals are answered at once on the calling thread (see JavaProxy): they
// touch no program state, and a null from them would break Java callers.

#include <string>

#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"

namespace com::quillbeam::WrenLib::Android {

class JavaListenerProxy : public JavaProxy {
 public:
  explicit JavaListenerProxy(std::string javaInterface) : JavaProxy(std::move(javaInterface)) {}

 protected:
  ::engine::java::Value invoke(const std::string& methodName, const ::engine::java::Args& args) override;
  virtual void invokeOnMain(const std::string& methodName, const ::engine::java::Args& args);
};

}  // namespace com::quillbeam::WrenLib::Android

#pragma once
// JavaProxy: the base of the library's implementations of Java interfaces. Java's toString, hashCode and
// equals on the proxy are answered here, without a call to Java: the proxy's own text and hash code, and
// equality only with this very proxy.

#include <cstdint>
#include <string>

#include "engine/platform/java/InterfaceProxy.hpp"

namespace engine::java {
class JavaClass;
}

namespace com::quillbeam::WrenLib::Android {

class JavaProxy : public ::engine::java::InterfaceProxy {
 public:
  explicit JavaProxy(std::string javaInterface);
  explicit JavaProxy(const ::engine::java::JavaClass& javaInterface);

  // "JavaProxy(<interface>)".
  virtual std::string toString() const;
  // The proxy's identity.
  virtual std::int32_t hashCode() const;

 protected:
  // Whether a Java call is one of java.lang.Object's three, answered by `answerObjectMethod`.
  static bool isObjectMethod(const std::string& method);
  ::engine::java::Value answerObjectMethod(const std::string& method, const ::engine::java::Args& args);

 private:
  void bindObjectMethods();
};

}  // namespace com::quillbeam::WrenLib::Android

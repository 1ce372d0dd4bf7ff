#pragma once
// A native handle to a Java class, found by its fully qualified name ("$" for nested classes:
// "android.os.Build$VERSION"). The class is looked up in the runtime at each call, so a handle kept for
// the process follows a class that tests define again.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/java/Value.hpp"

namespace engine::java {

class FakeClass;

class JavaClass {
 public:
  // JavaException "java.lang.ClassNotFoundException: <name>" when there is no such class.
  static std::shared_ptr<JavaClass> forName(std::string name);
  explicit JavaClass(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  Value callStatic(std::string_view method, Args args = {}) const;
  Value getStatic(std::string_view field) const;
  // A new object through the class's constructor.
  std::shared_ptr<JavaObject> construct(Args args = {}) const;

  bool disposed() const;
  // Releases the handle; later use is a std::logic_error.
  void dispose();

 private:
  std::shared_ptr<const FakeClass> resolve() const;

  std::string name_;
  mutable std::mutex mutex_;
  bool disposed_ = false;
};

}  // namespace engine::java

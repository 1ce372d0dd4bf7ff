#pragma once
// A native handle to a Java object (a reference the native side holds). Each Java call that returns an
// object gives a new handle, so two handles may stand for one object. Disposing the handle releases the
// reference; a released handle refuses further use. The destructor releases it too.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/java/Value.hpp"

namespace engine::java {

class FakeObject;

class JavaObject {
 public:
  explicit JavaObject(std::shared_ptr<FakeObject> target);
  ~JavaObject();
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  // A new handle to the object (what fake code returns for an object result).
  static std::shared_ptr<JavaObject> of(std::shared_ptr<FakeObject> target);

  // Instance method by name: java.lang.Object's toString, hashCode and equals when the class has none.
  // A Java exception arrives as JavaException.
  Value call(std::string_view method, Args args = {}) const;
  Value get(std::string_view field) const;
  std::string className() const;

  // The Java side; std::logic_error once released.
  std::shared_ptr<FakeObject> target() const;
  bool disposed() const;
  void dispose();

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<FakeObject> target_;
};

// Object handles inside a result become new handles, as every Java call hands out a new reference.
Value freshHandles(Value v);

}  // namespace engine::java

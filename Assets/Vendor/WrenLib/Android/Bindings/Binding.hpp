#pragma once
// Binding: a library object that wraps one Java object. Every member of a binding is one named Java call
// or field read. Text and hash code are the Java object's toString and hashCode; two bindings are equal
// when they are the same binding, hold the same handle, or their Java objects are equal by Java equals.
// Disposing releases the Java reference (so does dropping the last owner of the handle).

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/platform/java/JavaObject.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings {

class Binding {
 public:
  // std::invalid_argument for a null handle: a binding always wraps an object.
  explicit Binding(std::shared_ptr<::engine::java::JavaObject> java);
  virtual ~Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  // The wrapped object.
  const std::shared_ptr<::engine::java::JavaObject> java;

  virtual std::int32_t hashCode() const;
  virtual std::string toString() const;
  // False for null; true for this binding or the same handle, without a Java call; else Java equals.
  virtual bool equals(const Binding* other) const;
  virtual void Dispose();

  // The handle, for raw Java calls that take this object.
  operator const std::shared_ptr<::engine::java::JavaObject>&() const { return java; }  // NOLINT: on purpose

  friend bool operator==(const Binding& a, const Binding& b) { return a.equals(&b); }
  friend std::string toString(const Binding& b) { return b.toString(); }
  friend std::ostream& operator<<(std::ostream& o, const Binding& b) { return o << b.toString(); }
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings

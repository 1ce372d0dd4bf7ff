#pragma once
// The Java side of one simulated object: its class, its fields, and whatever C++ state the fake class
// keeps for it. Native code never sees it directly, only through JavaObject handles.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/java/Value.hpp"

namespace engine::java {

class FakeClass;

class FakeObject : public std::enable_shared_from_this<FakeObject> {
 public:
  explicit FakeObject(std::shared_ptr<const FakeClass> cls);

  const FakeClass& cls() const { return *cls_; }
  const std::string& className() const;
  // Process-unique, never reused: the default Java identity, hashCode and toString.
  std::uint64_t id() const { return id_; }

  // Fields, safe from any thread. A missing field is Java's NoSuchFieldError.
  Value field(std::string_view name) const;
  bool hasField(std::string_view name) const;
  void setField(std::string name, Value value);

  // The fake class's own state for this object (set when it is made).
  template <class T>
  std::shared_ptr<T> native() const {
    return std::static_pointer_cast<T>(native_);
  }
  void setNative(std::shared_ptr<void> state) { native_ = std::move(state); }

 private:
  std::shared_ptr<const FakeClass> cls_;
  std::uint64_t id_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> fields_;
  std::shared_ptr<void> native_;
};

}  // namespace engine::java

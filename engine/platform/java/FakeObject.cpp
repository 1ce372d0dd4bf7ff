/*
 * Holds one object's fields in a map under a mutex and numbers objects from a process-wide
 * counter. Values are copied out, so a caller keeps what it read even if another thread then sets
 * the field.
 */
#include "engine/platform/java/FakeObject.hpp"

#include <atomic>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace engine::java {

namespace {
// Atomic, so objects made on two threads at once still get different ids.
std::atomic<std::uint64_t> nextObjectId{1};
}

FakeObject::FakeObject(std::shared_ptr<const FakeClass> cls) : cls_(std::move(cls)), id_(nextObjectId++) {}

const std::string& FakeObject::className() const {
  return cls_->name();
}

Value FakeObject::field(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto it = fields_.find(name);
  if (it == fields_.end()) throw JavaException("java.lang.NoSuchFieldError", std::string(name));
  return it->second;
}

bool FakeObject::hasField(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return fields_.find(name) != fields_.end();
}

void FakeObject::setField(std::string name, Value value) {
  std::lock_guard lock(mutex_);
  fields_.insert_or_assign(std::move(name), std::move(value));
}

}  // namespace engine::java

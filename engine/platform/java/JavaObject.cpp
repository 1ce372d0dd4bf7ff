/*
 * Implements the counted reference that native code holds to a Java object. A handle reports its
 * opening and its release to the Jvm once each. Calls go to the object's class first, then to the
 * java.lang.Object defaults. Operations copy the target out under the lock before using it, so one
 * that has begun finishes even if another thread disposes the handle.
 */
#include "engine/platform/java/JavaObject.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace engine::java {

JavaObject::JavaObject(std::shared_ptr<FakeObject> target) : target_(std::move(target)) {
  // Thrown before handleOpened, and a constructor that throws runs no destructor, so no release is
  // reported for a handle that never opened.
  if (!target_) throw std::invalid_argument("a Java object handle needs an object");
  Jvm::instance().handleOpened();
}

JavaObject::~JavaObject() {
  dispose();
}

std::shared_ptr<JavaObject> JavaObject::of(std::shared_ptr<FakeObject> target) {
  return std::make_shared<JavaObject>(std::move(target));
}

std::shared_ptr<FakeObject> JavaObject::target() const {
  std::lock_guard lock(mutex_);
  if (!target_) throw std::logic_error("Java object handle used after it was released");
  return target_;
}

bool JavaObject::disposed() const {
  std::lock_guard lock(mutex_);
  return target_ == nullptr;
}

void JavaObject::dispose() {
  std::lock_guard lock(mutex_);
  // The destructor calls dispose() again after an explicit one; without this check the release
  // would be counted twice.
  if (!target_) return;
  target_.reset();
  Jvm::instance().handleReleased();
}

std::string JavaObject::className() const {
  return target()->className();
}

Value JavaObject::call(std::string_view method, Args args) const {
  auto self = target();
  Jvm::instance().callLog().record(JavaCall{JavaCall::Kind::Instance, self->className(), std::string(method),
                                            describeAll(args), Executor::current().value_or("")});
  // The class's own method, inherited ones included, wins over the defaults below, whatever the
  // arguments.
  if (const auto* m = self->cls().findMethod(method)) return freshHandles((*m)(*self, args));
  // The id is written in hexadecimal: object 255 of class a.B gives "a.B@ff".
  if (method == "toString" && args.empty()) return fmt::format("{}@{:x}", self->className(), self->id());
  if (method == "hashCode" && args.empty()) return static_cast<std::int32_t>(self->id());
  if (method == "equals" && args.size() == 1) {
    auto other = as<std::shared_ptr<JavaObject>>(args[0]);
    // Compares the objects, not the handles, so two handles to one object are equal. A null
    // argument gives false, and a released handle as the argument throws from target().
    return other != nullptr && other->target() == self;
  }
  throw JavaException("java.lang.NoSuchMethodError", self->className() + "." + std::string(method));
}

Value JavaObject::get(std::string_view field) const {
  auto self = target();
  Jvm::instance().callLog().record(JavaCall{
      JavaCall::Kind::Field, self->className(), std::string(field), {}, Executor::current().value_or("")});
  return freshHandles(self->field(field));
}

Value freshHandles(Value v) {
  // Only a value that is itself a non-null handle is wrapped anew; everything else is returned as
  // it came. A handle already released throws from target().
  if (auto* o = std::get_if<std::shared_ptr<JavaObject>>(&v); o && *o) return JavaObject::of((*o)->target());
  return v;
}

}  // namespace engine::java

/*
 * Turns a class name into static calls, static field reads and new objects. Each of these goes
 * through resolve(), which refuses a disposed handle and looks the name up, then logs itself, then
 * finds and runs the member. A class that cannot be found therefore leaves no log entry, while a
 * missing method or field does.
 */
#include "engine/platform/java/JavaClass.hpp"

#include <stdexcept>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace engine::java {

std::shared_ptr<JavaClass> JavaClass::forName(std::string name) {
  if (!Jvm::instance().findClass(name)) throw JavaException("java.lang.ClassNotFoundException", name);
  return std::make_shared<JavaClass>(std::move(name));
}

std::shared_ptr<const FakeClass> JavaClass::resolve() const {
  {
    std::lock_guard lock(mutex_);
    if (disposed_) throw std::logic_error("Java class handle " + name_ + " used after it was released");
  }
  // Looked up after the handle's own lock is gone, so the two locks are not held together. The
  // returned shared_ptr keeps the class alive for the whole call, even if it is removed or defined
  // again meanwhile.
  auto cls = Jvm::instance().findClass(name_);
  if (!cls) throw JavaException("java.lang.ClassNotFoundException", name_);
  return cls;
}

Value JavaClass::callStatic(std::string_view method, Args args) const {
  auto cls = resolve();
  Jvm::instance().callLog().record(JavaCall{JavaCall::Kind::Static, name_, std::string(method),
                                            describeAll(args), Executor::current().value_or("")});
  // The pointer leads into cls or one of its super classes, so cls has to stay in scope until the
  // call is done.
  const auto* m = cls->findStaticMethod(method);
  if (!m) throw JavaException("java.lang.NoSuchMethodError", name_ + "." + std::string(method));
  // The fake may return a handle it also keeps for itself; a new one lets the caller dispose its
  // own without releasing the fake's.
  return freshHandles((*m)(args));
}

Value JavaClass::getStatic(std::string_view field) const {
  auto cls = resolve();
  Jvm::instance().callLog().record(
      JavaCall{JavaCall::Kind::StaticField, name_, std::string(field), {}, Executor::current().value_or("")});
  const auto* f = cls->findStaticField(field);
  if (!f) throw JavaException("java.lang.NoSuchFieldError", std::string(field));
  return freshHandles((*f)());
}

std::shared_ptr<JavaObject> JavaClass::construct(Args args) const {
  auto cls = resolve();
  Jvm::instance().callLog().record(JavaCall{JavaCall::Kind::Construct, name_, "<init>", describeAll(args),
                                            Executor::current().value_or("")});
  return JavaObject::of(cls->instantiate(args));
}

bool JavaClass::disposed() const {
  std::lock_guard lock(mutex_);
  return disposed_;
}

void JavaClass::dispose() {
  std::lock_guard lock(mutex_);
  // A second dispose changes nothing, and a call that has already passed resolve() still finishes.
  disposed_ = true;
}

}  // namespace engine::java

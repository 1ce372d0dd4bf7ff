/*
 * Stores a fake class's members in maps by name and finds them by walking the chain of super
 * classes, nearest first. The setters return the class so that definitions can be chained, and a
 * second definition under a name replaces the first. Lookups give pointers into those maps, so a
 * result is good only while the class that holds the entry lives.
 */
#include "engine/platform/java/FakeClass.hpp"

#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaException.hpp"

namespace engine::java {

FakeClass& FakeClass::method(std::string name, Method m) {
  methods_.insert_or_assign(std::move(name), std::move(m));
  return *this;
}
FakeClass& FakeClass::staticMethod(std::string name, StaticMethod m) {
  statics_.insert_or_assign(std::move(name), std::move(m));
  return *this;
}
FakeClass& FakeClass::staticField(std::string name, StaticField f) {
  staticFields_.insert_or_assign(std::move(name), std::move(f));
  return *this;
}
FakeClass& FakeClass::staticValue(std::string name, Value v) {
  // The value is captured once and copied out at each read, so a constant goes through the same
  // lookup as a computed field.
  return staticField(std::move(name), [v = std::move(v)] { return v; });
}
FakeClass& FakeClass::constructor(Constructor c) {
  constructor_ = std::move(c);
  return *this;
}

const FakeClass::Method* FakeClass::findMethod(std::string_view name) const {
  for (const FakeClass* c = this; c; c = c->super_.get()) {
    auto it = c->methods_.find(name);
    if (it != c->methods_.end()) return &it->second;
  }
  return nullptr;
}

const FakeClass::StaticMethod* FakeClass::findStaticMethod(std::string_view name) const {
  for (const FakeClass* c = this; c; c = c->super_.get()) {
    auto it = c->statics_.find(name);
    if (it != c->statics_.end()) return &it->second;
  }
  return nullptr;
}

const FakeClass::StaticField* FakeClass::findStaticField(std::string_view name) const {
  for (const FakeClass* c = this; c; c = c->super_.get()) {
    auto it = c->staticFields_.find(name);
    if (it != c->staticFields_.end()) return &it->second;
  }
  return nullptr;
}

bool FakeClass::isA(std::string_view name) const {
  for (const FakeClass* c = this; c; c = c->super_.get())
    if (c->name_ == name) return true;
  return false;
}

std::shared_ptr<FakeObject> FakeClass::instantiate(const Args& args) const {
  // shared_from_this needs a class already owned by a shared_ptr; otherwise it throws
  // std::bad_weak_ptr. The pointer lets the object keep its class alive after the runtime has
  // dropped or replaced it.
  auto object = std::make_shared<FakeObject>(shared_from_this());
  for (const FakeClass* c = this; c; c = c->super_.get()) {
    // Only the nearest constructor runs. If C derives from B and B from A, and both A and B have
    // one, a new C runs B's alone, so B's has to do whatever it needs of A's work.
    if (c->constructor_) {
      c->constructor_(*object, args);
      break;
    }
  }
  return object;
}

}  // namespace engine::java

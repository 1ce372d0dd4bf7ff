#pragma once
// A Java class written in C++ for the simulated JVM: static methods and fields, a constructor, and the
// instance methods of its objects, each found by name (overloads are the fake's business: it sees the
// arguments). Instance methods are inherited from the super class; every object also answers
// java.lang.Object's toString, hashCode and equals.
//
//   auto cls = jvm.defineClass("com.example.Greeter");
//   cls->staticMethod("hello", [](const Args& a) -> Value { return "hi " + as<std::string>(a.at(0)); });
//   cls->constructor([](FakeObject& self, const Args&) { self.setField("count", 0); });
//   cls->method("bump", [](FakeObject& self, const Args&) -> Value { ... });
//
// Fill a class in before any call can reach it: lookups are not locked against changes to the class.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/java/Value.hpp"

namespace engine::java {

class FakeObject;

class FakeClass : public std::enable_shared_from_this<FakeClass> {
 public:
  using Method = std::function<Value(FakeObject& self, const Args& args)>;
  using StaticMethod = std::function<Value(const Args& args)>;
  using StaticField = std::function<Value()>;
  using Constructor = std::function<void(FakeObject& self, const Args& args)>;

  explicit FakeClass(std::string name, std::shared_ptr<const FakeClass> super = nullptr)
      : name_(std::move(name)), super_(std::move(super)) {}

  const std::string& name() const { return name_; }
  const std::shared_ptr<const FakeClass>& super() const { return super_; }

  FakeClass& method(std::string name, Method m);
  FakeClass& staticMethod(std::string name, StaticMethod m);
  FakeClass& staticField(std::string name, StaticField f);
  // A constant static field (object handles in it are handed out as new handles at each read).
  FakeClass& staticValue(std::string name, Value v);
  FakeClass& constructor(Constructor c);

  // The method of this class or the nearest super class; nullptr when none.
  const Method* findMethod(std::string_view name) const;
  const StaticMethod* findStaticMethod(std::string_view name) const;
  const StaticField* findStaticField(std::string_view name) const;
  // True when this class is `name` or derives from it.
  bool isA(std::string_view name) const;

  // A new object of this class, filled by the constructor (of the nearest class that has one).
  std::shared_ptr<FakeObject> instantiate(const Args& args = {}) const;

 private:
  std::string name_;
  std::shared_ptr<const FakeClass> super_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, StaticMethod, std::less<>> statics_;
  std::map<std::string, StaticField, std::less<>> staticFields_;
  Constructor constructor_;
};

}  // namespace engine::java

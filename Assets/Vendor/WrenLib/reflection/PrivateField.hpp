#pragma once
// PrivateField: reads and writes a named field of an object at run time, found through the object's
// editor-field list (`fields`), which is this code base's record of what a type stores.
//
//   auto count = PrivateField::accessor<Spinner, float>("degreesPerSecond");
//   count(spinner)->setValue(45);
//
// A missing field (or one of another type) fails with std::invalid_argument
// "Type {0} does not have non public instance field '{1}'!".

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"
#include "Assets/Vendor/WrenLib/reflection/FieldWalker.hpp"

namespace com::quillbeam::WrenLib::reflection {

namespace detail {

template <class B>
class FindField final : public FieldWalker {
 public:
  explicit FindField(std::string name) : name_(std::move(name)) {}
  B* found = nullptr;

 protected:
  void visit(const char* n, bool& v) override { take(n, v); }
  void visit(const char* n, std::int32_t& v) override { take(n, v); }
  void visit(const char* n, std::uint32_t& v) override { take(n, v); }
  void visit(const char* n, std::int64_t& v) override { take(n, v); }
  void visit(const char* n, float& v) override { take(n, v); }
  void visit(const char* n, double& v) override { take(n, v); }
  void visit(const char* n, std::string& v) override { take(n, v); }
  void visit(const char* n, engine::Vector2& v) override { take(n, v); }
  void visit(const char* n, engine::Vector3& v) override { take(n, v); }
  void visit(const char* n, engine::Color& v) override { take(n, v); }

 private:
  template <class T>
  void take(const char* n, T& v) {
    if constexpr (std::is_same_v<T, B>) {
      if (found == nullptr && n != nullptr && name_ == n) found = &v;
    }
  }
  std::string name_;
};

template <class B>
class FieldRef final : public Reactive::Ref<B> {
 public:
  FieldRef(std::function<B*()> locate) : locate_(std::move(locate)) {}
  B value() const override { return *locate_(); }
  void setValue(B value) override { *locate_() = std::move(value); }

 private:
  std::function<B*()> locate_;
};

}  // namespace detail

class PrivateField {
 public:
  // The field `fieldName` of type B in `obj`, or nullptr.
  template <class B, class A>
  static B* find(A& obj, const std::string& fieldName) {
    detail::FindField<B> f(fieldName);
    obj.fields(f);
    return f.found;
  }

  // A function from an object to a reference to its field. The field is checked once here (on a default
  // object when A has one), and looked up again on each read and write of the reference, so a reference
  // always sees the field's current value.
  template <class A, class B>
  static std::function<std::shared_ptr<Reactive::Ref<B>>(A&)> accessor(const std::string& fieldName) {
    if constexpr (std::is_default_constructible_v<A>) {
      A probe{};
      if (find<B>(probe, fieldName) == nullptr) fail<A>(fieldName);
    }
    return [fieldName](A& obj) -> std::shared_ptr<Reactive::Ref<B>> {
      A* target = &obj;
      if (find<B>(*target, fieldName) == nullptr) fail<A>(fieldName);
      return std::make_shared<detail::FieldRef<B>>([target, fieldName] {
        B* f = find<B>(*target, fieldName);
        if (f == nullptr) fail<A>(fieldName);
        return f;
      });
    };
  }

  // A function that reads the field, looking it up on every call.
  template <class A, class B>
  static std::function<B(A&)> getter(const std::string& fieldName) {
    return [fieldName](A& obj) {
      B* f = find<B>(obj, fieldName);
      if (f == nullptr) fail<A>(fieldName);
      return *f;
    };
  }

 private:
  template <class A>
  [[noreturn]] static void fail(const std::string& fieldName) {
    throw std::invalid_argument("Type " + Functional::type_name_detail::demangle(typeid(A)) +
                                " does not have non public instance field '" + fieldName + "'!");
  }
};

}  // namespace com::quillbeam::WrenLib::reflection

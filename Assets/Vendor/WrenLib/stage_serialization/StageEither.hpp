#pragma once

// A choice between two editor-set values: `_isA` says which side the editor chose; only that side's
// field is read. The side not chosen may stay empty.

#include <fmt/format.h>

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::stage_serialization {

template <class A, class B>
class StageEither {
 public:
  StageEither() = default;
  virtual ~StageEither() = default;

  bool _isA = false;
  A a{};
  B b{};
  // Labels of the editor's form.
  std::string isADescription = fmt::format("Is {0}", Functional::typeName<A>());
  std::string aDescription = Functional::typeName<A>();
  std::string bDescription = Functional::typeName<B>();

  bool isA() const { return _isA; }
  bool isB() const { return !_isA; }
  // Left of `a` when the editor chose A, else Right of `b`.
  Functional::Either<A, B> value() const {
    return isB() ? Functional::Either<A, B>::Right(b) : Functional::Either<A, B>::Left(a);
  }

  void fields(engine::FieldVisitor& v) {
    v.field("_isA", _isA);
    v.field("a", a);
    v.field("b", b);
  }
};

}  // namespace com::quillbeam::WrenLib::stage_serialization

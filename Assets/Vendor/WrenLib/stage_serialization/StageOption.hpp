#pragma once

// An optional value set in the editor: a flag `_isSome` and the value `_value`, read at run time as an
// Option. `StageOption<>` is the untyped base. The editor stores only concrete kinds
// (StageOptionTypes.hpp); code reads them through these operations.
//
// An engine reference flagged as set but pointing at no object counts as empty while the game runs,
// and each such read logs an error; in edit mode (the engine not playing, or no engine) the flag alone
// decides.

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Ref.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/ISkipObjectValidationFields.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/detail/ObjectText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::stage_serialization {

namespace detail {

template <class E>
concept HasEnumEntries = requires(E e) {
  enumEntries(e);
};

// One editor field of any element type, in the forms the data files know.
template <class A>
void visitValue(engine::FieldVisitor& v, const char* name, A& a) {
  if constexpr (std::is_same_v<A, Data::Duration>) {
    std::int32_t millis = a.millis();
    v.field(name, millis);
    if (v.reading()) a = Data::Duration(millis);
  } else if constexpr (std::is_same_v<A, std::uint64_t>) {
    auto raw = std::bit_cast<std::int64_t>(a);
    v.field(name, raw);
    if (v.reading()) a = std::bit_cast<std::uint64_t>(raw);
  } else if constexpr (std::is_enum_v<A> && !HasEnumEntries<A>) {
    auto raw = static_cast<std::int32_t>(a);
    v.field(name, raw);
    if (v.reading()) a = static_cast<A>(raw);
  } else {
    v.field(name, a);
  }
}

inline bool gameIsRunning() {
  const engine::Engine* e = engine::Engine::current();
  return e != nullptr && e->isPlaying();
}

}  // namespace detail

template <class A = void>
class StageOption;

template <>
class StageOption<void> {
 public:
  virtual ~StageOption() = default;
  virtual bool isSome() const = 0;
  bool isNone() const { return !isSome(); }
};

template <class A>
class StageOption : public StageOption<void>,
                    public virtual Reactive::Ref<Functional::Option<A>>,
                    public ISkipObjectValidationFields {
 public:
  // The editor's: empty.
  StageOption() = default;
  explicit StageOption(const Functional::Option<A>& option)
      : _isSome(option.isSome()), _value(option.isSome() ? option.get() : A{}) {}

  bool isSome() const override {
    if (!_isSome) return false;
    if (detail::isAbsent(_value) && detail::gameIsRunning()) {
      Logger::ILogExts::error(
          Logger::Log::d(),
          fmt::format("{0} of {1} was marked as Some, but referencing value was null!", "StageOption",
                      Functional::type_name_detail::demangle(typeid(*this))));
      return false;
    }
    return true;
  }

  Functional::Option<A> value() const override {
    return isSome() ? Functional::Option<A>(_value) : Functional::Option<A>();
  }
  void setValue(Functional::Option<A> option) override {
    _isSome = option.isSome();
    _value = option.isSome() ? option.get() : A{};
  }
  operator Functional::Option<A>() const { return value(); }  // NOLINT: reads as the option it holds

  // `_value` as it stands, flag and liveness untested.
  const A& unsafeGetValue() const { return _value; }

  friend bool operator==(const StageOption& a, const StageOption& b) { return a.value() == b.value(); }

  // "Some(3)" or "None".
  virtual std::string ToString() const {
    auto v = value();
    return v.isSome() ? "Some(" + detail::valueText(v.get()) + ")" : "None";
  }

  void fields(engine::FieldVisitor& v) {
    v.field("_isSome", _isSome);
    detail::visitValue(v, "_value", _value);
  }

 protected:
  bool _isSome = false;
  A _value{};
};

template <class A>
std::string toString(const StageOption<A>& o) {
  return o.ToString();
}
template <class A>
std::ostream& operator<<(std::ostream& os, const StageOption<A>& o) {
  return os << o.ToString();
}

}  // namespace com::quillbeam::WrenLib::stage_serialization

#pragma once

// Why a configuration lookup failed: a missing key, a node of the wrong kind, or an exception
// thrown while converting a value. The describing (name, text) pairs are computed only when read,
// so an error that is only tested (as `or_` does) formats nothing.

#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"

namespace com::quillbeam::WrenLib::Configuration {

class ConfigLookupError final {
 public:
  enum class Kind : std::uint8_t { KEY_NOT_FOUND = 0, WRONG_TYPE = 1, EXCEPTION = 2 };
  using Extras = Collection::ImmutableArray<Tpl<std::string, std::string>>;
  using LazyExtras = std::shared_ptr<Functional::LazyVal<Extras>>;

  ConfigLookupError(Kind kind_, LazyExtras lazyExtras_);
  // An EXCEPTION error holding the exception, with no extras.
  explicit ConfigLookupError(std::exception_ptr exception_);

  static ConfigLookupError keyNotFound(LazyExtras extras);
  static ConfigLookupError wrongType(LazyExtras extras);
  static ConfigLookupError fromException(std::exception_ptr exception);
  // A lazy list of extras computed by `compute` on first demand.
  static LazyExtras lazy(Fn<Extras> compute);

  // Forces and returns the extras.
  const Extras& extras() const { return lazyExtras->strict(); }

  Kind kind;
  LazyExtras lazyExtras;
  Functional::Option<std::exception_ptr> exception;
};

const char* toString(ConfigLookupError::Kind kind);
// The exception's type and message ("com::...::FormatException: bad text").
std::string exceptionText(const std::exception_ptr& exception);

// "ConfigLookupError[KIND, [(name,text), ...]]", or for EXCEPTION "ConfigLookupError[EXCEPTION, text]".
std::string toString(const ConfigLookupError& e);
std::ostream& operator<<(std::ostream& o, const ConfigLookupError& e);

}  // namespace com::quillbeam::WrenLib::Configuration

/*
 * Builds lookup errors and turns them into text. The static makers pick the kind and pass on
 * either a lazy list of extras or a caught exception. Nothing here computes the extras until
 * toString reads them, which it does for every kind but EXCEPTION.
 */
#include "Assets/Vendor/WrenLib/Configuration/ConfigLookupError.hpp"

#include <typeinfo>

#include "Assets/Vendor/WrenLib/Functional/LazyValImpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Configuration {

ConfigLookupError::ConfigLookupError(Kind kind_, LazyExtras lazyExtras_)
    : kind(kind_), lazyExtras(std::move(lazyExtras_)) {}

// The empty list is still needed, since extras() dereferences lazyExtras whatever the kind.
ConfigLookupError::ConfigLookupError(std::exception_ptr exception_)
    : kind(Kind::EXCEPTION), lazyExtras(lazy([] { return Extras(); })), exception(std::move(exception_)) {}

ConfigLookupError ConfigLookupError::keyNotFound(LazyExtras extras) {
  return ConfigLookupError(Kind::KEY_NOT_FOUND, std::move(extras));
}
ConfigLookupError ConfigLookupError::wrongType(LazyExtras extras) {
  return ConfigLookupError(Kind::WRONG_TYPE, std::move(extras));
}
ConfigLookupError ConfigLookupError::fromException(std::exception_ptr exception) {
  return ConfigLookupError(std::move(exception));
}

ConfigLookupError::LazyExtras ConfigLookupError::lazy(Fn<Extras> compute) {
  return std::make_shared<Functional::LazyValImpl<Extras>>(std::move(compute));
}

const char* toString(ConfigLookupError::Kind kind) {
  switch (kind) {
    case ConfigLookupError::Kind::KEY_NOT_FOUND:
      return "KEY_NOT_FOUND";
    case ConfigLookupError::Kind::WRONG_TYPE:
      return "WRONG_TYPE";
    case ConfigLookupError::Kind::EXCEPTION:
      return "EXCEPTION";
  }
  // Reached only for a value outside the enumerators, such as one cast from 3.
  return "EXCEPTION";
}

std::string exceptionText(const std::exception_ptr& exception) {
  if (!exception) return "null";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    // The exception is caught by reference, so typeid names its dynamic type, not std::exception.
    return Functional::runtimeTypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::string toString(const ConfigLookupError& e) {
  std::string out = "ConfigLookupError[";
  out += toString(e.kind);
  out += ", ";
  if (e.kind == ConfigLookupError::Kind::EXCEPTION) {
    // An EXCEPTION error made through the two-argument constructor holds no exception and reads
    // "ConfigLookupError[EXCEPTION, null]".
    out += exceptionText(e.exception.isSome() ? e.exception.get() : std::exception_ptr());
  } else {
    out += '[';
    bool first = true;
    // Forces the lazy extras. ConfigFetchException's constructor comes here too, so throwing one
    // formats them.
    for (const auto& pair : e.extras()) {
      if (!first) out += ", ";
      first = false;
      out += Functional::text(pair);
    }
    out += ']';
  }
  return out + "]";
}

std::ostream& operator<<(std::ostream& o, const ConfigLookupError& e) {
  return o << toString(e);
}

}  // namespace com::quillbeam::WrenLib::Configuration

#pragma once

// A typed reader over a parsed configuration tree: a value is addressed by a dotted key below the
// reader's scope and read with a parser, a function from the node to a lookup error or the value.

#include <functional>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Configuration/ConfigFetchException.hpp"
#include "Assets/Vendor/WrenLib/Configuration/ConfigLookupError.hpp"
#include "Assets/Vendor/WrenLib/Configuration/ConfigNode.hpp"
#include "Assets/Vendor/WrenLib/Configuration/ConfigPath.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"

namespace com::quillbeam::WrenLib::Configuration {

// (full path of the value being read, node) -> error or value. Parsers read nodes; combinators in
// ConfigExts read the values of other parsers.
template <class A>
using ConfigParser =
    std::function<Functional::Either<ConfigLookupError, A>(const ConfigPath&, const ConfigNode&)>;

class IConfig {
 public:
  virtual ~IConfig() = default;

  // The node at `key`, with its full path, or the error that ended the walk there.
  struct Located {
    ConfigPath path;
    const ConfigNode* node;
  };
  virtual Functional::Either<ConfigLookupError, Located> locate(std::string_view key) const = 0;
  virtual const ConfigPath& scope() const = 0;
  virtual std::string ToString() const = 0;

  template <class A>
  Functional::Either<ConfigLookupError, A> eitherGet(std::string_view key,
                                                     const ConfigParser<A>& parser) const {
    auto at = locate(key);
    if (at.isLeft()) return Functional::Either<ConfigLookupError, A>::Left(at.leftOrThrow());
    const Located& l = at.rightOrThrow();
    return parser(l.path, *l.node);
  }

  // The value, or a thrown ConfigFetchException carrying the lookup error.
  template <class A>
  A get(std::string_view key, const ConfigParser<A>& parser) const {
    auto r = eitherGet(key, parser);
    if (r.isLeft()) throw ConfigFetchException(r.leftOrThrow());
    return r.rightOrThrow();
  }
};

}  // namespace com::quillbeam::WrenLib::Configuration

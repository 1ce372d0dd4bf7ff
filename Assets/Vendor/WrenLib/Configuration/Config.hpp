#pragma once

// The configuration reader over a tree whose maps come from a parsed configuration text, with the
// parsers of the plain types, GUIDs, date-times, ranges, URLs, nested readers and raw lists and maps.
//
// Lookup: the full path is the scope with the key appended (split at every "."; nothing escapes a
// dot). Every part but the last names a map, fetched from the current one; the last part is fetched
// with the caller's parser. A missing part is KEY_NOT_FOUND; an intermediate node that is not a map
// is WRONG_TYPE for the map type, reported with the full path of the lookup.
//
// A reader and its tree never change after construction; reading may be repeated and shares the
// tree. The parsers are made once, on first use, and shared.

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Configuration/IConfig.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Data/Range.hpp"
#include "Assets/Vendor/WrenLib/Data/URange.hpp"
#include "Assets/Vendor/WrenLib/Data/Url.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/System/Guid.hpp"

namespace com::quillbeam::WrenLib::Configuration {

class Config;

namespace detail {
template <>
struct ConfigTypeNameOf<Config> {
  static std::string get() { return "Config"; }
};
template <>
struct ConfigTypeNameOf<system::Guid> {
  static std::string get() { return "Guid"; }
};
template <>
struct ConfigTypeNameOf<Data::Range> {
  static std::string get() { return "Range"; }
};
template <>
struct ConfigTypeNameOf<Data::FRange> {
  static std::string get() { return "FRange"; }
};
template <>
struct ConfigTypeNameOf<Data::URange> {
  static std::string get() { return "URange"; }
};
template <>
struct ConfigTypeNameOf<Data::Url> {
  static std::string get() { return "Url"; }
};
}  // namespace detail

class Config final : public IConfig {
 public:
  template <class A>
  using Parser = ConfigParser<A>;
  template <class A>
  using Result = Functional::Either<ConfigLookupError, A>;

  Config(ConfigMapPtr root, ConfigPath scope);
  Config(ConfigMap root, ConfigPath scope = ConfigPath::root());

  Functional::Either<ConfigLookupError, Located> locate(std::string_view key) const override;
  const ConfigPath& scope() const override { return _scope; }
  const ConfigMapPtr& root() const { return _root; }
  // Config(scope: "ConfigPath[..]", root: [..])
  std::string ToString() const override;
  friend std::string toString(const Config& c) { return c.ToString(); }

  // The right value, or a thrown ConfigFetchException with the left error.
  template <class A>
  static A e2a(const Result<A>& either) {
    if (either.isLeft()) throw ConfigFetchException(either.leftOrThrow());
    return either.rightOrThrow();
  }

  // A WRONG_TYPE error for a value that is not an A; the extras are ("path", "expected-type",
  // "actual-type", "extraInfo", "node-contents").
  template <class A, class V>
  static ConfigLookupError parseErrorFor(const ConfigPath& path, const V& node, std::string extraInfo = {}) {
    return ConfigLookupError::wrongType(ConfigLookupError::lazy([path, node, extraInfo]() {
      using P = Tpl<std::string, std::string>;
      return ConfigLookupError::Extras{P{"path", path.pathStrWithBase()},
                                       P{"expected-type", configTypeName<A>()},
                                       P{"actual-type", actualTypeName(node)}, P{"extraInfo", extraInfo},
                                       P{"node-contents", debugText(node)}};
    }));
  }
  template <class A, class V>
  static Result<A> parseErrorEFor(const ConfigPath& path, const V& node, std::string extraInfo = {}) {
    return Result<A>::Left(parseErrorFor<A>(path, node, std::move(extraInfo)));
  }

  // Accepts a node holding exactly an A; anything else (no value included) is WRONG_TYPE.
  template <class A>
  static const Parser<A>& createCastParser() {
    static const Parser<A> parser = [](const ConfigPath& path, const ConfigNode& node) -> Result<A> {
      if (const A* a = node.as<A>()) return Result<A>::Right(*a);
      return parseErrorEFor<A>(path, node);
    };
    return parser;
  }

  // Views a map node as a nested reader and reads `key` from it with `aParser`.
  template <class A>
  static Parser<A> configPathedParser(std::string key, Parser<A> aParser) {
    return [key = std::move(key), aParser = std::move(aParser)](const ConfigPath& path,
                                                                const ConfigNode& node) -> Result<A> {
      auto nested = configParser()(path, node);
      if (nested.isLeft()) return Result<A>::Left(nested.leftOrThrow());
      return nested.rightOrThrow().eitherGet(key, aParser);
    };
  }

  // A map node with "lower" and "upper", both read with `aParser` by a nested reader, combined.
  template <class A, class LowerUpperToRange>
  static auto rangeParser(Parser<A> aParser, LowerUpperToRange lowerUpperToRange) {
    using R = std::decay_t<std::invoke_result_t<LowerUpperToRange, const A&, const A&>>;
    return Parser<R>([aParser = std::move(aParser), f = std::move(lowerUpperToRange)](
                         const ConfigPath& path, const ConfigNode& node) -> Result<R> {
      auto nested = configParser()(path, node);
      if (nested.isLeft()) return Result<R>::Left(nested.leftOrThrow());
      const Config& cfg = nested.rightOrThrow();
      auto lower = cfg.eitherGet("lower", aParser);
      if (lower.isLeft()) return Result<R>::Left(lower.leftOrThrow());
      auto upper = cfg.eitherGet("upper", aParser);
      if (upper.isLeft()) return Result<R>::Left(upper.leftOrThrow());
      return Result<R>::Right(f(lower.rightOrThrow(), upper.rightOrThrow()));
    });
  }

  static const Parser<ConfigNode>& objectParser();
  static const Parser<ConfigListPtr>& objectListParser();
  static const Parser<ConfigMapPtr>& jsClassParser();
  static const Parser<Config>& configParser();
  static const Parser<std::string>& stringParser();
  static const Parser<system::Guid>& guidParser();
  static const Parser<std::int32_t>& intParser();
  static const Parser<std::uint8_t>& byteParser();
  static const Parser<std::uint16_t>& ushortParser();
  static const Parser<std::uint32_t>& uintParser();
  static const Parser<std::int64_t>& longParser();
  static const Parser<std::uint64_t>& ulongParser();
  static const Parser<float>& floatParser();
  static const Parser<double>& doubleParser();
  static const Parser<bool>& boolParser();
  static const Parser<system::DateTime>& dateTimeParser();
  static const Parser<Data::Range>& iRangeParser();
  static const Parser<Data::FRange>& fRangeParser();
  static const Parser<Data::URange>& uRangeParser();
  static const Parser<Data::Url>& urlParser();
  static const Parser<Data::Url>& uriEscapedUrlParser();

 private:
  template <class V>
  static std::string actualTypeName(const V& v) {
    if constexpr (std::is_same_v<V, ConfigNode>) {
      return v.typeName();
    } else {
      return configTypeName<V>();
    }
  }
  template <class V>
  static std::string debugText(const V& v) {
    if constexpr (std::is_same_v<V, ConfigNode>) {
      return asDebugString(v);
    } else if constexpr (std::is_same_v<V, std::string>) {
      return "'" + v + "'";
    } else {
      return Functional::text(v);
    }
  }

  ConfigMapPtr _root;
  ConfigPath _scope;
};

}  // namespace com::quillbeam::WrenLib::Configuration

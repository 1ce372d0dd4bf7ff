/*
 * Finds nodes in a tree of configuration maps and turns them into typed values. `locate` walks the
 * path and hands out the node; a parser then converts it, and both report failure as a
 * ConfigLookupError in the Left side. Most parsers come from a few factories (exact cast, integer,
 * floating point, text, range), so a change to a factory reaches every parser built from it.
 */
#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"

#include <optional>
#include <utility>

#include "Assets/Vendor/WrenLib/System/Uri.hpp"

namespace com::quillbeam::WrenLib::Configuration {

Config::Config(ConfigMapPtr root, ConfigPath scope) : _root(std::move(root)), _scope(std::move(scope)) {
  // A null root becomes an empty map, so the other methods can dereference `_root` unchecked and a
  // lookup ends in KEY_NOT_FOUND.
  if (!_root) _root = std::make_shared<const ConfigMap>();
}

Config::Config(ConfigMap root, ConfigPath scope)
    : Config(std::make_shared<const ConfigMap>(std::move(root)), std::move(scope)) {}

// With scope "a" and key "b.c" the parts are a, b, c: a and b must be maps and are stepped into,
// and the node at c is returned unparsed.
Functional::Either<ConfigLookupError, IConfig::Located> Config::locate(std::string_view key) const {
  using R = Functional::Either<ConfigLookupError, Located>;
  const ConfigPath full = _scope / key;
  ConfigMapPtr current = _root;
  const auto& parts = full.path;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const auto it = current->find(part);
    if (it == current->end()) {
      // Everything is captured by value, because the extras may be built after this call has
      // returned. The copied `current` pointer keeps its map alive until then.
      return R::Left(
          ConfigLookupError::keyNotFound(ConfigLookupError::lazy([full, current, part, scope = _scope]() {
            using P = Tpl<std::string, std::string>;
            // "current" shows the map in which the part was missing, which is the root only when
            // the first part fails.
            return ConfigLookupError::Extras{P{"part", part}, P{"path", full.pathStrWithBase()},
                                             P{"current", asDebugString(*current)},
                                             P{"scope", scope.pathStrWithBase()}};
          })));
    }
    // The result points into the tree instead of copying the node, so it must not be used after
    // the tree is gone.
    if (i + 1 == parts.size()) return R::Right(Located{full, &it->second});
    // An intermediate node must be a map. The error is rewrapped because the two Either types
    // differ in their right side.
    auto next = jsClassParser()(full, it->second);
    if (next.isLeft()) return R::Left(next.leftOrThrow());
    current = next.rightOrThrow();
  }
  // A key always has at least one part, so the loop returns.
  return R::Left(
      ConfigLookupError::keyNotFound(ConfigLookupError::lazy([] { return ConfigLookupError::Extras(); })));
}

std::string Config::ToString() const {
  return fmt::format("{0}({1}: \"{2}\", {3}: {4})", "Config", "scope", toString(_scope), "root",
                     toString(*_root));
}

namespace {

template <class A>
using Result = Functional::Either<ConfigLookupError, A>;

// An integer node's value of the kinds a parser accepts, as a signed or an unsigned 64-bit number.
struct IntegerNode {
  // integerOf fills exactly one of the two. Unsigned kinds keep their own field, so a UInt64 above
  // the Int64 maximum is not turned negative.
  std::optional<std::int64_t> s;
  std::optional<std::uint64_t> u;
};

// Empty means the kind is refused. Floating-point nodes are refused too, even when they hold a
// whole number such as 5.0.
std::optional<IntegerNode> integerOf(const ConfigNode& node, bool acceptUInt16) {
  switch (node.kind()) {
    case ConfigNode::Kind::Int32:
      return IntegerNode{*node.as<std::int32_t>(), {}};
    case ConfigNode::Kind::Int64:
      return IntegerNode{*node.as<std::int64_t>(), {}};
    case ConfigNode::Kind::UInt32:
      return IntegerNode{{}, *node.as<std::uint32_t>()};
    case ConfigNode::Kind::UInt64:
      return IntegerNode{{}, *node.as<std::uint64_t>()};
    case ConfigNode::Kind::UInt16:
      if (acceptUInt16) return IntegerNode{{}, *node.as<std::uint16_t>()};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// A number outside the target type is the target type's WRONG_TYPE error, like a node of another kind.
template <class T>
Config::Parser<T> integerParser(bool acceptUInt16) {
  // std::in_range compares by value across signedness. For a uint8_t target, 255 passes and 300
  // fails; for a uint32_t target, -1 fails instead of wrapping to 4294967295.
  return [acceptUInt16](const ConfigPath& path, const ConfigNode& node) -> Result<T> {
    const auto n = integerOf(node, acceptUInt16);
    if (n && n->s && std::in_range<T>(*n->s)) return Result<T>::Right(static_cast<T>(*n->s));
    if (n && n->u && std::in_range<T>(*n->u)) return Result<T>::Right(static_cast<T>(*n->u));
    return Config::parseErrorEFor<T>(path, node);
  };
}

template <class T>
Config::Parser<T> floatingParser() {
  // Integers are accepted here, whereas the integer parsers refuse floating-point nodes. The cast
  // may round: 16777217 read as float gives 16777216. UInt16 nodes fall to the default and are
  // WRONG_TYPE.
  return [](const ConfigPath& path, const ConfigNode& node) -> Result<T> {
    switch (node.kind()) {
      case ConfigNode::Kind::Double:
        return Result<T>::Right(static_cast<T>(*node.as<double>()));
      case ConfigNode::Kind::Float:
        return Result<T>::Right(static_cast<T>(*node.as<float>()));
      case ConfigNode::Kind::Int64:
        return Result<T>::Right(static_cast<T>(*node.as<std::int64_t>()));
      case ConfigNode::Kind::UInt64:
        return Result<T>::Right(static_cast<T>(*node.as<std::uint64_t>()));
      case ConfigNode::Kind::Int32:
        return Result<T>::Right(static_cast<T>(*node.as<std::int32_t>()));
      case ConfigNode::Kind::UInt32:
        return Result<T>::Right(static_cast<T>(*node.as<std::uint32_t>()));
      default:
        return Config::parseErrorEFor<T>(path, node);
    }
  };
}

// A text's value through `f`, or the WRONG_TYPE error of the text parser for any other node.
template <class T, class F>
Config::Parser<T> fromText(F f) {
  // `f` gets the path and node as well as the text, so it can build its own WRONG_TYPE error when
  // the text does not convert.
  return [f](const ConfigPath& path, const ConfigNode& node) -> Result<T> {
    const auto text = Config::stringParser()(path, node);
    if (text.isLeft()) return Result<T>::Left(text.leftOrThrow());
    return f(path, node, text.rightOrThrow());
  };
}

// Works byte by byte, so a multi-byte character can become several escapes. The unsigned type
// keeps each byte in 0 to 255: a refused byte 0xE9 becomes "%E9", always two hex digits.
std::string escapeForUri(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (system::Uri::staysAsIs(static_cast<char>(c))) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{0:02X}", c);
    }
  }
  return out;
}

}  // namespace

// Accepts any node unchanged and so never fails; for callers that want to inspect the kind
// themselves.
const Config::Parser<ConfigNode>& Config::objectParser() {
  static const Parser<ConfigNode> p = [](const ConfigPath&, const ConfigNode& node) {
    return Result<ConfigNode>::Right(node);
  };
  return p;
}
const Config::Parser<ConfigListPtr>& Config::objectListParser() {
  return createCastParser<ConfigListPtr>();
}
const Config::Parser<ConfigMapPtr>& Config::jsClassParser() {
  return createCastParser<ConfigMapPtr>();
}

// The nested reader shares the map as its root and starts from an empty scope, so its keys are
// looked up from this map. The path travels along only as the base, for use in error texts.
const Config::Parser<Config>& Config::configParser() {
  static const Parser<Config> p = [](const ConfigPath& path, const ConfigNode& node) -> Result<Config> {
    if (const auto* m = node.as<ConfigMapPtr>())
      return Result<Config>::Right(Config(*m, ConfigPath::root().baseOn(path)));
    return parseErrorEFor<Config>(path, node);
  };
  return p;
}

const Config::Parser<std::string>& Config::stringParser() {
  return createCastParser<std::string>();
}

const Config::Parser<system::Guid>& Config::guidParser() {
  static const Parser<system::Guid> p =
      fromText<system::Guid>([](const ConfigPath&, const ConfigNode&, const std::string& text) {
        // Guid::parse reports bad text by throwing. The catch turns that into a Left, so the
        // caller gets an error built from the exception, not a WRONG_TYPE.
        try {
          return Result<system::Guid>::Right(system::Guid::parse(text));
        } catch (...) {
          return Result<system::Guid>::Left(ConfigLookupError::fromException(std::current_exception()));
        }
      });
  return p;
}

const Config::Parser<std::int32_t>& Config::intParser() {
  static const Parser<std::int32_t> p = integerParser<std::int32_t>(false);
  return p;
}
const Config::Parser<std::uint8_t>& Config::byteParser() {
  static const Parser<std::uint8_t> p = integerParser<std::uint8_t>(false);
  return p;
}
// The one integer parser that also accepts nodes of kind UInt16; the others pass false and answer
// WRONG_TYPE for them.
const Config::Parser<std::uint16_t>& Config::ushortParser() {
  static const Parser<std::uint16_t> p = integerParser<std::uint16_t>(true);
  return p;
}
const Config::Parser<std::uint32_t>& Config::uintParser() {
  static const Parser<std::uint32_t> p = integerParser<std::uint32_t>(false);
  return p;
}
const Config::Parser<std::int64_t>& Config::longParser() {
  static const Parser<std::int64_t> p = integerParser<std::int64_t>(false);
  return p;
}
const Config::Parser<std::uint64_t>& Config::ulongParser() {
  static const Parser<std::uint64_t> p = integerParser<std::uint64_t>(false);
  return p;
}
const Config::Parser<float>& Config::floatParser() {
  static const Parser<float> p = floatingParser<float>();
  return p;
}
const Config::Parser<double>& Config::doubleParser() {
  static const Parser<double> p = floatingParser<double>();
  return p;
}
const Config::Parser<bool>& Config::boolParser() {
  return createCastParser<bool>();
}

const Config::Parser<system::DateTime>& Config::dateTimeParser() {
  static const Parser<system::DateTime> p = [](const ConfigPath& path,
                                               const ConfigNode& node) -> Result<system::DateTime> {
    // A node that already holds a date-time is taken as it is; anything else must be text.
    if (const auto* d = node.as<system::DateTime>()) return Result<system::DateTime>::Right(*d);
    return fromText<system::DateTime>(
        [](const ConfigPath& path, const ConfigNode& node, const std::string& text) {
          const auto parsed = system::DateTime::tryParse(text);
          if (parsed.isSuccess()) return Result<system::DateTime>::Right(parsed.unsafeGet());
          std::string message;
          // Rethrowing is the way to reach the message inside the stored exception. It ends up as
          // "extraInfo" of the WRONG_TYPE error.
          try {
            std::rethrow_exception(parsed.unsafeException());
          } catch (const std::exception& e) {
            message = e.what();
          } catch (...) {
            message = "unknown exception";
          }
          return parseErrorEFor<system::DateTime>(path, node, message);
        })(path, node);
  };
  return p;
}

// A map with lower 1 and upper 5 gives Range(1, 5). Lower is read first, so when both bounds are
// bad only its error is reported.
const Config::Parser<Data::Range>& Config::iRangeParser() {
  static const Parser<Data::Range> p = rangeParser(
      intParser(), [](std::int32_t lower, std::int32_t upper) { return Data::Range(lower, upper); });
  return p;
}
// Bounds go through floatParser, so integer nodes are accepted as well.
const Config::Parser<Data::FRange>& Config::fRangeParser() {
  static const Parser<Data::FRange> p =
      rangeParser(floatParser(), [](float lower, float upper) { return Data::FRange(lower, upper); });
  return p;
}
// A negative bound is WRONG_TYPE, because uintParser refuses it before the range is built.
const Config::Parser<Data::URange>& Config::uRangeParser() {
  static const Parser<Data::URange> p = rangeParser(
      uintParser(), [](std::uint32_t lower, std::uint32_t upper) { return Data::URange(lower, upper); });
  return p;
}

// Wraps the text as it stands, without escaping; uriEscapedUrlParser is the variant for text that
// still needs it.
const Config::Parser<Data::Url>& Config::urlParser() {
  static const Parser<Data::Url> p =
      fromText<Data::Url>([](const ConfigPath&, const ConfigNode&, const std::string& text) {
        return Result<Data::Url>::Right(Data::Url(text));
      });
  return p;
}
// Escapes before wrapping. Text that is already escaped can change again if "%" is not among the
// characters that staysAsIs keeps.
const Config::Parser<Data::Url>& Config::uriEscapedUrlParser() {
  static const Parser<Data::Url> p =
      fromText<Data::Url>([](const ConfigPath&, const ConfigNode&, const std::string& text) {
        return Result<Data::Url>::Right(Data::Url(escapeForUri(text)));
      });
  return p;
}

}  // namespace com::quillbeam::WrenLib::Configuration

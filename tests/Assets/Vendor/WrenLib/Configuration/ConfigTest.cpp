// The configuration reader over a tree parsed from JSON: every lookup and parser as one table of
// (key, parser) -> value or the full text of the error, then the combinators, laziness of error
// details and the throwing forms.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"
#include "Assets/Vendor/WrenLib/Configuration/ConfigExts.hpp"
#include "Assets/Vendor/WrenLib/Configuration/IConfigExts.hpp"
#include "Assets/Vendor/WrenLib/Configuration/JsonConfigTree.hpp"
#include "Assets/Vendor/WrenLib/Configuration/ValueTypeParsers.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace {

namespace wcfg = com::quillbeam::WrenLib::Configuration;
namespace wf = com::quillbeam::WrenLib::Functional;
using wcfg::Config;
using wcfg::ConfigPath;

constexpr const char* Tree = R"({
  "a": {"b": 5},
  "n": 3,
  "world": {"speed": 2.5, "level": {"count": 7}},
  "ints": {"big": 3000000000, "long": -3000000000, "neg": -1, "byte": 255, "over": 256,
           "max": 2147483647, "huge": 18446744073709551615},
  "text": "hi",
  "flag": true,
  "nothing": null,
  "when": "2024-03-05T10:20:30Z",
  "notDate": "yesterday",
  "id": "00112233-4455-6677-8899-aabbccddeeff",
  "notId": "xyz",
  "range": {"lower": 1, "upper": 9},
  "badRange": {"lower": "x", "upper": 2},
  "halfRange": {"upper": 2},
  "frange": {"lower": 0.5, "upper": 1},
  "urange": {"lower": 0, "upper": 4000000000},
  "list": [1, "x"],
  "url": "http://a.b/c d\u00e9?q=1%",
  "dur": 1500,
  "dotted": {"": {"x": 1}}
})";

// Parses afresh on each call, so no test sees error details or other state left by another.
Config tree() {
  return Config(wcfg::JsonConfigTree::parse(Tree), ConfigPath::root());
}

// A lookup's outcome: "= " and the value's text, or the error's text.
using Lookup = std::function<std::string(const Config&)>;

// Hides the parser's result type behind a function that returns text, so that parsers of ints,
// dates and ranges fit in one table. The "= " prefix keeps a value from being mistaken for an
// error. Key, parser and describe are captured by value because the function outlives the
// arguments it was built from.
template <class A, class Describe>
Lookup lookup(std::string key, wcfg::ConfigParser<A> parser, Describe describe) {
  return [key, parser, describe](const Config& cfg) {
    const auto r = cfg.eitherGet(key, parser);
    return r.isRight() ? "= " + describe(r.rightOrThrow()) : toString(r.leftOrThrow());
  };
}
// Uses the library's general text for the value, which prints a true bool as "True" and a double
// of 3 as "3".
template <class A>
Lookup lookup(std::string key, wcfg::ConfigParser<A> parser) {
  return lookup(std::move(key), std::move(parser), [](const A& a) { return wf::text(a); });
}

// Builds the whole text of a type mismatch, with the parts in the order the error lists them.
// extraInfo is printed even when empty: wrongType("a.b", "string", "int32", "5") contains
// "(extraInfo,), (node-contents,5)". Texts in node-contents carry single quotes, so callers pass
// "'hi'" and not "hi".
std::string wrongType(const std::string& path, const std::string& expected, const std::string& actual,
                      const std::string& contents, const std::string& extraInfo = "") {
  return "ConfigLookupError[WRONG_TYPE, [(path," + path + "), (expected-type," + expected +
         "), (actual-type," + actual + "), (extraInfo," + extraInfo + "), (node-contents," + contents + ")]]";
}
// part is the key that was not found, path the full path asked for, and current the map that was
// searched. scope is the prefix added by enclosing readers, such as "(world).", and is empty for a
// lookup made from the root.
std::string keyNotFound(const std::string& part, const std::string& path, const std::string& current,
                        const std::string& scope) {
  return "ConfigLookupError[KEY_NOT_FOUND, [(part," + part + "), (path," + path + "), (current," + current +
         "), (scope," + scope + ")]]";
}

// Runs single parsers against the tree and compares the full text of each outcome, so a change to
// a path, a type name or the order of details shows up here.
TEST(ConfigReader, LookupsAndTypedErrors) {
  const auto cfg = tree();
  const auto node = [](const wcfg::ConfigNode& n) { return toString(n); };
  // Only the size is shown, because the list mixes a number and a text.
  const auto list = [](const wcfg::ConfigListPtr& l) { return std::to_string(l->size()) + " nodes"; };
  // level comes before speed although the tree writes speed first, so the printed order is not
  // that of the source.
  const auto world = "Dictionary[\n  [level, Dictionary[\n    [count, 7]\n  ]],\n  [speed, 2.5]\n]";
  struct Row {
    std::string name;
    Lookup run;
    std::string expected;
  };
  // Keys are split at each dot and empty parts count: "a." looks for an empty key inside a and
  // fails, while "dotted..x" passes through the empty key and finds 1. The actual type named in an
  // error depends on the size of the number: 5 is an int32, 3000000000 an int64 and
  // 18446744073709551615 a uint64. A value that is present but does not fit is thus a type
  // mismatch, not a missing key. Each nested reader wraps the path so far in parentheses, so two
  // of them give "((world).level).count".
  const std::vector<Row> rows = {
      {"nested key", lookup("a.b", Config::intParser()), "= 5"},
      {"wrong type", lookup("a.b", Config::stringParser()), wrongType("a.b", "string", "int32", "5")},
      {"missing key", lookup("a.c", Config::intParser()),
       keyNotFound("c", "a.c", "Dictionary[\n  [b, 5]\n]", "")},
      {"intermediate not a map", lookup("n.b", Config::intParser()), wrongType("n.b", "map", "int32", "3")},
      {"empty key part", lookup("a.", Config::intParser()),
       keyNotFound("", "a.", "Dictionary[\n  [b, 5]\n]", "")},
      {"empty middle part", lookup("dotted..x", Config::intParser()), "= 1"},
      // Nested readers report paths in parentheses, one level per reader.
      {"nested reader", lookup("world", Config::configPathedParser("speed", Config::floatParser())), "= 2.5"},
      {"nested reader, missing key", lookup("world", Config::configPathedParser("nope", Config::intParser())),
       keyNotFound("nope", "(world).nope", world, "(world).")},
      {"reader nested twice",
       lookup("world", Config::configPathedParser(
                           "level", Config::configPathedParser("count", Config::stringParser()))),
       wrongType("((world).level).count", "string", "int32", "7")},
      {"configParser of a text", lookup("text", Config::configParser()),
       wrongType("text", "Config", "string", "'hi'")},
      // Integers take a number only when it fits.
      {"int32 above range", lookup("ints.big", Config::intParser()),
       wrongType("ints.big", "int32", "int64", "3000000000")},
      {"int64", lookup("ints.big", Config::longParser()), "= 3000000000"},
      {"uint32", lookup("ints.big", Config::uintParser()), "= 3000000000"},
      {"uint32 of a negative", lookup("ints.neg", Config::uintParser()),
       wrongType("ints.neg", "uint32", "int32", "-1")},
      {"uint64 of a negative", lookup("ints.long", Config::ulongParser()),
       wrongType("ints.long", "uint64", "int64", "-3000000000")},
      {"byte 255", lookup("ints.byte", Config::byteParser()), "= 255"},
      {"byte 256", lookup("ints.over", Config::byteParser()), wrongType("ints.over", "byte", "int32", "256")},
      {"byte -1", lookup("ints.neg", Config::byteParser()), wrongType("ints.neg", "byte", "int32", "-1")},
      {"int32 max", lookup("ints.max", Config::intParser()), "= 2147483647"},
      {"uint16 above range", lookup("ints.max", Config::ushortParser()),
       wrongType("ints.max", "uint16", "int32", "2147483647")},
      {"uint64 max", lookup("ints.huge", Config::ulongParser()), "= 18446744073709551615"},
      {"int32 of a uint64", lookup("ints.huge", Config::intParser()),
       wrongType("ints.huge", "int32", "uint64", "18446744073709551615")},
      {"int64 of a uint64 max", lookup("ints.huge", Config::longParser()),
       wrongType("ints.huge", "int64", "uint64", "18446744073709551615")},
      {"int32 of a text", lookup("text", Config::intParser()), wrongType("text", "int32", "string", "'hi'")},
      // Floats take any number.
      {"float32", lookup("world.speed", Config::floatParser()), "= 2.5"},
      {"float64 of an int", lookup("n", Config::doubleParser()), "= 3"},
      {"float32 of a text", lookup("text", Config::floatParser()),
       wrongType("text", "float32", "string", "'hi'")},
      {"bool", lookup("flag", Config::boolParser()), "= True"},
      {"bool of a number", lookup("n", Config::boolParser()), wrongType("n", "bool", "int32", "3")},
      {"no value", lookup("nothing", Config::objectParser(), node), "= null"},
      {"text of no value", lookup("nothing", Config::stringParser()),
       wrongType("nothing", "string", "null", "null")},
      {"list", lookup("list", Config::objectListParser(), list), "= 2 nodes"},
      {"list of a map", lookup("a", Config::objectListParser(), list),
       wrongType("a", "list", "map", "Dictionary[\n  [b, 5]\n]")},
      {"map", lookup("a", Config::jsClassParser(), [](const wcfg::ConfigMapPtr& m) { return toString(*m); }),
       "= [[b, 5]]"},
      // Date-times and GUIDs come from texts.
      {"date-time", lookup("when", Config::dateTimeParser()), "= 2024-03-05T10:20:30Z"},
      {"date-time of a bad text", lookup("notDate", Config::dateTimeParser()),
       wrongType("notDate", "DateTime", "string", "'yesterday'",
                 "String 'yesterday' was not recognized as a valid DateTime.")},
      {"date-time of a number", lookup("n", Config::dateTimeParser()),
       wrongType("n", "string", "int32", "3")},
      {"guid", lookup("id", Config::guidParser()), "= 00112233-4455-6677-8899-aabbccddeeff"},
      {"guid of a bad text", lookup("notId", Config::guidParser()),
       "ConfigLookupError[EXCEPTION, FormatException: Guid should contain 32 "
       "digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx), was 'xyz'.]"},
      {"guid of a number", lookup("n", Config::guidParser()), wrongType("n", "string", "int32", "3")},
      // Ranges are maps read by a nested reader.
      {"int range", lookup("range", Config::iRangeParser()),
       "= " + wf::text(com::quillbeam::WrenLib::Data::Range(1, 9))},
      {"float range", lookup("frange", Config::fRangeParser()),
       "= " + wf::text(com::quillbeam::WrenLib::Data::FRange(0.5f, 1))},
      {"uint range", lookup("urange", Config::uRangeParser()),
       "= " + wf::text(com::quillbeam::WrenLib::Data::URange(0, 4000000000u))},
      {"range with a bad bound", lookup("badRange", Config::iRangeParser()),
       wrongType("(badRange).lower", "int32", "string", "'x'")},
      {"range without lower", lookup("halfRange", Config::iRangeParser()),
       keyNotFound("lower", "(halfRange).lower", "Dictionary[\n  [upper, 2]\n]", "(halfRange).")},
      {"range of a text", lookup("text", Config::iRangeParser()),
       wrongType("text", "Config", "string", "'hi'")},
      {"url", lookup("url", Config::urlParser()), "= Url(http://a.b/c d\xC3\xA9?q=1%)"},
      {"url escaped", lookup("url", Config::uriEscapedUrlParser()), "= Url(http://a.b/c%20d%C3%A9?q=1%25)"},
      {"duration", lookup("dur", wcfg::ValueTypeParsers::durationConfigParser()),
       "= " + wf::text(com::quillbeam::WrenLib::Data::Duration(1500))},
      {"duration of a text", lookup("text", wcfg::ValueTypeParsers::durationConfigParser()),
       wrongType("text", "int32", "string", "'hi'")},
  };
  for (const auto& r : rows) {
    // Names the row in a failure message, as all rows share the same check below.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.run(cfg), r.expected);
  }
}

// Covers parsers built from other parsers. The path has to survive each layer, and where several
// parsers take part the table fixes whose error is reported.
TEST(ConfigReader, CombinatorsKeepThePathAndPickTheRightError) {
  namespace ce = wcfg::ConfigExts;
  const auto cfg = tree();
  const wcfg::ConfigParser<std::int32_t> ints = Config::intParser();
  // Halves even values and refuses odd ones by returning no value. The 5 at a.b is refused, and
  // the error reads oddly, expecting int32 and finding int32, because the type was right and only
  // the value was turned down.
  const auto half = ce::flatMap(ints, [](const std::int32_t& v) {
    return v % 2 == 0 ? wf::Option<std::int32_t>(v / 2) : wf::Option<std::int32_t>();
  });
  // The two-argument form also receives the path, so a.b gives "a.b=5".
  const auto describePath = ce::map(
      ints, [](const ConfigPath& p, const std::int32_t& v) { return p.pathStr() + "=" + std::to_string(v); });
  // Returning an either lets the function supply its own error. The 3 at n is not above 4, so the
  // mismatch carries "too small" as its extra info.
  const auto checked = ce::flatMap(ints, [](const ConfigPath& p, const std::int32_t& v) {
    using R = Config::Result<std::int32_t>;
    return v > 4 ? R::Right(v) : Config::parseErrorEFor<std::int32_t>(p, v, "too small");
  });
  // Only a 3 throws. At n the exception turns into an EXCEPTION error naming its type and message,
  // while the 5 at a.b passes through unchanged.
  const auto throwing = ce::flatMapTry(ints, [](const ConfigPath&, const std::int32_t& v) -> std::int32_t {
    if (v == 3) throw std::runtime_error("three");
    return v;
  });
  // This exception already carries a lookup error, and that error is returned as it is, not
  // wrapped as EXCEPTION. The bool and string in the expected text come from the error built here,
  // not from the int that was read.
  const auto rethrowing = ce::flatMapTry(ints, [](const ConfigPath& p, const std::int32_t&) -> std::int32_t {
    throw wcfg::ConfigFetchException(Config::parseErrorFor<bool>(p, std::string("carried")));
  });
  // Gives the length of a text as an int, so the result of or_ shows which parser answered: "hi"
  // yields 2, which the int parser could not have produced.
  const wcfg::ConfigParser<std::int32_t> asText = ce::map(
      Config::stringParser(), [](const std::string& s) { return static_cast<std::int32_t>(s.size()); });
  struct Row {
    std::string name;
    Lookup run;
    std::string expected;
  };
  // or_ tries the second parser only to replace a failure, and when both fail the second's error
  // is kept: for flag that is "expected string", not "expected int32". and_ reports the error of
  // whichever side failed and pairs the values when both succeed. The result of flatMap is not
  // checked again, so 255 + 1 gives a plain 256.
  const std::vector<Row> rows = {
      {"map with path", lookup("a.b", describePath), "= a.b=5"},
      {"map passes errors", lookup("text", describePath), wrongType("text", "int32", "string", "'hi'")},
      {"flatMap refused", lookup("a.b", half), wrongType("a.b", "int32", "int32", "5")},
      {"flatMap",
       lookup("ints.byte",
              ce::flatMap(ints, [](const std::int32_t& v) { return wf::Option<std::int32_t>(v + 1); })),
       "= 256"},
      {"flatMap to an either", lookup("n", checked), wrongType("n", "int32", "int32", "3", "too small")},
      {"flatMapTry, exception", lookup("n", throwing), "ConfigLookupError[EXCEPTION, runtime_error: three]"},
      {"flatMapTry, value", lookup("a.b", throwing), "= 5"},
      {"flatMapTry, carried error", lookup("n", rethrowing), wrongType("n", "bool", "string", "'carried'")},
      {"or, first", lookup("n", ce::or_(ints, asText)), "= 3"},
      {"or, second", lookup("text", ce::or_(ints, asText)), "= 2"},
      {"or, both fail: the second's error", lookup("flag", ce::or_(ints, asText)),
       wrongType("flag", "string", "bool", "True")},
      {"and", lookup("n", ce::and_(ints, Config::doubleParser())), "= (3,3)"},
      {"and, first error", lookup("text", ce::and_(ints, Config::stringParser())),
       wrongType("text", "int32", "string", "'hi'")},
      {"and, second error", lookup("n", ce::and_(ints, Config::stringParser())),
       wrongType("n", "string", "int32", "3")},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.run(cfg), r.expected);
  }
}

TEST(ConfigReader, ErrorDetailsAreComputedOnlyWhenRead) {
  const auto cfg = tree();
  const auto missing = cfg.eitherGet("a.c", Config::intParser());
  const auto wrong = cfg.eitherGet("text", Config::intParser());
  ASSERT_TRUE(missing.isLeft());
  ASSERT_TRUE(wrong.isLeft());
  // These checks must come before extras() is called, because reading the details is what computes
  // them.
  EXPECT_FALSE(missing.leftOrThrow().lazyExtras->isCompleted());
  EXPECT_FALSE(wrong.leftOrThrow().lazyExtras->isCompleted());
  // The five details are path, expected type, actual type, extra info and node contents.
  EXPECT_EQ(wrong.leftOrThrow().extras().Length(), 5);
  EXPECT_TRUE(wrong.leftOrThrow().lazyExtras->isCompleted());
}

// The throwing get must carry the same error that eitherGet returns, and the printed forms of
// configs and paths must name where the reader stands.
TEST(ConfigReader, GetThrowsTheErrorAndTextsNameTheReader) {
  const auto cfg = tree();
  EXPECT_EQ(cfg.get("a.b", Config::intParser()), 5);
  // The named getter must give the same range as a lookup with the range parser.
  EXPECT_EQ(wcfg::IConfigExts::getIRange(cfg, "range"), com::quillbeam::WrenLib::Data::Range(1, 9));
  try {
    cfg.get("a.c", Config::intParser());
    // FAIL records the failure and returns from the test without throwing, so the handler below
    // cannot swallow it.
    FAIL() << "expected a fetch exception";
  } catch (const wcfg::ConfigFetchException& e) {
    EXPECT_EQ(e.error.kind, wcfg::ConfigLookupError::Kind::KEY_NOT_FOUND);
    // The exception's message is the full text of the error, so a log of what() alone shows path
    // and scope.
    EXPECT_EQ(std::string(e.what()), toString(e.error));
    EXPECT_EQ(std::string(e.what()), keyNotFound("c", "a.c", "Dictionary[\n  [b, 5]\n]", ""));
  }
  // The scope names the key k, but root prints the whole tree and not just the node at that path.
  const Config small(wcfg::JsonConfigTree::parse(R"({"k": [1, "x"]})"), ConfigPath::root() / "k");
  EXPECT_EQ(small.ToString(), "Config(scope: \"ConfigPath[k]\", root: [[k, [1, x]]])");
  EXPECT_EQ(toString(ConfigPath::root() / "a.b" / "c"), "ConfigPath[a.b.c]");
  // baseOn puts the base in parentheses in front of the path, the same form that nested readers
  // give in their errors.
  EXPECT_EQ(toString((ConfigPath::root() / "x").baseOn(ConfigPath::root() / "w.l")), "ConfigPath[(w.l).x]");
  // The top level must be a map, so a list is refused even though it is valid JSON.
  EXPECT_THROW(wcfg::JsonConfigTree::parse("[1]"), std::invalid_argument);
  EXPECT_THROW(wcfg::JsonConfigTree::parse("{"), std::invalid_argument);
  // message is a fragment to look for and not the whole text of the exception.
  struct Bad {
    std::string text;
    const char* message;
  };
  // 1e999 is well-formed JSON but lies beyond the largest double, about 1.8e308. The deep text
  // closes each of its 20000 brackets, so nesting past the limit of 512 is its only fault. The
  // last text is cut short after the opening brace. All three messages name the source passed to
  // parse.
  const Bad bad[] = {
      {R"({"speed": 1e999})", "configuration \"Game.json\" holds a number out of range"},
      {R"({"deep": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
       "configuration \"Game.json\" nests deeper than 512 levels"},
      {"{", "configuration \"Game.json\" is not valid JSON"},
  };
  for (const Bad& b : bad) {
    try {
      (void)wcfg::JsonConfigTree::parse(b.text, "Game.json");
      // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
      ADD_FAILURE() << b.message;
    } catch (const std::invalid_argument& e) {
      // Searching for the fragment leaves room for further detail in the message, such as where
      // parsing stopped.
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace

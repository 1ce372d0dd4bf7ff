/*
 * Checks preference values from creation to restart: each reads its key or falls back to a
 * default, writes that back, and stores later changes. Table rows compare the exact stored entry
 * for every kind of value and then reopen the file. Further tests cover redundant writes,
 * subscriptions, two values on one key, saving, and what happens to entries that cannot be read.
 * Most use their own counting backend, but the default logger, the time zone and the shared player
 * store are process-wide, so tests that change the logger or the shared store set them again at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/Assets/Vendor/WrenLib/Data/PrefVal/PrefValFixtures.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace prefval_test;
namespace F = com::quillbeam::WrenLib::Functional;
namespace S = com::quillbeam::WrenLib::Data::serialization;
namespace Sys = com::quillbeam::WrenLib::system;
using Data::Duration;
using Data::OnDeserializeFailure;
using Data::PrefValRW;
using Data::PrefValStorage;
using Sys::DateTime;
using Sys::DateTimeKind;

// Removes what an earlier run left, so the store opened on this path starts empty. The name
// becomes part of the file name, so two tests using the same name would share a file.
std::string outFile(const std::string& name) {
  const char* out = std::getenv("WREN_TEST_OUT");
  std::filesystem::path dir = out ? out : "test-out";
  std::filesystem::create_directories(dir);
  auto file = dir / ("prefval-" + name + ".json");
  std::filesystem::remove(file);
  return file.string();
}

const engine::PrefValue& stored(CountingBackend& b, const std::string& key) {
  // Returns the entry with its kind, so an int 3 and a text "3" do not compare equal. A key that
  // was never written makes at() throw, which fails the test.
  return b.prefs().entries().at(key);
}

// One stored encoding: the value made with `def` on a fresh store must leave `storedDefault` under the
// key; after setting `value` the key holds `storedValue`; a store reopened from the saved file gives
// `value` back.
struct EncodingCase {
  std::string name;
  std::function<void(CountingBackend&)> seed;  // what the store holds before the value is made
  // Hides the value type behind a plain signature, so that rows for texts, floats and dates fit in
  // one parameter list.
  std::function<void(const std::string& file)> run;
};

// A is named at each call so that a literal such as "" or 3 becomes the intended type. The stored
// entries have a type of their own because the form can differ: the unsigned 4294967295 is stored
// as the int -1.
template <class A, class Make>
EncodingCase row(std::string name, Make make, A def, A value, engine::PrefValue storedDefault,
                 engine::PrefValue storedValue, std::function<void(CountingBackend&)> seed = {}) {
  EncodingCase c{name, seed, {}};
  // Captures by copy, since the lambda runs long after row has returned and its parameters are
  // gone.
  c.run = [=](const std::string& file) {
    {
      auto backend = std::make_shared<CountingBackend>(engine::PlayerPrefs::inFile(file));
      // Has to come before make, because creating the value already reads the key and writes the
      // default.
      if (seed) seed(*backend);
      PrefValStorage storage(backend);
      auto p = make(storage, def);
      EXPECT_EQ(F::text(p->value()), F::text(def));
      EXPECT_EQ(stored(*backend, "k"), storedDefault);
      p->setValue(value);
      EXPECT_EQ(stored(*backend, "k"), storedValue);
      // Without this the changes stay in memory and the reopened store below would not have them.
      EXPECT_TRUE(p->save());
    }
    // The block above has ended, so the first store and its value are gone and the data can only
    // come from the file.
    auto reopened = std::make_shared<CountingBackend>(engine::PlayerPrefs::inFile(file));
    PrefValStorage storage(reopened);
    // Made with the same default, which differs from value in every row, so falling back to the
    // default would show up in the next check.
    auto q = make(storage, def);
    EXPECT_EQ(F::text(q->value()), F::text(value));
    // Creating a value over a readable entry must leave that entry as it was.
    EXPECT_EQ(stored(*reopened, "k"), storedValue);
  };
  return c;
}

// Uses WithParamInterface because the engine fixture is already a test class, and TestWithParam
// would bring in a second one.
class Encodings : public wren_test::HeadlessEngineTest, public testing::WithParamInterface<EncodingCase> {
 protected:
  // A fixed offset of two hours makes the local time row independent of the machine: 09:08 local
  // is 07:08 UTC.
  void SetUp() override { Sys::LocalTimeZone::setFixedOffsetMinutes(120); }
};

TEST_P(Encodings, StoreTheirFormAndSurviveARestartFromDisk) {
  GetParam().run(outFile(GetParam().name));
}

using Storage = PrefValStorage;
// The two date rows name the same instant, 07:08 UTC and 09:08 local, yet expect different texts,
// so the stored form has to carry the kind as well as the time. Booleans are stored as the ints 0
// and 1, and durations as their millisecond count.
INSTANTIATE_TEST_SUITE_P(
    Rows, Encodings,
    testing::Values(
        row<std::string>(
            "str", [](Storage& s, const std::string& d) { return s.str("k", d); }, "",
            "h\xc3\xa9llo w\xc3\xb6rld", std::string(""), std::string("h\xc3\xa9llo w\xc3\xb6rld")),
        row<std::int32_t>(
            "integer", [](Storage& s, std::int32_t d) { return s.integer("k", d); }, 3, -7, 3, -7),
        row<std::uint32_t>(
            "uinteger", [](Storage& s, std::uint32_t d) { return s.uinteger("k", d); }, 0u, 4294967295u, 0,
            -1),
        row<float>(
            "flt", [](Storage& s, float d) { return s.flt("k", d); }, 1.5f, 0.25f, 1.5f, 0.25f),
        row<bool>(
            "boolean", [](Storage& s, bool d) { return s.boolean("k", d); }, false, true, 0, 1),
        row<Duration>(
            "duration", [](Storage& s, Duration d) { return s.duration("k", d); }, Duration(250),
            Duration(-1500), 250, -1500),
        row<DateTime>(
            "dateTimeUtc", [](Storage& s, DateTime d) { return s.dateTime("k", d); }, DateTime(),
            DateTime(2024, 5, 6, 7, 8, 9, 10, DateTimeKind::Utc), std::string("0"),
            std::string("5250191779317487904")),
        // Local time is stored as the UTC instant (two hours earlier here) and read back as local time.
        row<DateTime>(
            "dateTimeLocal", [](Storage& s, DateTime d) { return s.dateTime("k", d); }, DateTime(),
            DateTime(2024, 5, 6, 9, 8, 9, 10, DateTimeKind::Local), std::string("0"),
            std::string("-8584866275964675808")),
        row<Sys::Uri>(
            "uri", [](Storage& s, const Sys::Uri& d) { return s.create("k", d, PrefValRW::uri()); },
            Sys::Uri("https://example.org/"), Sys::Uri("HTTPS://Example.ORG/a"),
            std::string("_FAAAAGh0dHBzOi8vZXhhbXBsZS5vcmcv"),
            std::string("_FQAAAGh0dHBzOi8vZXhhbXBsZS5vcmcvYQ==")),
        row<std::int32_t>(
            "custom",
            [](Storage& s, std::int32_t d) {
              return s.custom<std::int32_t>("k", d, S::SerializedRW::integer());
            },
            7, -2, std::string("_BwAAAA=="), std::string("_/v///w==")),
        // "d" is nothing stored: the default is read, and its custom form replaces the sentinel.
        row<std::int32_t>(
            "customSentinel",
            [](Storage& s, std::int32_t d) {
              return s.custom<std::int32_t>("k", d, S::SerializedRW::integer());
            },
            7, -2, std::string("_BwAAAA=="), std::string("_/v///w=="),
            [](CountingBackend& b) { b.prefs().setString("k", "d"); }),
        row<F::Option<std::int32_t>>(
            "opt",
            [](Storage& s, const F::Option<std::int32_t>& d) {
              return s.opt<std::int32_t>("k", d, S::SerializedRW::integer());
            },
            F::Option<std::int32_t>(), F::Option<std::int32_t>(5), std::string("_bg=="),
            std::string("_cwUAAAA="))),
    [](const auto& info) { return info.param.name; });

TEST(PrefVal, WritesOnCreationAndOnRealChangesOnly) {
  auto backend = std::make_shared<CountingBackend>();
  PrefValStorage storage(backend);
  auto p = storage.integer("k", 3);
  EXPECT_EQ(backend->writes("k"), 1);  // the default, at creation

  F::DisposableTracker tracker;
  std::vector<std::pair<int, int>> seen;  // (value delivered, value in the store at that moment)
  // Reads the store from inside the callback. If subscribers ran before the write, the pair
  // recorded for the change to 4 would be (4, 3).
  p->subscribeWithoutEmit(tracker, [&](const int& v) { seen.emplace_back(v, backend->prefs().getInt("k")); });

  p->setValue(3);
  EXPECT_EQ(backend->writes("k"), 1);
  EXPECT_TRUE(seen.empty());

  p->setValue(4);
  p->setValue(4);
  // One write at creation and one for the first change to 4. Setting 3 over 3 and 4 over 4 adds
  // neither a write nor an event.
  EXPECT_EQ(backend->writes("k"), 2);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 4}}));  // stored before other subscribers run
  EXPECT_EQ(p->value(), 4);
  EXPECT_EQ(backend->saves, 0);  // nothing reaches the disk without save
  tracker.Dispose();
}

TEST(PrefVal, DroppingAValueEndsItsWriteBackQuietly) {
  auto backend = std::make_shared<CountingBackend>();
  PrefValStorage storage(backend);
  // Made before the values, so that it also records anything logged while they are destroyed.
  engine::LogCapture capture;
  {
    auto untouched = storage.boolean("b", true);
    auto changed = storage.integer("k", 3);
    F::DisposableTracker tracker;
    changed->subscribe(tracker, [](const int&) {});
    changed->setValue(7);
    tracker.Dispose();
  }
  // The message is evaluated only when the check fails, so an empty list is never indexed.
  EXPECT_TRUE(capture.records().empty()) << capture.records()[0].message;
  EXPECT_EQ(backend->prefs().getInt("k"), 7);
  // The default 3 and then 7: dropping the value adds no third write.
  EXPECT_EQ(backend->writes("k"), 2);
}

TEST(PrefVal, SubscribeEmitsTheCurrentValueAndPrints) {
  auto backend = std::make_shared<CountingBackend>();
  PrefValStorage storage(backend);
  auto p = storage.integer("k", 3);
  F::DisposableTracker tracker;
  std::vector<int> seen;
  p->subscribe(tracker, [&](const int& v) { seen.push_back(v); });
  p->setValue(5);
  // The 3 is delivered by subscribe itself and the 5 by the change.
  EXPECT_EQ(seen, (std::vector<int>{3, 5}));
  EXPECT_EQ(toString(*p), "PrefVal(5)");
  tracker.Dispose();
}

TEST(PrefVal, StoredEntriesOfOtherFormsReadAsTheirValue) {
  auto backend = std::make_shared<CountingBackend>();
  // A boolean written here would be 0 or 1, but any other non-zero int, such as this 2, has to
  // read as true.
  backend->prefs().setInt("b", 2);
  backend->prefs().setInt("u", -1);
  PrefValStorage storage(backend);
  auto b = storage.boolean("b", false);
  EXPECT_TRUE(b->value());
  b->setValue(false);
  // The fallback 9 tells a stored 0 from a missing key.
  EXPECT_EQ(backend->prefs().getInt("b", 9), 0);
  // The same 32 bits seen as unsigned: -1 becomes 4294967295.
  EXPECT_EQ(storage.uinteger("u", 0)->value(), 4294967295u);
}

TEST(PrefVal, TwoValuesOfOneKeyAreIndependentAndTheLastWriteIsStored) {
  auto backend = std::make_shared<CountingBackend>();
  PrefValStorage storage(backend);
  auto a = storage.str("k", "x");
  auto b = storage.str("k", "y");  // reads the "x" that a wrote
  EXPECT_EQ(b->value(), "x");
  // Each value keeps its own copy after creation, so this change reaches the store but not b. In
  // the same way a still says "a" once b has overwritten the key.
  a->setValue("a");
  EXPECT_EQ(b->value(), "x");
  b->setValue("b");
  EXPECT_EQ(a->value(), "a");
  EXPECT_EQ(backend->prefs().getString("k"), "b");
}

TEST(PrefVal, SaveFlushesEveryKeyOfTheStore) {
  const std::string file = outFile("save-all");
  {
    auto backend = std::make_shared<CountingBackend>(engine::PlayerPrefs::inFile(file));
    PrefValStorage storage(backend);
    auto a = storage.integer("a", 1);
    auto b = storage.str("b", "one");
    a->setValue(2);
    b->setValue("two");
    // Saving through b also writes out a, because the whole store is flushed and not just the key
    // of the value asked.
    EXPECT_TRUE(b->save());
    a->setValue(3);  // after the save: lost with the process
  }
  // Opened without a PrefValStorage, so no default can fill in for a key missing from the file.
  auto reopened = engine::PlayerPrefs::inFile(file);
  EXPECT_EQ(reopened->getInt("a"), 2);
  EXPECT_EQ(reopened->getString("b"), "two");
}

TEST(PrefVal, UnreadableCustomValueIsKeptBesideTheDefault) {
  auto backend = std::make_shared<CountingBackend>();
  // Begins with the usual underscore, so it gets past the sentinel check and fails only in the
  // Base64 step.
  backend->prefs().setString("k", "_not base64!");
  auto log = std::make_shared<CaptureLog>();
  PrefValStorage storage(backend);
  auto p = storage.custom<std::int32_t>("k", 7, S::SerializedRW::integer(),
                                        OnDeserializeFailure::ReturnDefault, log);
  EXPECT_EQ(p->value(), 7);
  // The default has replaced the bad entry by now, so the backup must be taken before that write
  // or the old text would be lost.
  EXPECT_EQ(backend->prefs().getString("k"), "_BwAAAA==");
  EXPECT_EQ(backend->prefs().getString(PrefValRW::unreadableBackupKey("k")), "_not base64!");
  ASSERT_FALSE(log->entries.empty());
  EXPECT_EQ(log->entries[0].second,
            "Can't deserialize int from '_not base64!' for PrefVal 'k', returning default.");
}

TEST(PrefVal, BytesTheReaderRefusesFailTheReadByPolicy) {
  // Valid Base64 of two bytes: too short for an int.
  for (auto policy : {OnDeserializeFailure::ReturnDefault, OnDeserializeFailure::ThrowException}) {
    auto backend = std::make_shared<CountingBackend>();
    backend->prefs().setString("k", "_AQI=");
    PrefValStorage storage(backend);
    // Creation is wrapped in a lambda because that is where the read happens, and so where the
    // throwing policy has to throw.
    auto make = [&] {
      return storage.custom<std::int32_t>("k", 7, S::SerializedRW::integer(), policy,
                                          std::make_shared<CaptureLog>());
    };
    if (policy == OnDeserializeFailure::ThrowException) {
      EXPECT_THROW(make(), Data::SerializationException);
      EXPECT_EQ(backend->prefs().getString("k"), "_AQI=");  // nothing written
      // Checks all keys, so it also rules out a backup entry: under this policy the unreadable
      // text simply stays in place.
      EXPECT_EQ(backend->totalWrites(), 0);
    } else {
      EXPECT_EQ(make()->value(), 7);
    }
  }
}

TEST(PrefVal, TrailingBytesAfterACustomValueAreIgnored) {
  auto backend = std::make_shared<CountingBackend>();
  backend->prefs().setString("k", "_BQAAAAkJ");  // 5, then two more bytes
  PrefValStorage storage(backend);
  // The default is 7, so a result of 5 shows that the entry was read and not refused for its
  // length.
  EXPECT_EQ(storage.custom<std::int32_t>("k", 7, S::SerializedRW::integer())->value(), 5);
}

TEST(PrefVal, AConvertingReaderThatThrowsCountsAsUnreadable) {
  // The stored bytes decode to an int without trouble, and only the conversion step throws. The
  // exception must not reach the caller: it counts as a failed read and follows the policy like
  // any other.
  auto throwing = S::SerializedRW::map(
      S::SerializedRW::integer(),
      [](std::int32_t) -> F::Option<std::int32_t> { throw std::runtime_error("odd"); },
      [](std::int32_t v) { return v; });
  auto backend = std::make_shared<CountingBackend>();
  backend->prefs().setString("k", "_BQAAAA==");
  PrefValStorage storage(backend);
  auto p = storage.custom<std::int32_t>("k", 7, throwing, OnDeserializeFailure::ReturnDefault,
                                        std::make_shared<CaptureLog>());
  EXPECT_EQ(p->value(), 7);
  // The backup holds the entire stored text, with its prefix, not just the part handed to the
  // decoder.
  EXPECT_EQ(backend->prefs().getString(PrefValRW::unreadableBackupKey("k")), "_BQAAAA==");
}

TEST(PrefVal, UnreadableDateTimeFallsBackToTheDefaultAndIsKept) {
  auto log = std::make_shared<CaptureLog>();
  // The dateTime call below passes no logger, so its warnings go to the process-wide default.
  Logger::Log::setDefault(log);
  // A text with letters after the digits, an empty one, a leading plus, a number that fits in 64
  // bits but is still refused, and one too large for 64 bits.
  for (std::string text : {"12ab", "", "+5", "9223372036854775807", "99999999999999999999"}) {
    auto backend = std::make_shared<CountingBackend>();
    backend->prefs().setString("k", text);
    PrefValStorage storage(backend);
    const DateTime def(2020, 1, 2);
    auto p = storage.dateTime("k", def);
    EXPECT_EQ(p->value(), def) << text;
    EXPECT_EQ(backend->prefs().getString("k"), PrefValRW::serializeDate(def)) << text;
    // The fallback "none" shows that a backup really exists. It matters for the empty text, which
    // is kept here although a custom value leaves no backup for one.
    EXPECT_EQ(backend->prefs().getString(PrefValRW::unreadableBackupKey("k"), "none"), text) << text;
  }
  ASSERT_FALSE(log->entries.empty());
  // The log is not cleared between the texts, so the first entry belongs to "12ab".
  EXPECT_EQ(log->entries[0].second,
            "Can't deserialize DateTime from '12ab' for PrefVal 'k', returning default.");
  Logger::Log::resetForTests();
}

// An entry of another kind than the value's (coins stored as a text or a float, by hand or by another
// version) is kept under the backup key, with its own kind, before the default replaces it; one of the right
// kind, or none at all, is read as before with nothing kept.
TEST(PrefVal, AStoredEntryOfTheWrongKindIsKeptUnderTheBackupKey) {
  struct Case {
    const char* what;
    std::function<void(engine::PlayerPrefs&)> store;
    // Makes the value and checks that it came out as the default, since the result type differs
    // from row to row.
    std::function<void(PrefValStorage&)> read;
    // The original entry with its kind: a float 12.5 read as an int must be kept as the float
    // 12.5, not as 12 or as a text.
    engine::PrefValue kept;
  };
  // Numeric kinds are not converted into each other: even an int 0 is refused by a float value,
  // which then gives its default 2.
  const Case cases[] = {
      {"int read from a text", [](auto& p) { p.setString("k", "12"); },
       [](auto& s) { EXPECT_EQ(s.integer("k", 3)->value(), 3); }, engine::PrefValue(std::string("12"))},
      {"int read from a float", [](auto& p) { p.setFloat("k", 12.5f); },
       [](auto& s) { EXPECT_EQ(s.integer("k", 3)->value(), 3); }, engine::PrefValue(12.5f)},
      {"uint read from a text", [](auto& p) { p.setString("k", "x"); },
       [](auto& s) { EXPECT_EQ(s.uinteger("k", 3)->value(), 3u); }, engine::PrefValue(std::string("x"))},
      {"bool read from a float", [](auto& p) { p.setFloat("k", 0.0f); },
       [](auto& s) { EXPECT_TRUE(s.boolean("k", true)->value()); }, engine::PrefValue(0.0f)},
      {"float read from an int", [](auto& p) { p.setInt("k", 0); },
       [](auto& s) { EXPECT_EQ(s.flt("k", 2.0f)->value(), 2.0f); }, engine::PrefValue(std::int32_t{0})},
      {"text read from an int", [](auto& p) { p.setInt("k", 7); },
       [](auto& s) { EXPECT_EQ(s.str("k", "d")->value(), "d"); }, engine::PrefValue(std::int32_t{7})},
      {"date read from an int", [](auto& p) { p.setInt("k", 7); },
       [](auto& s) { EXPECT_EQ(s.dateTime("k", DateTime(2020, 1, 2))->value(), DateTime(2020, 1, 2)); },
       engine::PrefValue(std::int32_t{7})},
      {"custom value read from an int", [](auto& p) { p.setInt("k", 7); },
       [](auto& s) {
         // The word template is needed because s is a generic parameter. Without it the < would be
         // parsed as less-than.
         EXPECT_EQ(s.template custom<std::int32_t>("k", 3, S::SerializedRW::integer())->value(), 3);
       },
       engine::PrefValue(std::int32_t{7})},
  };
  auto log = std::make_shared<CaptureLog>();
  Logger::Log::setDefault(log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row expects exactly two entries, so those of the row before have to go.
    log->entries.clear();
    auto backend = std::make_shared<CountingBackend>();
    c.store(backend->prefs());
    PrefValStorage storage(backend);
    c.read(storage);
    const auto& entries = backend->prefs().entries();
    // Asserted first because at() would throw on a missing key.
    ASSERT_EQ(entries.count("k.unreadable"), 1u);
    EXPECT_EQ(entries.at("k.unreadable"), c.kept);
    // First the failed read, then the note on where the old entry was kept.
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_NE(log->entries[0].second.find("for PrefVal 'k', returning default."), std::string::npos)
        << log->entries[0].second;
    EXPECT_EQ(log->entries[1].second, "Kept the unreadable value of PrefVal 'k' under 'k.unreadable'.");
  }
  // The right kind, zero included, and a missing key keep nothing and say nothing.
  log->entries.clear();
  // A new store, so that no backup from the rows above can be found in it.
  auto backend = std::make_shared<CountingBackend>();
  backend->prefs().setInt("zero", 0);
  backend->prefs().setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  backend->prefs().setString("empty", "");
  PrefValStorage storage(backend);
  EXPECT_EQ(storage.integer("zero", 3)->value(), 0);
  // NaN is unequal to itself, so EXPECT_EQ could not confirm it. The default is 1, so a NaN here
  // must have come from the store.
  EXPECT_TRUE(std::isnan(storage.flt("nan", 1.0f)->value()));
  // A stored empty text is a real value, and the default "d" must not take its place.
  EXPECT_EQ(storage.str("empty", "d")->value(), "");
  EXPECT_EQ(storage.integer("missing", 3)->value(), 3);
  EXPECT_TRUE(log->entries.empty());
  for (const auto& [key, value] : backend->prefs().entries())
    EXPECT_EQ(key.find(".unreadable"), std::string::npos);
  Logger::Log::resetForTests();
}

TEST(PrefVal, HashSetsAndCollectionsRoundTrip) {
  auto backend = std::make_shared<CountingBackend>();
  PrefValStorage storage(backend);
  auto set = storage.hashSet<std::int32_t>("set", S::SerializedRW::integer());
  EXPECT_EQ(set->value().Count(), 0);
  // An empty set is written out at creation like any other default, rather than leaving the key
  // absent.
  EXPECT_EQ(backend->prefs().getString("set"), "_AAAAAA==");
  set->setValue(com::quillbeam::WrenLib::Collection::ImmutableHashSet<std::int32_t>{4});
  EXPECT_EQ(backend->prefs().getString("set"), "_AQAAAAQAAAA=");
  // A second value on the same key starts from the stored set, so one element means that the write
  // above could be read back.
  EXPECT_EQ(storage.hashSet<std::int32_t>("set", S::SerializedRW::integer())->value().Count(), 1);

  using List = std::vector<std::int32_t>;
  auto list = storage.collection<std::int32_t, List>(
      "list", S::SerializedRW::integer(),
      com::quillbeam::WrenLib::Collection::CollectionBuilderKnownSizeFactory<std::int32_t>::array(),
      List{1, 2});
  EXPECT_EQ(backend->prefs().getString("list"), "_AgAAAAEAAAACAAAA");
  // Reads through the array form what the collection form wrote, so both must use one layout. The
  // default is empty, so the elements 1 and 2 can only come from the store.
  EXPECT_EQ(
      storage.collection<List>("list", S::SerializedRW::array(S::SerializedRW::integer()), List{})->value(),
      (List{1, 2}));
}

TEST(PrefVal, PlayerStorageWritesToTheEnginesSharedStore) {
  // Installs an empty shared store, so an entry left there earlier cannot take the place of the
  // default 11.
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  auto p = Data::PrefVal<>::player()->integer("player-key", 11);
  // Asks through a second call to player(), which must see the key written through the first.
  EXPECT_TRUE(Data::PrefVal<>::player()->hasKey("player-key"));
  p->setValue(12);
  EXPECT_EQ(engine::PlayerPrefs::shared().getInt("player-key"), 12);
  // Swaps in a fresh store so that later tests do not find this key.
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
}

}  // namespace

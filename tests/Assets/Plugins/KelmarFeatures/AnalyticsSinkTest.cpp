// The analytics sink: its five routes and their order, what each logger receives, the debug lines, what
// happens off Android and when a logger fails; the publisher records and the framework records.

#include <gtest/gtest.h>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_DConsoleInvoked.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_FBCampaignLevelCompleted.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_ScreenView.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/CurrentScreenInfo.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/FirebaseEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/LastSessionData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalyticsSettings.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Plugins/KelmarFeatures/AnalyticsFakes.hpp"

namespace {

using namespace analytics_test;
namespace FB = com::quillbeam::WrenGame::firebase::analytics;
namespace F = com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::Collection::ImmutableList;
using com::quillbeam::WrenLib::system::DateTime;
using kelmar::FlurryEvent;
using kelmar::KelmarFBEvent;
using kelmar::KelmarTDEvent;

// Builds a shared map from a list of entries, since the events hold their parameters through a
// shared pointer.
std::shared_ptr<WA::ParamMap> params(std::initializer_list<WA::ParamMap::Entry> entries) {
  return std::make_shared<WA::ParamMap>(entries);
}

// A record that offers every route, each list with two events (one with an empty map), and counts how
// often its lists and maps are read.
struct EveryRoute final : WA::IKelmarTDEvent,
                          WA::IFlurryEvent,
                          WA::IKelmarFBEvents,
                          WA::IKelmarTDEvents,
                          WA::IFlurryEvents {
  // Mutable because the accessors that count are const in the interfaces.
  mutable int reads = 0;
  std::string eventName() const override { return "self"; }
  std::shared_ptr<WA::ParamMap> kelmarParams() const override {
    ++reads;
    return params({{"k", "v"}});
  }
  // The record's own Flurry map is empty and its TD map is not, so the two self routes cover both
  // the call with parameters and the call with the name alone.
  std::shared_ptr<WA::ParamMap> flurryParams() const override {
    ++reads;
    return params({});
  }
  ImmutableList<std::shared_ptr<const WA::IKelmarFBEvent>> kelmarFbEvents() const override {
    ++reads;
    return ImmutableList<std::shared_ptr<const WA::IKelmarFBEvent>>()
        .Add(std::make_shared<KelmarFBEvent>("fb1", params({{"a", "1"}})))
        .Add(std::make_shared<KelmarFBEvent>("fb2", params({})));
  }
  ImmutableList<std::shared_ptr<const WA::IKelmarTDEvent>> kelmarTdEvents() const override {
    ++reads;
    return ImmutableList<std::shared_ptr<const WA::IKelmarTDEvent>>()
        .Add(std::make_shared<KelmarTDEvent>("td1", params({{"b", "2"}})))
        .Add(std::make_shared<KelmarTDEvent>("td2", params({})));
  }
  ImmutableList<std::shared_ptr<const WA::IFlurryEvent>> flurryEvents() const override {
    ++reads;
    return ImmutableList<std::shared_ptr<const WA::IFlurryEvent>>()
        .Add(std::make_shared<FlurryEvent>("fl1", params({{"c", "3"}, {"d", "4"}})))
        .Add(std::make_shared<FlurryEvent>("fl2", params({})));
  }
};

// Facebook has a list route but no self route, so the three lists and two self events make five
// routes and eight calls. Within TD and Flurry the list goes before the record itself.
TEST(AnalyticsSink, RoutesRunInOrderFacebookListTdListTdSelfFlurryListFlurrySelf) {
  SinkFixture f;
  EveryRoute e;
  EXPECT_EQ(f.report(e), (Calls{
                             "FB fb1 [[a, 1]]",
                             "FB fb2 []",  // Facebook always gets its map
                             "TD td1 [[b, 2]]",
                             "TD td2",  // an empty TD map goes as the name alone
                             "TD self [[k, v]]",
                             "Flurry fl1 [[c, 3], [d, 4]]",
                             "Flurry fl2",
                             "Flurry self",
                         }));
  EXPECT_EQ(e.reads, 5);  // three lists and two maps, each read once
}

// The level number becomes part of the event name, so level 5 gives Campaign_Level_5. Its map is
// empty, which Facebook receives as [] and TD as a name alone.
TEST(AnalyticsSink, CampaignEventIsOneFacebookThenOneTdCallWithoutParameters) {
  SinkFixture f;
  kelmar::AE_FBCampaignLevelCompleted e(5);
  EXPECT_EQ(f.report(e), (Calls{"FB Campaign_Level_5 []", "TD Campaign_Level_5"}));
  // One map, shared by both events.
  EXPECT_EQ(e.kelmarFbEvents()[0]->kelmarParams(), e.kelmarTdEvents()[0]->kelmarParams());
}

// A record is sent only if it offers one of the routes. The screen and console records offer none,
// and a single Facebook event is not a route either, so none of the three causes a call, an error
// or a log line.
TEST(AnalyticsSink, RecordsWithoutARouteAreDroppedSilently) {
  SinkFixture f;
  const WA::AE_ScreenView screen("Preload screen");
  const WA::AE_DConsoleInvoked console;
  const KelmarFBEvent loneFacebook("fb", params({{"a", "1"}}));  // travels only inside a list
  for (const WA::IAnalyticsEvent* e :
       std::initializer_list<const WA::IAnalyticsEvent*>{&screen, &console, &loneFacebook})
    EXPECT_EQ(f.report(*e), Calls{});
  EXPECT_TRUE(f.log->lines.empty());
  EXPECT_EQ(screen.eventName(), "game_screen_view");
  EXPECT_EQ(F::text(screen), "AE_ScreenView(Preload screen)");
  EXPECT_EQ(console.eventName(), "dconsole_invoked");
}

// Uses the same record that makes eight calls on Android, so the empty result comes from the
// platform flag and not from the event.
TEST(AnalyticsSink, OffAndroidNothingIsSentNorLogged) {
  SinkFixture f(/*onAndroid=*/false);
  EveryRoute e;
  EXPECT_EQ(f.report(e), Calls{});
  EXPECT_TRUE(f.log->lines.empty());
}

// Sends one event of each kind and reads the log: the campaign gives a Facebook and a TD line, the
// TD event gives one line, and the Flurry event gives none.
TEST(AnalyticsSink, DebugLinesForFacebookAndTdOnlyWhenDebugIsOn) {
  SinkFixture f;
  kelmar::AE_FBCampaignLevelCompleted campaign(10);
  const KelmarTDEvent td("Race_End", params({{"a", "1"}, {"b", "2"}}));
  const FlurryEvent flurry("level_started", params({{"level", "x"}}));
  // Calls the sink directly, because the fixture's report would empty the log before each event
  // and leave just the lines of the last one.
  f.sink.report(campaign);
  f.sink.report(td);
  f.sink.report(flurry);
  std::vector<std::string> messages;
  for (const auto& [level, message] : f.log->lines) {
    EXPECT_EQ(level, Logger::Log::Level::DEBUG);
    messages.push_back(message);
  }
  // The parameters are joined by commas without the outer brackets of the map's own text. An empty
  // map leaves nothing after the colon and its space.
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Kelmar FB event Campaign_Level_10 : ", "TD event Campaign_Level_10 : ",
                                      "TD event Race_End : [a, 1],[b, 2]"}));

  f.log->lines.clear();
  // At INFO the debug line is left out, but the event itself still goes to the logger.
  f.log->lvl = Logger::Log::Level::INFO;
  EXPECT_EQ(f.report(td), Calls{"TD Race_End [[a, 1], [b, 2]]"});
  EXPECT_TRUE(f.log->lines.empty());
}

// A failure ends the report at that point: the rest of the TD calls and all the Flurry calls are
// given up. The caller sees no exception, and the next event is sent as usual.
TEST(AnalyticsSink, AFailingLoggerEndsThatReportOnlyAndIsLogged) {
  SinkFixture f;
  // INFO keeps the debug lines out, so the single line expected below has to be the error.
  f.log->lvl = Logger::Log::Level::INFO;
  // The two Facebook events are calls 0 and 1, which makes td1 number 2.
  f.loggers->throwAt = 2;  // the first TD call
  EveryRoute e;
  EXPECT_NO_THROW(f.report(e));
  EXPECT_EQ(f.loggers->calls, (Calls{"FB fb1 [[a, 1]]", "FB fb2 []"}));
  ASSERT_EQ(f.log->lines.size(), 1u);
  EXPECT_EQ(f.log->lines[0].first, Logger::Log::Level::ERROR);
  EXPECT_NE(f.log->lines[0].second.find("SDK down"), std::string::npos) << f.log->lines[0].second;

  // -1 never equals the number of calls, so this turns the failure off. The campaign event then
  // makes its usual two calls, one to Facebook and one to TD.
  f.loggers->throwAt = -1;
  EXPECT_EQ(f.report(kelmar::AE_FBCampaignLevelCompleted(15)).size(), 2u);  // the sink goes on
}

// A missing logger is refused when the sink is built, not at the first event that would need it.
TEST(AnalyticsSink, NeedsAllThreeLoggers) {
  auto l = std::make_shared<RecordingLoggers>();
  EXPECT_THROW(kelmar::KelmarWrenAnalytics({l, l, nullptr}), std::invalid_argument);
}

// Two events are equal when they have the same name and share the same map object. Maps with the
// same entries but built apart make the events unequal, so this comparison cannot be used to find
// events with matching contents.
TEST(KelmarEvent, TextAndEqualityByNameAndMapIdentity) {
  auto map = params({{"session_id", "s"}, {"app_version", "1.15"}});
  const KelmarTDEvent a("Launch_User", map);
  const KelmarTDEvent sameMap("Launch_User", map);
  const KelmarTDEvent equalContents("Launch_User", params({{"session_id", "s"}, {"app_version", "1.15"}}));
  EXPECT_EQ(F::text(a),
            "KelmarEvent(eventName: Launch_User, kelmarParams: [[session_id, s], [app_version, 1.15]])");
  EXPECT_EQ(a, sameMap);
  EXPECT_EQ(hashCode(a), hashCode(sameMap));
  EXPECT_FALSE(a == equalContents);
  // A null map is replaced by an empty one, so readers of kelmarParams need no null check in this
  // case.
  EXPECT_TRUE(KelmarTDEvent("x", nullptr).kelmarParams()->empty());
}

// The text lists z before a, so entries stay in the order they were added and are not sorted.
TEST(ParamMap, KeepsInsertionOrderAndRefusesADuplicateKey) {
  WA::ParamMap m;
  m.add("z", "1");
  m.add("a", "2");
  // An empty option adds no entry at all, which is why skipped is missing from the text below.
  m.addOpt("skipped", F::Option<std::string>());
  // The refused add leaves the map as it was: z still has the value 1.
  EXPECT_THROW(m.add("z", "3"), std::invalid_argument);
  EXPECT_EQ(F::text(m), "[[z, 1], [a, 2]]");
  EXPECT_EQ(m.get("a"), F::Option<std::string>("2"));
  EXPECT_TRUE(FlurryEvent::emptyParamsDoNotMutate()->empty());
  // Compares the pointers. Each call makes a new map, so filling one does not change another.
  EXPECT_NE(FlurryEvent::createEmptyParams(), FlurryEvent::createEmptyParams());
}

// The limit of 36 counts UTF-16 units, not bytes or characters, and Trim chooses which end of the
// text is kept.
TEST(FirebaseEvent, TextParametersAreTrimmedTo36Utf16Units) {
  // Four runs of ten distinct characters, so the expected text shows which end was cut. As plain
  // ASCII it has one byte per unit, and substr can count units.
  const std::string s40 = "0123456789abcdefghijABCDEFGHIJklmnopqrst";
  ASSERT_EQ(FB::utf16Length(s40), 40u);
  const std::string s36 = s40.substr(0, 36);
  // U+1F432 is one character but two UTF-16 units; 35 letters + it = 37 units.
  const std::string dragon = "\xF0\x9F\x90\xB2";
  // Keeping 36 units of this text would cut the dragon in two, so the whole character is dropped
  // and 35 letters remain.
  const std::string withDragon = std::string(35, 'x') + dragon;
  // Kept from the right, 36 units would begin with the dragon's second half, so it goes and 35
  // letters remain. Kept from the left, its 2 units and 34 letters fill the 36 exactly.
  const std::string dragonFirst = dragon + std::string(35, 'x');
  struct Row {
    std::string value;
    FB::FirebaseEvent::Trim trim;
    std::string expected;
  };
  using T = FB::FirebaseEvent::Trim;
  // A text of 40 units loses 4, from the right for KeepLeftSide and from the left for
  // KeepRightSide. One of exactly 36 passes unchanged, and None does not cut at all.
  const std::vector<Row> rows{
      {s40, T::KeepLeftSide, s40.substr(0, 36)},
      {s40, T::KeepRightSide, s40.substr(4)},
      {s40, T::None, s40},
      {s36, T::KeepLeftSide, s36},
      {s36, T::KeepRightSide, s36},
      {withDragon, T::KeepLeftSide, std::string(35, 'x')},  // never half a character
      {dragonFirst, T::KeepRightSide, std::string(35, 'x')},
      {dragonFirst, T::KeepLeftSide, dragon + std::string(34, 'x')},
  };
  for (const auto& r : rows) {
    // A parameter is one of two kinds: text is held on the A side and a 64-bit integer on the B
    // side. The side is checked first because the unsafe getter is used next.
    const auto v = FB::FirebaseEvent::param(r.value, r.trim);
    ASSERT_TRUE(v.isA());
    EXPECT_EQ(v.unsafeGetA(), r.expected) << r.value << " " << FB::toString(r.trim);
  }
  EXPECT_EQ(FB::FirebaseEventExts::firebaseParam(std::int64_t{-7}).unsafeGetB(), -7);
  EXPECT_EQ(FB::FirebaseEvent::reservedEventNames().Count(), 14);
  EXPECT_TRUE(FB::FirebaseEvent::reservedEventNames().Contains("screen_view"));
}

TEST(FrameworkRecords, CurrentScreenInfoAndLastSessionData) {
  EXPECT_EQ(F::text(WA::CurrentScreenInfo{"Main", F::Option<std::string>("x")}),
            "CurrentScreenInfo[name: Main, additionalData: Some(x)]");

  const DateTime boot(2024, 3, 1, 8, 0, 0);
  const DateTime later(2024, 3, 1, 9, 30, 0);
  // A fresh record has the same time for boot and activity, so the two are equal from the start.
  const auto now = WA::LastSessionData::now();
  EXPECT_EQ(now.lastBootup, now.lastActivity);
  // Gives a changed copy with the boot time kept. The record it is called on is const and stays as
  // it was.
  const auto moved = now.withLastActivity(later);
  EXPECT_EQ(moved.lastBootup, now.lastBootup);
  EXPECT_EQ(moved.lastActivity, later);

  const WA::LastSessionData d{boot, later};
  // The boot hash times 397 is combined by exclusive or with the activity hash. The unsigned type
  // matters, because the product may wrap around, and signed overflow is undefined in C++.
  EXPECT_EQ(hashCode(d), static_cast<std::int32_t>(static_cast<std::uint32_t>(boot.hashCode()) * 397u ^
                                                   static_cast<std::uint32_t>(later.hashCode())));
  EXPECT_EQ(F::text(d),
            "LastSessionData[lastBootup: " + F::text(boot) + ", lastActivity: " + F::text(later) + "]");

  // Boot first, then activity, each in the date-time format.
  const auto& rw = WA::LastSessionData::serializedRW();
  const auto bytes = rw->serialize(d).toArray();
  const auto& dt = com::quillbeam::WrenLib::Data::serialization::SerializedRW::dateTime();
  // The expected bytes are the two dates one after the other, with no header or separator.
  // Reversing the fields would still read back without an error but swap the two times in records
  // already stored.
  auto expected = dt->serialize(boot).toArray();
  const auto second = dt->serialize(later).toArray();
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(bytes, expected);
  const auto back = rw->deserialize(bytes, 0);
  ASSERT_TRUE(back.isSome());
  EXPECT_EQ(back.get().value, d);
}

// Follows the whitelist through its stored keys: the two older ones are removed, the v3 key is
// created, a change is kept for the next instance, and text that cannot be read gives an empty
// set.
TEST(WrenAnalyticsSettings, DropsTheOlderWhitelistsAndKeepsTheNewest) {
  namespace Data = com::quillbeam::WrenLib::Data;
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  auto& store = engine::PlayerPrefs::shared();
  store.setString("WrenAnalyticsSettings_GA_whitelist", "old");
  store.setString("WrenAnalyticsSettings_GA_whitelist_v2", "older");
  Data::PrefValStorage storage(Data::StoredPrefsBackend::instance());

  // Building the settings does the clean-up. The old values are dropped and not carried over, so
  // the new whitelist starts empty, and its key is written even so.
  WA::WrenAnalyticsSettings first("GA", store, storage);
  EXPECT_FALSE(store.hasKey("WrenAnalyticsSettings_GA_whitelist"));
  EXPECT_FALSE(store.hasKey("WrenAnalyticsSettings_GA_whitelist_v2"));
  EXPECT_TRUE(store.hasKey("WrenAnalyticsSettings_GA_whitelist_v3"));
  EXPECT_EQ(first.gaWhitelist->value().Count(), 0);

  // Add gives back a new set, so the result has to be set again for the change to be stored.
  first.gaWhitelist->setValue(first.gaWhitelist->value().Add("screen"));
  // A second object over the same store sees the added name, so the value went through the store
  // and not just through the first object.
  WA::WrenAnalyticsSettings second("GA", store, storage);
  EXPECT_TRUE(second.gaWhitelist->value().Contains("screen"));

  // Replaces the stored set with text that is not one. Building the settings still succeeds, with
  // an empty whitelist.
  store.setString("WrenAnalyticsSettings_GA_whitelist_v3", "not a stored set");
  WA::WrenAnalyticsSettings corrupt("GA", store, storage);
  EXPECT_EQ(corrupt.gaWhitelist->value().Count(), 0);
  EXPECT_EQ(WA::WrenAnalyticsSettings::DEFAULT_KEEP_ALIVE.millis(), 30000);

  // The run's settings are "GA" over the player's store.
  store.setString("WrenAnalyticsSettings_GA_whitelist_v2", "older");
  // Drops any instance made earlier, so that the next line builds one on this store. The v2 key
  // written just above disappears only if that construction takes place.
  WA::WrenAnalyticsSettings::resetForTests();
  WA::WrenAnalyticsSettings::instance();
  EXPECT_FALSE(store.hasKey("WrenAnalyticsSettings_GA_whitelist_v2"));
  // Clears the shared settings and the preferences again, so that later tests do not get an
  // instance built on this test's store.
  WA::WrenAnalyticsSettings::resetForTests();
  engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
}

}  // namespace

/*
 * Checks, against a simulated Android device, how the bridge's country look-up moves between
 * threads and how the install referrer is read. A look-up is queued for a Java executor, runs when
 * the test drains the executors, and reaches its future only after an engine tick. The fixture
 * supplies the device, the simulated JVM and the engine, which the tests step by hand.
 */
#include <gtest/gtest.h>

#include "AndroidFixture.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/WrenBridge.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace {

namespace A = com::quillbeam::WrenLib::Android;
using A::Bindings::com::quillbeam::wrenlib::WrenBridge;
using com::quillbeam::WrenLib::Functional::Option;
using CountryCode = WrenBridge::CountryCode;

class CompanionTest : public wren_test::AndroidFixture {};

TEST_F(CompanionTest, CountryCodeIsLookedUpOnAJavaThreadAndCompletesOnMain) {
  struct Case {
    std::function<void(engine::android::FakeAndroid&)> script;
    CountryCode expected;
  };
  // A null code and a three-letter one both give a Right that holds nothing; only the Java
  // exception gives a Left, with the method's name in front of its text.
  const std::vector<Case> cases = {
      {[](auto& a) { a.setCountryCode("GB"); }, CountryCode::Right(Option<std::string>("gb"))},
      {[](auto& a) { a.setCountryCode(std::nullopt); }, CountryCode::Right(Option<std::string>())},
      {[](auto& a) { a.setCountryCode("GBR"); }, CountryCode::Right(Option<std::string>())},
      {[](auto& a) { a.setCountryCodeThrows("no location"); },
       CountryCode::Left("Error in WrenBridge.countryCodeFromLastKnownLocation: "
                         "java.lang.SecurityException: no location")},
  };
  for (const auto& c : cases) {
    c.script(*android);
    auto future = WrenBridge::countryCodeFromLastKnownLocation();
    EXPECT_FALSE(future.isCompleted());
    // This finishes the Java side only. The outcome still waits for the tick below, so checking
    // between the two steps tells one hand-over from the other.
    jvm().runAllExecutors();
    EXPECT_FALSE(future.isCompleted()) << "completes on the main thread";
    engine_->tick(0.02f);
    // value() adds an Option of its own, so a finished look-up without a country is still a filled
    // outer Option.
    EXPECT_EQ(future.value(), Option<CountryCode>(c.expected));
  }
  auto calls = jvm().callLog().callsTo("countryCodeFromLastKnownLocation");
  ASSERT_EQ(calls.size(), cases.size());
  for (const auto& call : calls) EXPECT_TRUE(call.thread.starts_with("java-thread-")) << call.thread;
}

TEST_F(CompanionTest, EachReadStartsItsOwnLookup) {
  android->setCountryCode("de");
  auto a = WrenBridge::countryCodeFromLastKnownLocation();
  auto b = WrenBridge::countryCodeFromLastKnownLocation();
  // Two pending tasks mean that the second call does not join the first one, which is still
  // unfinished.
  EXPECT_EQ(jvm().pendingTasks(), 2u);
  deliver();
  EXPECT_TRUE(a.isCompleted());
  EXPECT_TRUE(b.isCompleted());
  EXPECT_EQ(jvm().executorNames(), (std::vector<std::string>{"java-thread-1", "java-thread-2"}));
}

TEST_F(CompanionTest, TheInstallReferrerIsReadAnewEachTime) {
  // Had this empty first result been kept, the read after the change would miss the new value.
  EXPECT_EQ(A::AndroidActivity::installReferrer(), Option<std::string>());
  android->setInstallReferrer("utm_source=store");
  EXPECT_EQ(A::AndroidActivity::installReferrer(), Option<std::string>("utm_source=store"));
}

}  // namespace

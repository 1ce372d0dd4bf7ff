/*
 * Checks how C++ objects and Java objects stand in for each other, using a simulated JVM. In one
 * direction a Binding wraps a Java object and passes equality, hash and text on to it. In the
 * other, proxies receive calls from Java: listeners queue them for the main thread and answer
 * null, while Act1 and Fn1 run on the calling thread and can give a result. Work posted to an
 * executor runs in runAllExecutors(), and the queued listener calls run in the next engine tick,
 * so tests that look between the two steps make them separately.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "AndroidFixture.hpp"
#include "Assets/Vendor/WrenLib/Android/Ads/BaseAdListener.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/support/v4/app/ActivityCompat.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/video/AndroidVideoPlayer.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/fns/Act1.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/fns/Fn1.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/util/List.hpp"
#include "Assets/Vendor/WrenLib/Android/JavaListenerProxy.hpp"
#include "Assets/Vendor/WrenLib/Android/java/lang/Runnable.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace {

namespace jni = engine::java;
namespace A = com::quillbeam::WrenLib::Android;
using A::Bindings::Binding;

class BindingTest : public wren_test::AndroidFixture {
 protected:
  // Points equal by their "x" field, as a Java value class would be.
  std::shared_ptr<jni::JavaObject> point(int x) {
    // The class is defined by the first call, and later points in the same test reuse it.
    if (!jvm().findClass("test.Point")) {
      auto cls = jvm().defineClass("test.Point");
      cls->constructor([](jni::FakeObject& self, const jni::Args& a) { self.setField("x", a.at(0)); });
      cls->method("equals", [](jni::FakeObject& self, const jni::Args& a) -> jni::Value {
        auto other = jni::as<std::shared_ptr<jni::JavaObject>>(a.at(0));
        // A null argument gives false before its field is read, as Java expects of equals.
        return other && jni::as<std::int32_t>(other->get("x")) == jni::as<std::int32_t>(self.field("x"));
      });
      cls->method("hashCode",
                  [](jni::FakeObject& self, const jni::Args&) -> jni::Value { return self.field("x"); });
      cls->method("toString", [](jni::FakeObject& self, const jni::Args&) -> jni::Value {
        return "Point(" + std::to_string(jni::as<std::int32_t>(self.field("x"))) + ")";
      });
    }
    // The explicit 32-bit type matches the type the methods above read the field back as.
    return jni::JavaClass::forName("test.Point")->construct({std::int32_t{x}});
  }
};

TEST_F(BindingTest, EqualityIsTheSameHandleFirstAndJavaEqualsAfter) {
  auto p1 = point(1);
  Binding a(p1), sameHandle(p1), equalObject(point(1)), other(point(2));
  // The log is cleared after the objects are built, so the counts below cover the comparisons
  // alone.
  jvm().callLog().clear();
  EXPECT_TRUE(a.equals(&a));
  EXPECT_TRUE(a.equals(&sameHandle));
  EXPECT_EQ(jvm().callLog().count("equals"), 0u) << "the same handle needs no Java call";
  EXPECT_TRUE(a == equalObject);
  EXPECT_FALSE(a == other);
  EXPECT_FALSE(a.equals(nullptr));
  // The two calls come from equalObject and other. Comparing with null was answered without asking
  // Java.
  EXPECT_EQ(jvm().callLog().count("equals"), 2u);
  EXPECT_EQ(a.hashCode(), 1);
  EXPECT_EQ(a.toString(), "Point(1)");
  EXPECT_THROW(Binding(nullptr), std::invalid_argument);
  // Disposing the binding disposes the Java object itself, which p1 and sameHandle share.
  a.Dispose();
  EXPECT_TRUE(p1->disposed());
}

TEST_F(BindingTest, ProxiesAnswerJavasObjectMethodsThemselves) {
  auto r1 = A::java::lang::Runnable::a([] {});
  auto r2 = A::java::lang::Runnable::a([] {});
  // Two proxies made from equal code are still different objects: only identity counts, and null
  // equals nothing.
  EXPECT_TRUE(jni::as<bool>(r1->call("equals", {r1})));
  EXPECT_FALSE(jni::as<bool>(r1->call("equals", {r2})));
  EXPECT_FALSE(jni::as<bool>(r1->call("equals", {nullptr})));
  EXPECT_EQ(jni::as<std::int32_t>(r1->call("hashCode")), r1->hashCode());
  EXPECT_EQ(jni::as<std::string>(r1->call("toString")), "JavaProxy(java.lang.Runnable)");
}

// Must be created on the test's main thread, because mainThread is taken from the constructing
// thread and later compared with the thread the handler runs on.
class Listener : public A::JavaListenerProxy {
 public:
  Listener() : JavaListenerProxy("test.Listener") {
    bind("onScore", [this](const jni::Args& a) -> jni::Value {
      scores.push_back(jni::as<std::int32_t>(a.at(0)));
      onMain = std::this_thread::get_id() == mainThread;
      // A result that must not reach Java: off the main thread the call has already returned null
      // before this handler runs.
      return std::int32_t{99};
    });
  }
  std::vector<int> scores;
  bool onMain = false;
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(BindingTest, ListenerCallsReturnNullToJavaAndRunLaterOnTheMainThread) {
  auto listener = std::make_shared<Listener>();
  // Starts as a non-null value, so the null seen below must have come from the call.
  jni::Value answer = std::int32_t{0};
  jvm().executor("sdk").post([&] { answer = listener->call("onScore", {std::int32_t{7}}); });
  // Only the Java side runs here. deliver() would also tick the engine and hide the moment when
  // the call is queued but not yet handled.
  jvm().runAllExecutors();
  EXPECT_TRUE(jni::isNull(answer));
  EXPECT_TRUE(listener->scores.empty()) << "not before the main thread's next drain";
  deliver();
  EXPECT_EQ(listener->scores, std::vector<int>{7});
  EXPECT_TRUE(listener->onMain);
  // From the main thread it runs at once; Java's object methods are answered on the spot.
  listener->call("onScore", {std::int32_t{8}});
  EXPECT_EQ(listener->scores, (std::vector<int>{7, 8}));
  EXPECT_TRUE(jni::as<bool>(listener->call("equals", {listener})));
}

TEST_F(BindingTest, AdListenerHandlersAreLookedUpAtDeliveryOnTheMainThread) {
  namespace V = A::Bindings::android::video;
  auto listener = std::make_shared<V::AndroidVideoPlayer::VideoListener>();
  int completed = 0, clicked = 0;
  // Nobody subscribed: the call does nothing.
  jvm().executor("sdk").post([&] { listener->call("onVideoClick"); });
  deliver();
  // Subscribed after Java called but before delivery: the handler gets it.
  jvm().executor("sdk").post([&] { listener->call("onVideoComplete"); });
  jvm().runAllExecutors();
  // Subscribes between Java's call and the tick that delivers it, so a handler list read at call
  // time would miss this one.
  auto token = listener->videoCompleted.add([&] { ++completed; });
  listener->clicked.add([&] { ++clicked; });
  EXPECT_EQ(completed, 0);
  engine_->tick(0.02f);
  EXPECT_EQ(completed, 1);
  // The earlier click was delivered while nobody listened, and it is not kept for a later
  // subscriber.
  EXPECT_EQ(clicked, 0);
  // Removal by token counts for the next delivery, so completed stays at 1.
  listener->videoCompleted.remove(token);
  jvm().executor("sdk").post([&] { listener->call("onVideoComplete"); });
  deliver();
  EXPECT_EQ(completed, 1);
}

TEST_F(BindingTest, CompanionCallbacksRunOnTheCallingJavaThread) {
  namespace fns = A::Bindings::com::quillbeam::wrenlib::fns;
  std::string got;
  std::thread::id ranOn;
  // Java waits for these calls to finish, so nothing is queued and the results are there after
  // runAllExecutors() without an engine tick.
  auto act = std::make_shared<fns::Act1<std::string>>([&](std::string s) {
    got = s;
    ranOn = std::this_thread::get_id();
  });
  auto fn = std::make_shared<fns::Fn1<std::string>>([] { return std::string("answer"); });
  jni::Value fromFn;
  jvm().executor("java").post([&] {
    act->call("run", {std::string("hello")});
    fromFn = fn->call("run");
  });
  jvm().runAllExecutors();
  EXPECT_EQ(got, "hello");
  // Compares the thread recorded inside the callback with the test's own, to show the call was not
  // moved to the main thread.
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(jni::as<std::string>(fromFn), "answer");
}

TEST_F(BindingTest, AJavaListIsOneSinglePassOfItsElements) {
  auto pm = A::AndroidActivity::packageManager();
  // The device already has the game's own package, so the list holds two and the new one comes
  // second.
  android->addPackage({"com.other", "2", {}});
  A::Bindings::java::util::List list(
      jni::as<std::shared_ptr<jni::JavaObject>>(pm->java->call("getInstalledPackages", {std::int32_t{0}})));
  std::vector<std::string> names;
  for (const auto& item : list) names.push_back(jni::as<std::string>(item->get("packageName")));
  EXPECT_EQ(names, (std::vector<std::string>{"com.example.game", "com.other"}));
  // The loop asks Java for one iterator and uses it up. A second begin() throws, because otherwise
  // a repeated loop would look like an empty list.
  EXPECT_EQ(jvm().callLog().count("iterator"), 1u);
  EXPECT_THROW(list.begin(), std::logic_error);
}

}  // namespace

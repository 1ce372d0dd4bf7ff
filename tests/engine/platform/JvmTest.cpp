/*
 * Checks the in-process Java machine: classes defined in C++ with lambdas, handles to their
 * objects, proxies that Java code calls back, and executors that stand for Java threads. Calls go
 * from a JavaClass or JavaObject handle by name to the lambda, and class, object and proxy calls
 * are recorded in the call log. Posted work waits until a test pumps the executors, so the order
 * of events is fixed. All of it hangs off one Jvm instance.
 */
#include "engine/platform/java/Jvm.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace engine::java;

class JvmTest : public wren_test::HeadlessEngineTest {
 protected:
  // One instance for the process. The tests compare whole call logs and numbered thread names, so
  // each must start with these empty.
  Jvm& jvm = Jvm::instance();
  std::shared_ptr<FakeObject> shared_;

  // A counter class: static "make", field "count", instance "bump" returning the new count.
  void defineCounter() {
    auto cls = jvm.defineClass("test.Counter");
    // The count is optional: construct() starts at 0, construct({41}) at 41.
    cls->constructor([](FakeObject& self, const Args& a) {
      self.setField("count", a.empty() ? 0 : as<std::int32_t>(a[0]));
    });
    cls->method("bump", [](FakeObject& self, const Args&) -> Value {
      auto n = as<std::int32_t>(self.field("count")) + 1;
      self.setField("count", n);
      return n;
    });
    cls->staticValue("NAME", std::string("counter"));
    shared_ = cls->instantiate();  // held here: a class holding its own instance would never be freed
    // The lambda below is stored in the class, so it holds the object weakly. The strong reference
    // is the fixture's.
    std::weak_ptr<FakeObject> shared = shared_;
    // Each read wraps the same object in a new handle, which the identity test depends on.
    cls->staticField("SHARED", [shared] { return Value(JavaObject::of(shared.lock())); });
    cls->staticMethod(
        "fail", [](const Args&) -> Value { throw JavaException("java.lang.IllegalStateException", "nope"); });
  }
};

TEST_F(JvmTest, ClassesObjectsAndFieldsAnswerByNameAndEveryCallIsLogged) {
  defineCounter();
  auto cls = JavaClass::forName("test.Counter");
  EXPECT_EQ(as<std::string>(cls->getStatic("NAME")), "counter");
  auto counter = cls->construct({std::int32_t{41}});
  EXPECT_EQ(as<std::int32_t>(counter->call("bump")), 42);
  EXPECT_EQ(as<std::int32_t>(counter->get("count")), 42);
  // Calls are logged with their arguments in brackets, field reads without brackets. The shared
  // instance made in defineCounter is not logged.
  EXPECT_EQ(jvm.callLog().texts(), (std::vector<std::string>{"test.Counter.NAME", "new test.Counter(41)",
                                                             "test.Counter.bump()", "test.Counter.count"}));
  // The log can be searched by full name or by bare method name.
  EXPECT_EQ(jvm.callLog().count("test.Counter.bump"), 1u);
  EXPECT_EQ(jvm.callLog().count("bump"), 1u);
}

TEST_F(JvmTest, JavaErrorsCarryTheJavaExceptionText) {
  defineCounter();
  auto cls = JavaClass::forName("test.Counter");
  auto counter = cls->construct();
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  // A missing method is reported with its class, a missing field by its name alone.
  const std::vector<Case> cases = {
      {[] { JavaClass::forName("test.Missing"); }, "java.lang.ClassNotFoundException: test.Missing"},
      {[&] { cls->callStatic("fail"); }, "java.lang.IllegalStateException: nope"},
      {[&] { cls->callStatic("absent"); }, "java.lang.NoSuchMethodError: test.Counter.absent"},
      {[&] { cls->getStatic("ABSENT"); }, "java.lang.NoSuchFieldError: ABSENT"},
      {[&] { counter->call("absent"); }, "java.lang.NoSuchMethodError: test.Counter.absent"},
      {[&] { counter->get("absent"); }, "java.lang.NoSuchFieldError: absent"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no exception, wanted " << c.text;
    } catch (const JavaException& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
  // A class removed after its handle was made fails at the next call.
  jvm.removeClass("test.Counter");
  EXPECT_THROW(cls->callStatic("fail"), JavaException);
}

TEST_F(JvmTest, EachResultIsANewHandleAndObjectIdentityIsJavas) {
  defineCounter();
  auto cls = JavaClass::forName("test.Counter");
  auto a = as<std::shared_ptr<JavaObject>>(cls->getStatic("SHARED"));
  auto b = as<std::shared_ptr<JavaObject>>(cls->getStatic("SHARED"));
  auto other = cls->construct();
  // Two handles compare as different pointers, yet share one target. Java's equals and hashCode go
  // by the target.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->target(), b->target());
  EXPECT_TRUE(as<bool>(a->call("equals", {b})));
  EXPECT_FALSE(as<bool>(a->call("equals", {other})));
  EXPECT_FALSE(as<bool>(a->call("equals", {nullptr})));
  EXPECT_EQ(as<std::int32_t>(a->call("hashCode")), as<std::int32_t>(b->call("hashCode")));
  // rfind from position 0 is a test for a prefix; what follows the "@" is left open.
  EXPECT_EQ(as<std::string>(a->call("toString")).rfind("test.Counter@", 0), 0u);

  // Later counts are compared with this one, because other handles, such as the one in "other",
  // are alive as well.
  const auto live = jvm.liveObjectHandles();
  a->dispose();
  EXPECT_EQ(jvm.liveObjectHandles(), live - 1);
  EXPECT_TRUE(a->disposed());
  // Using a disposed handle is a mistake in the C++ code, so it gives a logic_error and not a
  // JavaException.
  EXPECT_THROW(a->call("bump"), std::logic_error);
  b.reset();  // the destructor releases too
  EXPECT_EQ(jvm.liveObjectHandles(), live - 2);
}

TEST_F(JvmTest, ValuesConvertByTypeAndMismatchesNameBothTypes) {
  // Widening is allowed: int to long here, float to double below. 2.5 is exact in both, so plain
  // equality holds.
  EXPECT_EQ(as<std::int64_t>(Value(std::int32_t{7})), 7);
  EXPECT_EQ(as<double>(Value(2.5f)), 2.5);
  EXPECT_EQ(as<std::shared_ptr<JavaObject>>(Value(nullptr)), nullptr);
  EXPECT_EQ(asOptString(Value(nullptr)), std::nullopt);
  EXPECT_EQ(asOptString(Value(std::string("x"))), "x");
  try {
    as<std::string>(Value(std::int32_t{3}));
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "Java value 3 is a int, not a java.lang.String");
  }
  // Null converts to an empty object handle or an empty optional, but there is no bool for it.
  EXPECT_THROW(as<bool>(Value(nullptr)), std::invalid_argument);
  EXPECT_EQ(describe(Value(std::vector<std::string>{"a", "b"})), R"(["a", "b"])");
  EXPECT_TRUE(isNull(Value(std::shared_ptr<JavaObject>())));
}

// A Java interface implemented in C++. The name given with slashes is reported with dots.
class Greeter : public InterfaceProxy {
 public:
  Greeter() : InterfaceProxy("test/Greeter") {
    // The lambda holds a bare this, which is valid as long as the proxy itself lives.
    bind("greet", [this](const Args& a) -> Value {
      calledOn = std::this_thread::get_id();
      return "hi " + as<std::string>(a.at(0));
    });
  }
  std::thread::id calledOn;
};

TEST_F(JvmTest, ProxiesDispatchByNameOnTheCallingJavaThread) {
  auto g = std::make_shared<Greeter>();
  EXPECT_EQ(g->javaInterface(), "test.Greeter");
  Value answer;
  // Posting only queues the call. It runs inside runAllExecutors below, which returns once it is
  // done, so "answer" can be read without a lock.
  jvm.executor("sdk").post([&] { answer = g->call("greet", {std::string("bob")}); });
  EXPECT_EQ(jvm.executor("sdk").pending(), 1u);
  EXPECT_EQ(jvm.runAllExecutors(), 1u);
  EXPECT_EQ(as<std::string>(answer), "hi bob");
  EXPECT_NE(g->calledOn, std::this_thread::get_id());
  auto calls = jvm.callLog().calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text(), R"(proxy test.Greeter.greet("bob"))");
  EXPECT_EQ(calls[0].thread, "sdk");
  // No handler is bound for "wave".
  EXPECT_THROW(g->call("wave"), JavaException);
}

TEST_F(JvmTest, ExecutorsRunInOrderOffTheCallerAndSurviveThrowingTasks) {
  std::vector<std::string> ran;  // written by one executor thread at a time
  auto& ui = jvm.executor("ui");
  ui.post([&] {
    ran.push_back("a:" + Executor::current().value_or("?"));
    // Goes to the back of the queue, behind the two tasks posted below, hence the order a, b, c.
    ui.post([&] { ran.push_back("c"); });  // posted while running: runs in the same pump
  });
  ui.post([] { throw std::runtime_error("boom"); });
  ui.post([&] {
    ran.push_back("b");
    // Started from a task, but waits for runAllExecutors. That is why "t:" is missing after
    // ui.runAll().
    jvm.startThread([&] { ran.push_back("t:" + Executor::current().value_or("?")); });
  });
  // Four tasks: the three posted here and the one posted while running. The one that throws counts
  // too, and its message lands in failures().
  EXPECT_EQ(ui.runAll(), 4u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a:ui", "b", "c"}));
  EXPECT_EQ(ui.failures(), (std::vector<std::string>{"boom"}));
  EXPECT_EQ(jvm.runAllExecutors(), 1u);
  EXPECT_EQ(ran.back(), "t:java-thread-1");
  // The test's own thread belongs to no executor.
  EXPECT_EQ(Executor::current(), std::nullopt);
  EXPECT_EQ(jvm.pendingTasks(), 0u);
}

TEST_F(JvmTest, ResetForgetsClassesExecutorsAndTheLog) {
  defineCounter();
  // Leaves an entry in the log, and the next line leaves a task unrun, so that the reset has
  // something to clear.
  JavaClass::forName("test.Counter")->getStatic("NAME");
  jvm.executor("ui").post([] {});
  jvm.resetForTests();
  EXPECT_EQ(jvm.findClass("test.Counter"), nullptr);
  EXPECT_TRUE(jvm.executorNames().empty());
  EXPECT_TRUE(jvm.callLog().calls().empty());
  // The numbering of threads starts over as well.
  EXPECT_EQ(jvm.startThread([] {}), "java-thread-1");
}

}  // namespace

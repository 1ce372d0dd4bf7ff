/*
 * Checks what a registrar adds to a console group: the command names it creates and the line a
 * command logs when pressed. Tests register commands through registrarFor() or registerHashSet(),
 * read their labels with names() and run them with press(), whose result is the lines logged by
 * that press. Values live in RxRef objects created by the test, so a command's effect can be
 * checked both in its log line and in the value itself. Tables of presses run in order on shared
 * values, so a later row can depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "ConsoleFixture.hpp"

namespace console_test {
namespace {

using W::Components::DebugConsole::DConsoleRegistrar;
using W::Components::DebugConsole::registerHashSet;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using W::Functional::Option;
using W::Functional::Unit;
using W::Reactive::RxRef;
using Lines = std::vector<std::string>;

enum class Speed { Slow, Fast };
std::string toString(Speed s) {
  return s == Speed::Slow ? "Slow" : "Fast";
}

using RegistrarTest = ConsoleFixture;

TEST_F(RegistrarTest, BuiltInGroupAndItsSelfTests) {
  EXPECT_EQ(names("DConsole"),
            (Lines{"Self-test", "Future Self-test", "Clear visible log", "Clear saved log"}));
  EXPECT_EQ(press("DConsole", "Self-test"), Lines{"[DC|DConsole]> Self-test done: self-test"});

  // A future that isn't complete yet logs a starting line at once and its done line on completion.
  EXPECT_EQ(press("DConsole", "Future Self-test"), Lines{"[DC|DConsole]> Future Self-test starting."});
  log_.clear();
  // Nine frames end before the one-second delay does and eleven after it, which pins the result
  // between the two without depending on the exact frame.
  frames(9);
  EXPECT_TRUE(plainLines().empty());
  frames(2);
  EXPECT_EQ(plainLines(), Lines{"[DC|DConsole]> Future Self-test done: after 1 s"});
}

TEST_F(RegistrarTest, PlainCommandFormsLogTheirResult) {
  auto r = console().registrarFor("G");
  int ran = 0;
  std::shared_ptr<Promise<int>> promise;
  auto pending = Future<int>::async(promise);
  Option<std::string> obj;
  r.register_("act", [&] { ++ran; });
  r.register_("int", [] { return 42; });
  r.register_("bool", [] { return false; });
  r.register_("done future", [] { return Future<std::string>::successful("x"); });
  r.register_("pending", [pending] { return pending; });
  // The first function fetches the object at each press and the second runs on it. While the first
  // returns None, the second isn't run and the line names the missing type.
  r.register_(
      "obj", [&] { return obj; }, [](const std::string& s) { return s + "!"; });

  struct Case {
    const char* name;
    Lines lines;
  };
  // A command without a result logs (), and an already completed future skips the starting line.
  const Case cases[] = {
      {"act", {"[DC|G]> act done: ()"}},          {"int", {"[DC|G]> int done: 42"}},
      {"bool", {"[DC|G]> bool done: False"}},     {"done future", {"[DC|G]> done future done: x"}},
      {"pending", {"[DC|G]> pending starting."}}, {"obj", {"[DC|G]> obj not running: std::string is None."}},
  };
  for (const auto& c : cases) EXPECT_EQ(press("G", c.name), c.lines) << c.name;
  EXPECT_EQ(ran, 1);

  log_.clear();
  // Completing the promise logs the result right away, with no frame in between.
  promise->complete(7);
  EXPECT_EQ(plainLines(), Lines{"[DC|G]> pending done: 7"});

  obj = Option<std::string>(std::string("o"));
  EXPECT_EQ(press("G", "obj"), Lines{"[DC|G]> obj done: o!"});
}

TEST_F(RegistrarTest, UnsubscribingRemovesTheCommandButKeepsTheGroup) {
  auto r = console().registrarFor("Temp");
  auto a = r.register_("a", [] {});
  auto b = r.register_("a", [] {});  // same name, its own registration
  EXPECT_EQ(names("Temp"), (Lines{"a", "a"}));
  // Each registration is removed through its own handle, so the other command of the same name
  // stays.
  b->unsubscribe();
  EXPECT_EQ(console().commands().at("Temp").size(), 1u);
  a->unsubscribe();
  EXPECT_EQ(names("Temp"), Lines{});
  EXPECT_EQ(console().commands().count("Temp"), 1u);
  EXPECT_FALSE(a->unsubscribe());

  std::vector<std::string> groups;
  console().registrarFor("B").register_("x", [] {});
  // Groups iterate in name order, so B comes before Temp although it was added later.
  for (const auto& [g, cmds] : console().commands()) groups.push_back(g);
  EXPECT_EQ(groups, (Lines{"B", "DConsole", "Temp"}));
}

TEST_F(RegistrarTest, EnumAndBoolPages) {
  auto r = console().registrarFor("P");
  auto speed = RxRef<Speed>::a(Speed::Slow);
  r.registerEnum<Speed>("Speed", speed, {Speed::Slow, Speed::Fast});
  // A second page on the same ref: it offers only Fast, and the extra name turns its results into
  // speed: value=Fast.
  r.registerEnum<Speed>("S2", speed, {Speed::Fast}, W::Functional::F::some(std::string("speed")));
  auto ads = RxRef<bool>::a(true);
  r.registerBools("Ads", ads);
  auto optAds = RxRef<Option<bool>>::a(Option<bool>());
  r.registerBools("OptAds", optAds);
  auto mode = RxRef<Option<Speed>>::a(Option<Speed>());
  r.registerEnumOpt<Speed>("Mode", mode, {Speed::Slow, Speed::Fast});

  // Commands keep the order of registration. The optional bool page labels its values with None
  // and Some, while the optional enum page uses plain names and puts None last.
  EXPECT_EQ(names("P"), (Lines{"Speed?", "Speed=Slow", "Speed=Fast", "S2?", "S2=Fast", "Ads?", "Ads=True",
                               "Ads=False", "OptAds?", "OptAds=None", "OptAds=Some(False)",
                               "OptAds=Some(True)", "Mode?", "Mode=Slow", "Mode=Fast", "Mode=None"}));

  struct Case {
    const char* command;
    const char* logged;
  };
  // Speed and S2 share one value: S2? reads the Fast set by Speed=Fast, and Speed=Slow then makes
  // the later S2=Fast a real change. Setting Mode logs Fast, but reading it logs Some(Fast).
  const Case cases[] = {
      {"Speed?", "[DC|P]> Speed? done: Slow"},
      {"Speed=Fast", "[DC|P]> Speed=Fast done: Fast"},
      {"Speed?", "[DC|P]> Speed? done: Fast"},
      {"S2?", "[DC|P]> S2? done: speed: value=Fast"},
      {"Speed=Slow", "[DC|P]> Speed=Slow done: Slow"},
      {"S2=Fast", "[DC|P]> S2=Fast done: speed: value=Fast"},
      {"Ads=False", "[DC|P]> Ads=False done: False"},
      {"Ads?", "[DC|P]> Ads? done: False"},
      {"OptAds=Some(True)", "[DC|P]> OptAds=Some(True) done: Some(True)"},
      {"Mode=Fast", "[DC|P]> Mode=Fast done: Fast"},
      {"Mode?", "[DC|P]> Mode? done: Some(Fast)"},
      {"Mode=None", "[DC|P]> Mode=None done: None"},
  };
  for (const auto& c : cases) EXPECT_EQ(press("P", c.command), Lines{c.logged}) << c.command;
  EXPECT_EQ(speed->value(), Speed::Fast);
  EXPECT_FALSE(ads->value());
  EXPECT_EQ(optAds->value(), Option<bool>(true));
  EXPECT_TRUE(mode->value().isNone());
}

TEST_F(RegistrarTest, TogglePage) {
  auto r = console().registrarFor("T");
  auto music = RxRef<bool>::a(false);
  r.registerToggle("Music", music);
  r.registerToggle("M2", music, W::Functional::F::some(std::string("music")));
  EXPECT_EQ(names("T"), (Lines{"Music?", "Toggle Music", "M2?", "Toggle M2"}));
  EXPECT_EQ(press("T", "Toggle Music"), Lines{"[DC|T]> Toggle Music done: True"});
  EXPECT_TRUE(music->value());
  // M2 flips the same value that Toggle Music has just set to true, so it ends at false.
  EXPECT_EQ(press("T", "Toggle M2"), Lines{"[DC|T]> Toggle M2 done: music: value=False"});
  EXPECT_EQ(press("T", "Music?"), Lines{"[DC|T]> Music? done: False"});
}

TEST_F(RegistrarTest, NumericPages) {
  namespace N = W::Functional::NumericOps;
  auto r = console().registrarFor("N");
  auto x = RxRef<int>::a(5);
  r.registerNumeric<int>("x", x, N::integer(), 2, {0, 10});
  // There is no value yet. The 0 passed to registerNumericOpt stands in for it: y? reads 0 and y
  // += 1 gives 0 + 1 = 1, stored as Some(1).
  auto y = RxRef<Option<int>>::a(Option<int>());
  r.registerNumericOpt<int>("y", y, 0, N::integer());

  EXPECT_EQ(names("N"), (Lines{"x?", "x += 2", "x -= 2", "x = 0", "x = 10", "Clear y", "y opt?", "y?",
                               "y += 1", "y -= 1"}));
  struct Case {
    const char* command;
    const char* logged;
  };
  const Case cases[] = {
      {"x += 2", "[DC|N]> x += 2 done: 7"},      {"x -= 2", "[DC|N]> x -= 2 done: 5"},
      {"x = 10", "[DC|N]> x = 10 done: 10"},     {"y?", "[DC|N]> y? done: 0"},
      {"y += 1", "[DC|N]> y += 1 done: 1"},      {"y opt?", "[DC|N]> y opt? done: Some(1)"},
      {"Clear y", "[DC|N]> Clear y done: None"},
  };
  for (const auto& c : cases) EXPECT_EQ(press("N", c.command), Lines{c.logged}) << c.command;
  EXPECT_EQ(x->value(), 10);
  EXPECT_TRUE(y->value().isNone());
}

TEST_F(RegistrarTest, CountdownRunsOnTheLastPressAndStartsOver) {
  auto r = console().registrarFor("C");
  int ran = 0;
  // The two commands add 1 and 10 so that the total shows which of them ran: one executed Wipe and
  // two Once presses give 21.
  r.registerCountdown("Wipe", 3, [&] { ++ran; });
  r.registerCountdown("Once", 1, [&] { ran += 10; });
  // With a count of 3, two presses only count down, the third executes, and the fourth is the
  // first of a new round.
  const Lines expected[] = {{"[DC|C]> Wipe done: Press me 2 more times to execute."},
                            {"[DC|C]> Wipe done: Press me 1 more times to execute."},
                            {"[DC|C]> Wipe done: Wipe EXECUTED."},
                            {"[DC|C]> Wipe done: Press me 2 more times to execute."}};
  for (const auto& e : expected) EXPECT_EQ(press("C", "Wipe"), e);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(press("C", "Once"), Lines{"[DC|C]> Once done: Once EXECUTED."});
  EXPECT_EQ(press("C", "Once"), Lines{"[DC|C]> Once done: Once EXECUTED."});
  EXPECT_EQ(ran, 21);
  EXPECT_THROW(r.registerCountdown("Never", 0, [] {}), std::invalid_argument);
}

TEST_F(RegistrarTest, HashSetPage) {
  using Set = W::Collection::ImmutableHashSet<std::string>;
  auto set = RxRef<Set>::a(Set());
  registerHashSet(console(), "Flags", set, std::vector<std::string>{"a", "b"});
  EXPECT_EQ(names("Flags"), (Lines{"List", "Clear", "a?", "Toggle a", "b?", "Toggle b"}));
  EXPECT_EQ(press("Flags", "Toggle a"), Lines{"[DC|Flags]> Toggle a done: in set=True"});
  EXPECT_EQ(press("Flags", "a?"), Lines{"[DC|Flags]> a? done: True"});
  EXPECT_EQ(press("Flags", "b?"), Lines{"[DC|Flags]> b? done: False"});
  EXPECT_EQ(press("Flags", "Toggle a"), Lines{"[DC|Flags]> Toggle a done: in set=False"});
  // Puts b into the set, since a is out again by now; without it Clear would have nothing to
  // remove.
  press("Flags", "Toggle b");
  press("Flags", "Clear");
  EXPECT_TRUE(set->value().empty());
}

}  // namespace
}  // namespace console_test

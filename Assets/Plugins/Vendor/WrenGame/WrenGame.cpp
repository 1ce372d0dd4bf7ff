/*
 * Brings up the game framework in stages that share one process-wide `ClassData`: the app version,
 * the error overlay and the flags that keep one-time steps from running twice. The static entry
 * points fill that state; the constructor then applies the screen settings and registers debug
 * console pages. Those pages are built in callbacks that the console runs, so their commands look
 * up current values when used. A tap sequence, registered last, writes a log line and reports an
 * analytics event when it fires.
 */
#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_DConsoleInvoked.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAsker.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Plugins/Vendor/WrenGame/ReadLogLevel.hpp"
#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/telephony/TelephonyManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/WrenBridge.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElement.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/StackTraceElementExts.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/DConsoleSequences.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/DebugUtils.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/Backtrace.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ScopedLog.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace com::quillbeam::WrenGame {

namespace W = ::com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;
using W::Components::DebugConsole::DConsoleSequences;
using W::Components::ErrorOverlay::ErrorsInYourFace;
using W::Concurrent::Future;
using W::Functional::Option;
using W::Functional::Unit;

namespace {

// State shared by the static entry points and the console callbacks. `set` guards the version
// lookup, `overlayMade` the overlay and `gameStartCalled` the start, so the three steps can happen
// at different times.
struct ClassData {
  bool set = false;
  Option<std::string> appVersion;
  bool gameStartCalled = false;
  bool overlayMade = false;
  // Stays null until `makeOverlay` runs, and also afterwards if creating the overlay threw.
  std::unique_ptr<ErrorsInYourFace::Init> overlay;
  std::shared_ptr<W::Data::PrefVal<bool>> overlayEnabled;
};

// The `set` flag, not the static's own initialisation, guards the filling, so that `resetForTests`
// can make the next call look up the version again.
ClassData& classData() {
  static ClassData d;
  if (!d.set) {
    d.set = true;
    if (engine::Platform::isEditor()) {
      d.appVersion = Option<std::string>("editor");
    } else if (engine::Platform::isAndroid()) {
      d.appVersion = Option<std::string>(W::Android::AndroidActivity::versionName());
    }
    // Outside the editor and Android the version is none, and the line ends in empty text.
    engine::Log::info("App version: " + d.appVersion.getOrElse(std::string()));
    engine::Log::info("Stage version: " + engine::Screen::engineVersion());
  }
  return d;
}

const char* kindName(engine::LogKind k) {
  switch (k) {
    case engine::LogKind::Error:
      return "Error";
    case engine::LogKind::Assert:
      return "Assert";
    case engine::LogKind::Warning:
      return "Warning";
    case engine::LogKind::Log:
      return "Log";
    case engine::LogKind::Exception:
      return "Exception";
  }
  // Reached only by a value that is none of the enumerators.
  return "Log";
}

// Runs its body once, whichever of `initErrorsInYourFace` and `gameStart` comes first.
void makeOverlay() {
  auto& d = classData();
  if (d.overlayMade) return;
  // Set before the attempt, so a failed creation is not tried again and the console page is not
  // added twice.
  d.overlayMade = true;
  // Made outside the try block, so the stored switch exists even when the overlay does not.
  d.overlayEnabled = W::Data::PrefVal<>::player()->boolean(WrenGame::kErrorsEnabledKey, false);
  try {
    d.overlay = std::make_unique<ErrorsInYourFace::Init>(10000);
    const bool debugBuild = DConsole::buildFacts().debugBuild;
    // The switch is read once: a change applies at the next start.
    d.overlay->setEnabled(engine::Platform::isEditor() || debugBuild || d.overlayEnabled->value());
  } catch (const std::exception& e) {
    // A build without the overlay's resource starts without it.
    engine::Log::error(std::string("Can't create the error overlay: ") + e.what());
  }
  // Added whether or not the overlay was created, which is why the toggle below checks for null.
  DConsole::instance().addOnShow([enabled = d.overlayEnabled](DConsole& c) {
    auto r = c.registrarFor("ErrorsInYourFace");
    // Looks the overlay up through `classData()` at each use instead of capturing a pointer, which
    // `resetForTests` would leave dangling. Without an overlay it shows off, and switching does
    // nothing.
    r.registerToggle(
        "Enabled now", [] { return classData().overlay && classData().overlay->enabled(); },
        [](bool v) {
          if (classData().overlay) classData().overlay->setEnabled(v);
        });
    r.registerToggle("Enabled PrefVal", enabled);
    for (auto kind : {engine::LogKind::Error, engine::LogKind::Assert, engine::LogKind::Warning,
                      engine::LogKind::Log, engine::LogKind::Exception}) {
      r.register_(fmt::format("Test {0}", kindName(kind)), [kind] {
        W::Components::DebugUtils::logText(kind, fmt::format("{0} test.", kindName(kind)));
      });
    }
  });
}

}  // namespace

const Option<std::string>& WrenGame::appVersion() {
  return classData().appVersion;
}

const std::vector<int>& WrenGame::openingSequence() {
  // Alternates between the two opposite corners, region 0 (column 0, row 0) and region 3 (1 + 2 x
  // 1), for eleven taps that start and end on region 0.
  static const std::vector<int> sequence = {0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0};
  return sequence;
}

void WrenGame::initErrorsInYourFace() {
  makeOverlay();
}

// The pointer is borrowed: `ClassData` owns the overlay, and `resetForTests` destroys it. Callers
// must check for null.
ErrorsInYourFace::Init* WrenGame::errorsInYourFace() {
  return classData().overlay.get();
}

// Holds a null pointer until the overlay step has run.
const std::shared_ptr<W::Data::PrefVal<bool>>& WrenGame::errorsInYourFaceEnabled() {
  return classData().overlayEnabled;
}

Future<Unit> WrenGame::gameStart(Analytics::WrenAnalytics&, const AndroidPermissionAskerSettings* settings) {
  auto& d = classData();
  if (d.gameStartCalled) return Future<Unit>::successful(Unit{});
  // Comes first so that the stored level already governs what the later steps log.
  ReadLogLevel::readLogLevel(*W::Logger::Log::d());
  makeOverlay();
  auto result = settings != nullptr ? AndroidPermissionAsker::instance().askForDangerousPermissions(
                                          GeneratedBuildInfo::bundleIdentifier, *settings)
                                    : Future<Unit>::successful(Unit{});
  // Set after the asker has been called, so if that call throws, a later `gameStart` runs the
  // steps again.
  d.gameStartCalled = true;
  return result;
}

// This tracker never disposes what it holds, so subscriptions tied to it are not ended with the
// WrenGame object.
W::Functional::IDisposableTracker& WrenGame::tracker() const {
  return W::Functional::NeverDisposeDisposableTracker::instance();
}

WrenGame::WrenGame(bool portrait, std::shared_ptr<Analytics::WrenAnalytics> analytics,
                   Analytics::WrenAnalyticsSettings& analyticsSettings,
                   Option<std::shared_ptr<W::Components::ITiming>> timing, int sleepTimeout) {
  classData();
  // Applied here as well as in `gameStart`, so an object made without that call still honours the
  // stored level.
  ReadLogLevel::readLogLevel(*W::Logger::Log::d());
  log_ = W::Logger::ScopedLogExts::withScope(W::Logger::Log::d(), fmt::format("[{0}]", "WrenGame"));
  // The two pairs are opposites, so exactly two of the four orientations are allowed for either
  // value of `portrait`.
  engine::Screen::setAllowedOrientations(!portrait, !portrait, portrait, portrait);
  engine::Screen::setSleepTimeout(sleepTimeout);

  // Borrowed from the `timing` parameter, which outlives the constructor body. Null means no
  // timing, so each scope call is guarded.
  auto* t = timing.isSome() ? timing.get().get() : nullptr;
  if (t) t->openScope("analytics");
  analytics_ = std::move(analytics);
  if (t) t->closeScope();

  if (t) t->openScope("dconsole");
  // The callbacks capture copies of the log and the whitelist, not `this` or the settings
  // reference, so they stay usable after this object is gone.
  auto log = log_;
  auto whitelist = analyticsSettings.gaWhitelist;
  DConsole::instance().addOnShow([log, whitelist](DConsole& c) {
    auto r = c.registrarFor("WrenGame");
    r.register_("App Version", [] { return appVersion(); });
    r.register_("Stage Version", [] { return engine::Screen::engineVersion(); });
    r.register_("GA whitelist", [whitelist] {
      std::string joined;
      // The separator goes in only once there is text: "a" and "b" give "a, b", and an empty list
      // gives an empty string.
      for (const auto& id : whitelist->value()) joined += (joined.empty() ? "" : ", ") + id;
      return joined;
    });
    // Erases the whole shared store, not just this framework's keys, hence a countdown instead of
    // a plain command.
    r.registerCountdown("Clear StoredPrefs", 5, [] { engine::PlayerPrefs::shared().deleteAll(); });

    auto errors = c.registrarFor(fmt::format("{0} - Errors", "WrenGame"));
    errors.register_("Generate example backtrace", [log] {
      auto bt = W::Logger::Backtrace::generateFromHere(0);
      // A backtrace may be unavailable; the command then logs nothing.
      if (bt.isSome())
        for (const auto& e : bt.get().elements)
          W::Logger::ILogExts::debug(*log, fmt::format("UBT: {0}", W::Functional::text(e)));
    });
    if (engine::Platform::isAndroid()) {
      errors.register_("Generate example Android backtrace", [log] {
        auto bt = W::Logger::Backtrace::generateFromHere(0);
        if (bt.isSome())
          for (const auto& e : bt.get().elements)
            W::Logger::ILogExts::debug(
                *log, fmt::format(
                          "ABT: {0}",
                          W::Android::Bindings::java::lang::StackTraceElementExts::asAndroid(e)->toString()));
      });
    }
    errors.register_("Log warn msg", [log] {
      W::Logger::ILogExts::warn(*log, fmt::format("{0} test warn message.", "DConsole"));
    });
    errors.register_("Log error msg", [log] {
      W::Logger::ILogExts::error(*log, fmt::format("{0} test error message.", "DConsole"));
    });
    errors.register_("Log exception", [log] {
      try {
        // Thrown and caught on the spot, so the logger receives an exception that was really
        // raised.
        throw std::runtime_error("Test exception");
      } catch (const std::exception& e) {
        W::Logger::ILogExts::error(*log, fmt::format("{0} test exception.", "DConsole"), e);
      }
    });
    // The return type is spelled out because the body only throws and would otherwise be deduced
    // as void. Unlike the command above, this exception leaves the callback.
    errors.register_("Throw exception", []() -> Unit {
      throw std::runtime_error("Well, you've requested a test exception, so here you have it!");
    });
  });
  if (engine::Platform::isAndroid()) {
    // The telephony manager is fetched when the console runs this callback, not during
    // construction.
    DConsole::instance().addOnShow([](DConsole& c) {
      auto tm = W::Android::AndroidActivity::activity()->telephonyManager();
      auto r = c.registrarFor("Android");
      r.register_("SIM Country code", [tm] { return tm->simCountryIso(); });
      r.register_("Network Country code", [tm] { return tm->networkCountryIso(); });
      r.register_("Phone Type", [tm] { return tm->phoneType(); });
      r.register_("Phone Country code", [tm] { return tm->phoneCountryIso(); });
      r.register_("Last Known Location Country Code", [] {
        return W::Android::Bindings::com::quillbeam::wrenlib::WrenBridge::countryCodeFromLastKnownLocation();
      });
      r.register_("Install Referrer", [] { return W::Android::AndroidActivity::installReferrer(); });
    });
  }

  DConsoleSequences::DebugSequenceMouseData mouse;
  // The grid must match the sequence: 2 x 2 gives the regions 0 to 3, and another size would
  // renumber them.
  mouse.width = 2;
  mouse.height = 2;
  mouse.sequence = openingSequence();
  auto opened = DConsoleSequences::registerDebugSequence(
      tracker(), Option<DConsoleSequences::DebugSequenceMouseData>(mouse));
  opened->subscribe(tracker(), [log, a = analytics_](const Unit&) {
    W::Logger::ILogExts::info(*log, "Debug console sequence invoked");
    // The constructor accepts a null sink; the sequence is then logged but not reported.
    if (a) a->report(Analytics::AE_DConsoleInvoked());
  });
  W::Logger::ILogExts::info(*log, "Debug console sequence registered.");
  if (t) t->closeScope();
}

// Returns the shared state to its starting values, so the next use builds it anew. Callbacks
// already added to the console are not removed.
void WrenGame::resetForTests() {
  auto& d = classData();
  d.overlay.reset();
  d.overlayEnabled.reset();
  d.set = false;
  d.gameStartCalled = false;
  d.overlayMade = false;
  d.appVersion = Option<std::string>();
  ReadLogLevel::resetForTests();
}

}  // namespace com::quillbeam::WrenGame

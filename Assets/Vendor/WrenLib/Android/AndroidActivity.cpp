#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"

#include <mutex>

#include "Assets/Vendor/WrenLib/Android/Bindings/android/content/pm/PackageManager.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/com/quillbeam/wrenlib/referrer/InstallReferrerReceiver.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/java/JavaClass.hpp"
#include "engine/platform/java/PlayerClass.hpp"

namespace com::quillbeam::WrenLib::Android {

namespace jni = ::engine::java;
using Bindings::android::app::Activity;
using Bindings::android::content::Context;
using Bindings::android::content::pm::PackageManager;

namespace {

struct State {
  std::shared_ptr<jni::JavaClass> bridge;
  std::shared_ptr<Activity> activity;
  std::shared_ptr<Context> appContext;
  std::shared_ptr<PackageManager> packageManager;
  std::string packageName;
};

std::mutex& stateMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<const State>& stateSlot() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&AndroidActivity::resetForTests);
  static std::shared_ptr<const State> s;
  return s;
}

// Releases the player class handle at the end of the look-up, also when a call fails.
struct ReleaseOnExit {
  std::shared_ptr<jni::JavaClass> cls;
  ~ReleaseOnExit() {
    if (cls) cls->dispose();
  }
};

std::shared_ptr<const State> lookUp() {
  ReleaseOnExit player{jni::JavaClass::forName(jni::kPlayerClass)};
  auto current = jni::as<std::shared_ptr<jni::JavaObject>>(player.cls->getStatic(jni::kCurrentActivityField));
  auto s = std::make_shared<State>();
  s->bridge = jni::JavaClass::forName("com.wren.wrenlib.Bridge");
  s->activity = std::make_shared<Activity>(std::move(current));
  s->appContext = s->activity->applicationContext();
  s->packageManager = s->appContext->packageManager();
  s->packageName = s->activity->packageName();
  return s;
}

const State& state() {
  if (::engine::Platform::isEditor())
    throw IllegalStateException("AndroidActivity: there is no Android activity in the editor");
  std::lock_guard lock(stateMutex());
  auto& slot = stateSlot();
  if (!slot) slot = lookUp();
  return *slot;
}

}  // namespace

const std::shared_ptr<jni::JavaClass>& AndroidActivity::bridge() {
  return state().bridge;
}
const std::shared_ptr<Activity>& AndroidActivity::activity() {
  return state().activity;
}
const std::shared_ptr<Context>& AndroidActivity::appContext() {
  return state().appContext;
}
const std::shared_ptr<PackageManager>& AndroidActivity::packageManager() {
  return state().packageManager;
}
const std::string& AndroidActivity::packageName() {
  return state().packageName;
}

void AndroidActivity::runOnUI(Act<> act) {
  activity()->runOnUIThread(std::move(act));
}

std::string AndroidActivity::versionName() {
  try {
    auto info = jni::as<std::shared_ptr<jni::JavaObject>>(
        packageManager()->java->call("getPackageInfo", {packageName(), std::int32_t{0}}));
    if (!info) throw std::runtime_error("no package information for " + packageName());
    return jni::as<std::string>(info->get("versionName"));
  } catch (const std::exception& e) {
    Logger::ILogExts::error(*Logger::Log::d(), "Can't read the installed version name", e);
    return "";
  }
}

Functional::Option<std::string> AndroidActivity::installReferrer() {
  using Bindings::com::quillbeam::wrenlib::referrer::InstallReferrerReceiver;
  return InstallReferrerReceiver::preferences(*appContext())
      ->getString(InstallReferrerReceiver::PREF_REFERRER());
}

void AndroidActivity::resetForTests() {
  std::lock_guard lock(stateMutex());
  stateSlot().reset();
}

}  // namespace com::quillbeam::WrenLib::Android

/*
 * Builds an Android device out of simulated Java classes whose methods are lambdas over one shared
 * FakeAndroid state. A test changes that state through the setters, the program calls the Java
 * methods, and the test reads back what they recorded. The lambdas hold the state by weak pointer
 * and lock it for the length of a call. The device's mutex guards the settings and records, while
 * each dialog has a mutex of its own. Failures the program should see are thrown as JavaException;
 * std::logic_error means that the device state itself no longer exists.
 */
#include "engine/platform/android/FakeAndroid.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/java/FakeClass.hpp"
#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaException.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace engine::android {

using java::Args;
using java::as;
using java::FakeObject;
using java::JavaException;
using java::JavaObject;
using java::Value;

namespace {

// Thrown for an unknown package as well as for an unknown permission.
const std::string kNameNotFound = "android.content.pm.PackageManager$NameNotFoundException";
// The flag bit that asks for requested permissions. It is tested as a bit, so flags of 4097 ask
// for them too.
constexpr std::int32_t kGetPermissions = 4096;

// Objects reach the program wrapped as JavaObject; objectArg unwraps them again on the way in.
Value handle(const std::shared_ptr<FakeObject>& o) {
  return JavaObject::of(o);
}

// Gives a call with too few arguments a Java exception instead of a read past the end. With one
// argument, asking for index 1 in "get" throws "get: missing argument 1". The result refers into
// args and must not outlive it.
const Value& arg(const Args& args, std::size_t i, const char* method) {
  if (i >= args.size())
    throw JavaException("java.lang.IllegalArgumentException",
                        fmt::format("{}: missing argument {}", method, i));
  return args[i];
}

// For arguments that must be an object: Java null becomes a NullPointerException, so callers may
// use the result without a check of their own.
std::shared_ptr<FakeObject> objectArg(const Args& args, std::size_t i, const char* method) {
  auto o = as<std::shared_ptr<JavaObject>>(arg(args, i, method));
  if (!o)
    throw JavaException("java.lang.NullPointerException", fmt::format("{}: argument {} is null", method, i));
  return o->target();
}

struct ListState {
  std::vector<std::shared_ptr<FakeObject>> items;
};
// Shares the list's state rather than the list object, so an iterator stays usable after the list
// object is dropped. next is the index of the element to hand out and never passes the size: over
// two items it goes 0, 1, 2 and stops.
struct IteratorState {
  std::shared_ptr<ListState> list;
  std::size_t next = 0;
};

}  // namespace

std::shared_ptr<FakeAndroid> FakeAndroid::install() {
  return install(java::Jvm::instance());
}

std::shared_ptr<FakeAndroid> FakeAndroid::install(java::Jvm& jvm) {
  // The state must be owned by a shared_ptr before define runs, because define takes
  // weak_from_this for its lambdas; on an unowned object that pointer would be empty and each
  // later call would fail in lockState.
  auto state = std::make_shared<FakeAndroid>();
  state->define(jvm);
  // The lambdas own nothing, so this is what lets the device outlive a caller that ignores the
  // returned pointer.
  jvm.keepAlive(state);
  return state;
}

// The caller must hold mutex_, which is not recursive and so is not taken here. The result is a
// copy with the activity's own package in front; added packages that repeat a name stay in the
// list.
std::vector<FakeAndroid::Package> FakeAndroid::packagesLocked() const {
  std::vector<Package> all{own_};
  all.insert(all.end(), others_.begin(), others_.end());
  return all;
}

// The state behind the classes; the runtime keeps it alive, the classes refer to it weakly.
std::shared_ptr<FakeAndroid> lockState(const std::weak_ptr<FakeAndroid>& w) {
  auto s = w.lock();
  if (!s) throw std::logic_error("the simulated Android device is gone");
  return s;
}

namespace {

// java.util: a list with a single-pass iterator; returns the list class.
std::shared_ptr<java::FakeClass> defineArrayList(java::Jvm& jvm) {
  auto list = jvm.defineClass("java.util.ArrayList");
  auto iterator = jvm.defineClass("java.util.ArrayList$Itr");
  iterator->method("hasNext", [](FakeObject& self, const Args&) -> Value {
    auto it = self.native<IteratorState>();
    return it->next < it->list->items.size();
  });
  iterator->method("next", [](FakeObject& self, const Args&) -> Value {
    auto it = self.native<IteratorState>();
    // Checked before the index moves, so a failed call leaves the iterator at the end and hasNext
    // still answers false.
    if (it->next >= it->list->items.size()) throw JavaException("java.util.NoSuchElementException", "");
    return handle(it->list->items[it->next++]);
  });
  list->method("size", [](FakeObject& self, const Args&) -> Value {
    // A Java int is 32 bits wide, so the size is narrowed before it becomes a Value.
    return static_cast<std::int32_t>(self.native<ListState>()->items.size());
  });
  list->method("get", [](FakeObject& self, const Args& a) -> Value {
    auto items = self.native<ListState>();
    auto i = as<std::int32_t>(arg(a, 0, "get"));
    // Valid indexes run from 0 to size - 1: in a list of two, 1 is the last element and 2 throws
    // "Index: 2, Size: 2".
    if (i < 0 || static_cast<std::size_t>(i) >= items->items.size())
      throw JavaException("java.lang.IndexOutOfBoundsException",
                          fmt::format("Index: {}, Size: {}", i, items->items.size()));
    return handle(items->items[static_cast<std::size_t>(i)]);
  });
  // Captured weakly, so the method does not own the class; the runtime must still have it defined
  // when iterator is called.
  std::weak_ptr<const java::FakeClass> iteratorClass = iterator;
  list->method("iterator", [iteratorClass](FakeObject& self, const Args&) -> Value {
    auto it = iteratorClass.lock()->instantiate();
    // Every call starts a fresh iterator at 0, so several can walk the same list independently.
    it->setNative(std::make_shared<IteratorState>(IteratorState{self.native<ListState>(), 0}));
    return handle(it);
  });
  return list;
}

// Wraps ready-made objects as a java.util.ArrayList. It touches no device state, so callers need
// no lock for it.
std::shared_ptr<FakeObject> makeList(const std::weak_ptr<const java::FakeClass>& listClass,
                                     std::vector<std::shared_ptr<FakeObject>> items) {
  auto l = listClass.lock()->instantiate();
  l->setNative(std::make_shared<ListState>(ListState{std::move(items)}));
  return l;
}

// Stack-trace elements, with Java's text.
void defineStackTraceElement(java::Jvm& jvm) {
  auto ste = jvm.defineClass("java.lang.StackTraceElement");
  ste->constructor([](FakeObject& self, const Args& a) {
    auto declaringClass = java::asOptString(arg(a, 0, "StackTraceElement"));
    auto methodName = java::asOptString(arg(a, 1, "StackTraceElement"));
    // Only these two are required. The file name may be null and is stored as it came, which
    // toString allows for.
    if (!declaringClass || !methodName)
      throw JavaException("java.lang.NullPointerException", "Declaring class or method name is null");
    self.setField("declaringClass", *declaringClass);
    self.setField("methodName", *methodName);
    self.setField("fileName", arg(a, 2, "StackTraceElement"));
    self.setField("lineNumber", as<std::int32_t>(arg(a, 3, "StackTraceElement")));
  });
  ste->method("getClassName",
              [](FakeObject& self, const Args&) -> Value { return self.field("declaringClass"); });
  ste->method("getMethodName",
              [](FakeObject& self, const Args&) -> Value { return self.field("methodName"); });
  ste->method("getFileName", [](FakeObject& self, const Args&) -> Value { return self.field("fileName"); });
  ste->method("getLineNumber",
              [](FakeObject& self, const Args&) -> Value { return self.field("lineNumber"); });
  ste->method("toString", [](FakeObject& self, const Args&) -> Value {
    auto file = java::asOptString(self.field("fileName"));
    auto line = as<std::int32_t>(self.field("lineNumber"));
    std::string where = line == -2          ? "Native Method"
                        : file && line >= 0 ? fmt::format("{}:{}", *file, line)
                        : file              ? *file
                                            : "Unknown Source";
    return fmt::format("{}.{}({})", as<std::string>(self.field("declaringClass")),
                       as<std::string>(self.field("methodName")), where);
  });
}

}  // namespace

// Package and permission information.
std::shared_ptr<java::FakeClass> FakeAndroid::definePackageManager(
    java::Jvm& jvm, const std::weak_ptr<const java::FakeClass>& listClass) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto packageInfo = jvm.defineClass("android.content.pm.PackageInfo");
  auto permissionInfo = jvm.defineClass("android.content.pm.PermissionInfo");
  std::weak_ptr<const java::FakeClass> packageInfoClass = packageInfo;
  // Shared by getPackageInfo and getInstalledPackages so both fill the object alike.
  // requestedPermissions is null both when the flag was not given and when the package requests
  // nothing, so the program has to handle null even after asking. It copies from the Package and
  // keeps no reference to it.
  auto makePackageInfo = [packageInfoClass](const Package& p, std::int32_t flags) {
    auto o = packageInfoClass.lock()->instantiate();
    o->setField("packageName", p.packageName);
    o->setField("versionName", p.versionName);
    if ((flags & kGetPermissions) != 0 && !p.requestedPermissions.empty())
      o->setField("requestedPermissions", p.requestedPermissions);
    else
      o->setField("requestedPermissions", nullptr);
    return o;
  };

  auto pm = jvm.defineClass("android.content.pm.PackageManager");
  pm->method("hasSystemFeature", [w](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    auto feature = as<std::string>(arg(a, 0, "hasSystemFeature"));
    std::lock_guard lock(s->mutex_);
    return s->features_.count(feature) > 0;
  });
  pm->method("getPackageInfo", [w, makePackageInfo](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    auto name = as<std::string>(arg(a, 0, "getPackageInfo"));
    auto flags = as<std::int32_t>(arg(a, 1, "getPackageInfo"));
    std::lock_guard lock(s->mutex_);
    // The first match wins and the activity's own package comes first, so an added package of the
    // same name can be listed but never found here.
    for (const auto& p : s->packagesLocked())
      if (p.packageName == name) return handle(makePackageInfo(p, flags));
    throw JavaException(kNameNotFound, name);
  });
  std::weak_ptr<const java::FakeClass> permissionInfoClass = permissionInfo;
  pm->method("getPermissionInfo", [w, permissionInfoClass](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    // The flags argument that follows is converted and then dropped: a call without it still
    // fails, but its value changes nothing.
    auto name = as<std::string>(arg(a, 0, "getPermissionInfo"));
    (void)as<std::int32_t>(arg(a, 1, "getPermissionInfo"));
    std::lock_guard lock(s->mutex_);
    auto it = s->permissionLevels_.find(name);
    // Only permissions given to definePermission are known. Granting one with setGranted does not
    // define it, so the lookup still throws.
    if (it == s->permissionLevels_.end()) throw JavaException(kNameNotFound, name);
    auto o = permissionInfoClass.lock()->instantiate();
    o->setField("name", name);
    o->setField("protectionLevel", it->second);
    return handle(o);
  });
  pm->method("getInstalledPackages", [w, makePackageInfo, listClass](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    auto flags = as<std::int32_t>(arg(a, 0, "getInstalledPackages"));
    // Filled under the lock and turned into a Java list after it is released; the items are
    // snapshots, so later setters do not alter a list already handed out.
    std::vector<std::shared_ptr<FakeObject>> items;
    {
      std::lock_guard lock(s->mutex_);
      for (const auto& p : s->packagesLocked()) items.push_back(makePackageInfo(p, flags));
    }
    return handle(makeList(listClass, std::move(items)));
  });
  return pm;
}

// Shared preferences: the install-referrer store is the only one the program reads.
std::shared_ptr<java::FakeClass> FakeAndroid::defineSharedPreferences(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto prefs = jvm.defineClass("android.content.SharedPreferences");
  prefs->method("getString", [w](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    auto key = as<std::string>(arg(a, 0, "getString"));
    // Read before the lookup, so a call without a default fails even when the referrer is set.
    Value fallback = arg(a, 1, "getString");
    std::lock_guard lock(s->mutex_);
    // Any other key, or no referrer, yields the caller's own default, which may be null.
    if (key == kReferrerKey && s->referrer_) return *s->referrer_;
    return fallback;
  });
  return prefs;
}

// Telephony.
std::shared_ptr<java::FakeClass> FakeAndroid::defineTelephonyManager(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto telephony = jvm.defineClass("android.telephony.TelephonyManager");
  telephony->method("getSimCountryIso", [w](FakeObject&, const Args&) -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    // The throw flag is looked at first, so it hides a country code that is also set. The SIM and
    // the network have separate flags, and one can fail while the other answers.
    if (s->telephony_.simThrows) throw JavaException("java.lang.SecurityException", "getSimCountryIso");
    // Both branches are spelled as Value because a conditional expression needs one common type,
    // and a string and nullptr have none that could carry null.
    return s->telephony_.simCountryIso ? Value(*s->telephony_.simCountryIso) : Value(nullptr);
  });
  telephony->method("getNetworkCountryIso", [w](FakeObject&, const Args&) -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    if (s->telephony_.networkThrows)
      throw JavaException("java.lang.SecurityException", "getNetworkCountryIso");
    return s->telephony_.networkCountryIso ? Value(*s->telephony_.networkCountryIso) : Value(nullptr);
  });
  telephony->method("getPhoneType", [w](FakeObject&, const Args&) -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    return s->telephony_.phoneType;
  });
  return telephony;
}

// Context, the activity and the application.
std::shared_ptr<java::FakeClass> FakeAndroid::defineContexts(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto context = jvm.defineClass("android.content.Context");
  // These handles are read without the mutex: define sets them once, before install returns, and
  // they are not reassigned afterwards.
  context->method("getApplicationContext",
                  [w](FakeObject&, const Args&) -> Value { return handle(lockState(w)->appContext_); });
  context->method("getPackageManager",
                  [w](FakeObject&, const Args&) -> Value { return handle(lockState(w)->packageManager_); });
  context->method("getPackageName", [w](FakeObject&, const Args&) -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    return s->own_.packageName;
  });
  context->method("getSystemService", [w](FakeObject&, const Args& a) -> Value {
    auto s = lockState(w);
    // Telephony is the only service; any other name gives null, not an exception.
    if (as<std::string>(arg(a, 0, "getSystemService")) == "phone") return handle(s->telephonyObject_);
    return nullptr;
  });
  // Defined after Context, which it names as its parent. The isA checks in the dialog builder and
  // in getPrefs rest on this chain.
  auto activity = jvm.defineClass("android.app.Activity", "android.content.Context");
  activity->method("runOnUiThread", [](FakeObject&, const Args& a) -> Value {
    auto runnable = as<std::shared_ptr<java::InterfaceProxy>>(arg(a, 0, "runOnUiThread"));
    if (!runnable) throw JavaException("java.lang.NullPointerException", "runOnUiThread: null Runnable");
    // Only queued, even when the caller is already on the UI thread: the Runnable runs when the
    // "ui" executor is pumped, for instance by pressPositive.
    java::Jvm::instance().executor("ui").post([runnable] { runnable->call("run"); });
    return nullptr;
  });
  jvm.defineClass("android.app.Application", "android.content.Context");
  return activity;
}

// The alert dialog.
void FakeAndroid::defineAlertDialog(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto dialog = jvm.defineClass("android.app.AlertDialog");
  // A showing dialog is kept by its window (here: the device) until it is cancelled.
  dialog->method("show", [w](FakeObject& self, const Args&) -> Value {
    auto s = lockState(w);
    auto d = self.native<FakeAlertDialog>();
    {
      // This scope ends before the device's mutex is taken, so the two locks are never held
      // together and no lock order has to be kept between them.
      std::lock_guard lock(d->mutex_);
      d->shown_ = true;
    }
    std::lock_guard lock(s->mutex_);
    // FakeAlertDialog refers to its dialog only weakly, so this strong reference is what lets
    // pressPositive find it after the program has dropped its own.
    s->windows_.push_back(self.shared_from_this());
    return nullptr;
  });
  // Serves both cancel and dismiss, so canceled() is true after either. shown_ stays true, which
  // is why pressPositive tests both flags.
  auto cancel = [w](FakeObject& self, const Args&) -> Value {
    auto s = lockState(w);
    auto d = self.native<FakeAlertDialog>();
    {
      std::lock_guard lock(d->mutex_);
      d->canceled_ = true;
    }
    std::lock_guard lock(s->mutex_);
    // Removes every entry for this dialog, so one that was shown twice is still released by a
    // single cancel; for one never shown it does nothing.
    std::erase(s->windows_, self.shared_from_this());
    return nullptr;
  };
  dialog->method("cancel", cancel);
  dialog->method("dismiss", cancel);
  auto builder = jvm.defineClass("android.app.AlertDialog$Builder");
  builder->constructor([w](FakeObject& self, const Args& a) {
    auto s = lockState(w);
    auto owner = objectArg(a, 0, "AlertDialog$Builder");
    // Checked before anything is recorded, so a refused builder leaves no entry in dialogs(). The
    // application context is a Context but not an Activity and is refused here.
    if (!owner->cls().isA("android.app.Activity"))
      throw JavaException("java.lang.ClassCastException", owner->className() + " is not an Activity");
    // One FakeAlertDialog is shared by the builder, the dialog it creates and the device's list,
    // so a test can follow a dialog from the moment its builder exists.
    auto d = std::make_shared<FakeAlertDialog>();
    self.setNative(d);
    std::lock_guard lock(s->mutex_);
    s->dialogs_.push_back(d);
  });
  // Each setter returns the builder itself, which is what lets the program chain the calls.
  auto selfHandle = [](FakeObject& self) { return handle(self.shared_from_this()); };
  builder->method("setTitle", [selfHandle](FakeObject& self, const Args& a) -> Value {
    auto d = self.native<FakeAlertDialog>();
    std::lock_guard lock(d->mutex_);
    d->title_ = as<std::string>(arg(a, 0, "setTitle"));
    return selfHandle(self);
  });
  builder->method("setMessage", [selfHandle](FakeObject& self, const Args& a) -> Value {
    auto d = self.native<FakeAlertDialog>();
    std::lock_guard lock(d->mutex_);
    d->message_ = as<std::string>(arg(a, 0, "setMessage"));
    return selfHandle(self);
  });
  builder->method("setPositiveButton", [selfHandle](FakeObject& self, const Args& a) -> Value {
    auto d = self.native<FakeAlertDialog>();
    // Both arguments are converted before either is stored, so a bad one leaves the earlier button
    // whole. With a null listener the text is still recorded, but pressPositive reports that there
    // is no positive button.
    auto text = as<std::string>(arg(a, 0, "setPositiveButton"));
    auto listener = as<std::shared_ptr<java::InterfaceProxy>>(arg(a, 1, "setPositiveButton"));
    std::lock_guard lock(d->mutex_);
    d->positiveText_ = text;
    d->positiveListener_ = listener;
    return selfHandle(self);
  });
  builder->method("setCancelable", [selfHandle](FakeObject& self, const Args& a) -> Value {
    auto d = self.native<FakeAlertDialog>();
    std::lock_guard lock(d->mutex_);
    d->cancelable_ = as<bool>(arg(a, 0, "setCancelable"));
    return selfHandle(self);
  });
  std::weak_ptr<const java::FakeClass> dialogClass = dialog;
  builder->method("create", [dialogClass](FakeObject& self, const Args&) -> Value {
    auto d = self.native<FakeAlertDialog>();
    auto o = dialogClass.lock()->instantiate();
    o->setNative(d);
    std::lock_guard lock(d->mutex_);
    // Held weakly, since the dialog object already owns d as its native state and a strong pointer
    // back would keep both alive for good. A second create on the same builder points this at the
    // newer dialog.
    d->dialog_ = o;
    return handle(o);
  });
}

// Runtime permissions of the support library.
void FakeAndroid::definePermissionCompat(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto contextCompat = jvm.defineClass("android.support.v4.content.ContextCompat");
  contextCompat->staticMethod("checkSelfPermission", [w](const Args& a) -> Value {
    auto s = lockState(w);
    (void)objectArg(a, 0, "checkSelfPermission");
    auto name = as<std::string>(arg(a, 1, "checkSelfPermission"));
    std::lock_guard lock(s->mutex_);
    // Android's own answers: 0 is granted, -1 denied. A permission never passed to setGranted
    // counts as denied.
    return std::int32_t{s->granted_.count(name) > 0 ? 0 : -1};
  });
  auto activityCompat =
      jvm.defineClass("android.support.v4.app.ActivityCompat", "android.support.v4.content.ContextCompat");
  activityCompat->staticMethod("shouldShowRequestPermissionRationale", [w](const Args& a) -> Value {
    auto s = lockState(w);
    (void)objectArg(a, 0, "shouldShowRequestPermissionRationale");
    auto name = as<std::string>(arg(a, 1, "shouldShowRequestPermissionRationale"));
    std::lock_guard lock(s->mutex_);
    return s->rationale_.count(name) > 0;
  });
  // Only records the request. Nothing is granted and no result is delivered, so a test that wants
  // an answer has to call setGranted itself.
  activityCompat->staticMethod("requestPermissions", [w](const Args& a) -> Value {
    auto s = lockState(w);
    (void)objectArg(a, 0, "requestPermissions");
    PermissionRequest r{as<std::vector<std::string>>(arg(a, 1, "requestPermissions")),
                        as<std::int32_t>(arg(a, 2, "requestPermissions")),
                        java::Executor::current().value_or("")};
    // The executor's name was taken just above on the calling thread, so the record tells where
    // the program made the request.
    std::lock_guard lock(s->mutex_);
    s->requests_.push_back(std::move(r));
    return nullptr;
  });
}

// Build constants and the log.
void FakeAndroid::defineBuildAndLog(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto build = jvm.defineClass("android.os.Build");
  // A getter, not a stored value, so a setBuild made after install is seen at the next read.
  build->staticField("MANUFACTURER", [w]() -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    return s->manufacturer_;
  });
  build->staticField("DEVICE", [w]() -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    return s->device_;
  });
  auto version = jvm.defineClass("android.os.Build$VERSION");
  version->staticField("SDK", [w]() -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    // SDK is the text form of the number SDK_INT gives: 28 reads as "28" here and as 28 there.
    return std::to_string(s->sdkInt_);
  });
  version->staticField("SDK_INT", [w]() -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    return s->sdkInt_;
  });
  auto log = jvm.defineClass("android.util.Log");
  log->staticMethod("i", [w](const Args& a) -> Value {
    auto s = lockState(w);
    auto tag = as<std::string>(arg(a, 0, "i"));
    auto msg = as<std::string>(arg(a, 1, "i"));
    std::lock_guard lock(s->mutex_);
    s->infoLogs_.emplace_back(tag, msg);
    // A made-up byte count in place of Android's: tag "Game" and message "start" give 4 + 5 + 2 =
    // 11.
    return static_cast<std::int32_t>(tag.size() + msg.size() + 2);
  });
}

// Threads: each start is a new Java thread of its own.
void FakeAndroid::defineThread(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto thread = jvm.defineClass("java.lang.Thread");
  thread->constructor([](FakeObject& self, const Args& a) {
    auto runnable = as<std::shared_ptr<java::InterfaceProxy>>(arg(a, 0, "Thread"));
    // A null Runnable is accepted; start then makes a thread that does nothing.
    self.setNative(runnable);
    self.setField("started", false);
  });
  thread->method("start", [](FakeObject& self, const Args&) -> Value {
    // A thread starts once. The flag is never cleared, so a second start throws even after the
    // first run has ended.
    if (as<bool>(self.field("started"))) throw JavaException("java.lang.IllegalThreadStateException", "");
    self.setField("started", true);
    auto runnable = self.native<java::InterfaceProxy>();
    // Captures the Runnable, not the Thread object, which the program may drop while the work is
    // still running.
    java::Jvm::instance().startThread([runnable] {
      if (runnable) runnable->call("run");
    });
    return nullptr;
  });
  thread->staticMethod("sleep", [w](const Args& a) -> Value {
    auto s = lockState(w);
    auto millis = as<std::int64_t>(arg(a, 0, "sleep"));
    // Rejected before it is recorded, so sleeps() holds only values of zero or more.
    if (millis < 0) throw JavaException("java.lang.IllegalArgumentException", "timeout value is negative");
    std::lock_guard lock(s->mutex_);
    s->sleeps_.push_back(millis);
    return nullptr;
  });
}

// The companion library.
void FakeAndroid::defineCompanionLibrary(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  auto bridge = jvm.defineClass("com.wren.wrenlib.Bridge");
  bridge->staticMethod("countryCodeFromLastKnownLocation", [w](const Args&) -> Value {
    auto s = lockState(w);
    std::lock_guard lock(s->mutex_);
    // A set error wins over a set code and keeps throwing on each call until setCountryCode clears
    // it.
    if (s->countryCodeError_) throw JavaException("java.lang.SecurityException", *s->countryCodeError_);
    return s->countryCode_ ? Value(*s->countryCode_) : Value(nullptr);
  });
  auto receiver = jvm.defineClass("com.wren.wrenlib.referrer.InstallReferrerReceiver");
  // The same constant that getString compares with, so a program that looks up the referrer
  // through this field finds it.
  receiver->staticValue("PREF_REFERRER", std::string(kReferrerKey));
  receiver->staticMethod("getPrefs", [w](const Args& a) -> Value {
    auto s = lockState(w);
    auto ctx = objectArg(a, 0, "getPrefs");
    if (!ctx->cls().isA("android.content.Context"))
      throw JavaException("java.lang.ClassCastException", ctx->className() + " is not a Context");
    // One store for every context; the argument is checked but does not choose between stores.
    return handle(s->referrerPrefs_);
  });
}

// Runs once per device, from install. The list class comes first because the package manager
// builds lists of it, and the device's objects come last because each needs its class defined.
void FakeAndroid::define(java::Jvm& jvm) {
  const std::weak_ptr<FakeAndroid> w = weak_from_this();
  const std::shared_ptr<java::FakeClass> list = defineArrayList(jvm);
  const auto pm = definePackageManager(jvm, list);
  const auto prefs = defineSharedPreferences(jvm);
  const auto telephony = defineTelephonyManager(jvm);
  const auto activity = defineContexts(jvm);
  defineAlertDialog(jvm);
  definePermissionCompat(jvm);
  defineBuildAndLog(jvm);
  defineThread(jvm);
  defineStackTraceElement(jvm);
  defineCompanionLibrary(jvm);

  // The device's own objects.
  auto player = jvm.defineClass(java::kPlayerClass);
  // The getter looks activity_ up when it is read, so the field can be registered before the
  // activity exists.
  player->staticField(java::kCurrentActivityField,
                      [w]() -> Value { return handle(lockState(w)->activity_); });
  activity_ = activity->instantiate();
  // Looked up by name because defineContexts returns only the activity's class; it must have run
  // by now.
  appContext_ = jvm.findClass("android.app.Application")->instantiate();
  packageManager_ = pm->instantiate();
  telephonyObject_ = telephony->instantiate();
  referrerPrefs_ = prefs->instantiate();
}

// Seen at once by getPackageName and the package manager; the old name is no longer found unless
// another package carries it.
void FakeAndroid::setPackageName(std::string name) {
  std::lock_guard lock(mutex_);
  own_.packageName = std::move(name);
}
void FakeAndroid::setVersionName(std::string version) {
  std::lock_guard lock(mutex_);
  own_.versionName = std::move(version);
}
// An empty list makes requestedPermissions null in the package info, not an empty array.
void FakeAndroid::setRequestedPermissions(std::vector<std::string> names) {
  std::lock_guard lock(mutex_);
  own_.requestedPermissions = std::move(names);
}
void FakeAndroid::addPackage(FakePackage package) {
  std::lock_guard lock(mutex_);
  others_.push_back(Package{std::move(package.packageName), std::move(package.versionName),
                            std::move(package.requestedPermissions)});
}
void FakeAndroid::definePermission(std::string name, std::int32_t protectionLevel) {
  std::lock_guard lock(mutex_);
  // Defining a name again replaces its level.
  permissionLevels_.insert_or_assign(std::move(name), protectionLevel);
}
// Sets the state that checkSelfPermission reads; revoking a permission that was never granted does
// nothing. Requests already recorded stay as they are.
void FakeAndroid::setGranted(std::string name, bool granted) {
  std::lock_guard lock(mutex_);
  if (granted)
    granted_.insert(std::move(name));
  else
    granted_.erase(name);
}
void FakeAndroid::setRationale(std::string name, bool showRationale) {
  std::lock_guard lock(mutex_);
  if (showRationale)
    rationale_.insert(std::move(name));
  else
    rationale_.erase(name);
}
// A snapshot: requests made later do not appear in a vector already returned.
std::vector<PermissionRequest> FakeAndroid::permissionRequests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}
void FakeAndroid::setSystemFeature(std::string feature, bool present) {
  std::lock_guard lock(mutex_);
  if (present)
    features_.insert(std::move(feature));
  else
    features_.erase(feature);
}
// Replaces all telephony answers together, so fields left at their defaults in the argument undo
// earlier settings. Passing a new struct with only simThrows set also clears the network country.
void FakeAndroid::setTelephony(FakeTelephony telephony) {
  std::lock_guard lock(mutex_);
  telephony_ = std::move(telephony);
}
void FakeAndroid::setBuild(std::string manufacturer, std::string device, std::int32_t sdkInt) {
  std::lock_guard lock(mutex_);
  manufacturer_ = std::move(manufacturer);
  device_ = std::move(device);
  sdkInt_ = sdkInt;
}
// The vector is a copy but its entries are the live dialogs, so a test can keep one and watch it
// change.
std::vector<std::shared_ptr<FakeAlertDialog>> FakeAndroid::dialogs() const {
  std::lock_guard lock(mutex_);
  return dialogs_;
}
std::vector<std::pair<std::string, std::string>> FakeAndroid::infoLogs() const {
  std::lock_guard lock(mutex_);
  return infoLogs_;
}
std::vector<std::int64_t> FakeAndroid::sleeps() const {
  std::lock_guard lock(mutex_);
  return sleeps_;
}
void FakeAndroid::setCountryCode(std::optional<std::string> code) {
  std::lock_guard lock(mutex_);
  countryCode_ = std::move(code);
  // Without this an earlier setCountryCodeThrows would go on hiding the new code.
  countryCodeError_.reset();
}
void FakeAndroid::setCountryCodeThrows(std::string message) {
  std::lock_guard lock(mutex_);
  // The code set before is kept but cannot be seen while the error stands.
  countryCodeError_ = std::move(message);
}
// With nullopt the store behaves as if no referrer had arrived, and getString falls back to the
// caller's default.
void FakeAndroid::setInstallReferrer(std::optional<std::string> referrer) {
  std::lock_guard lock(mutex_);
  referrer_ = std::move(referrer);
}

}  // namespace engine::android

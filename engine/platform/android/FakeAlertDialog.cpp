/*
 * Reads back what the builder and dialog methods in FakeAndroid.cpp recorded, and plays the user's
 * tap on the positive button. Every access takes the dialog's mutex, so a test may read while the
 * program is still building the dialog.
 */
#include "engine/platform/android/FakeAlertDialog.hpp"

#include <stdexcept>

#include "engine/platform/java/FakeObject.hpp"
#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaObject.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace engine::android {

std::string FakeAlertDialog::title() const {
  std::lock_guard lock(mutex_);
  return title_;
}
std::string FakeAlertDialog::message() const {
  std::lock_guard lock(mutex_);
  return message_;
}
std::optional<std::string> FakeAlertDialog::positiveText() const {
  std::lock_guard lock(mutex_);
  return positiveText_;
}
std::optional<bool> FakeAlertDialog::cancelable() const {
  std::lock_guard lock(mutex_);
  return cancelable_;
}
// True only while the Java dialog object lives: false before create, and again once its last owner
// lets go.
bool FakeAlertDialog::created() const {
  std::lock_guard lock(mutex_);
  return !dialog_.expired();
}
bool FakeAlertDialog::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}
bool FakeAlertDialog::canceled() const {
  std::lock_guard lock(mutex_);
  return canceled_;
}

void FakeAlertDialog::pressPositive() {
  std::shared_ptr<java::InterfaceProxy> listener;
  std::shared_ptr<java::FakeObject> dialog;
  {
    std::lock_guard lock(mutex_);
    dialog = dialog_.lock();
    if (!shown_ || canceled_ || !dialog) throw std::logic_error("the alert dialog is not showing");
    if (!positiveListener_) throw std::logic_error("the alert dialog has no positive button");
    // Copied out so that onClick runs without the mutex; a listener that cancels the dialog takes
    // the same mutex and would otherwise deadlock.
    listener = positiveListener_;
  }
  auto& ui = java::Jvm::instance().executor("ui");
  ui.post([listener, dialog] {
    listener->call("onClick", {java::JavaObject::of(dialog), std::int32_t{-1}});
  });
  ui.runAll();
}

}  // namespace engine::android

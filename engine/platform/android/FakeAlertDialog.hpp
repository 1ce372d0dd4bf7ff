#pragma once
// What the simulated android.app.AlertDialog$Builder was told, and the dialog it made: tests read the
// texts and press the positive button.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine::java {
class FakeObject;
class InterfaceProxy;
}  // namespace engine::java

namespace engine::android {

class FakeAlertDialog {
 public:
  std::string title() const;
  std::string message() const;
  std::optional<std::string> positiveText() const;
  std::optional<bool> cancelable() const;
  bool created() const;
  bool shown() const;
  // DialogInterface.cancel() was called on the dialog.
  bool canceled() const;

  // Presses the positive button as the player would: the button's listener is called with the dialog
  // and BUTTON_POSITIVE (-1) on the Android UI thread ("ui"), which is pumped before this returns.
  // std::logic_error when the dialog is not showing or has no positive button.
  void pressPositive();

 private:
  friend class FakeAndroid;
  mutable std::mutex mutex_;
  std::string title_;
  std::string message_;
  std::optional<std::string> positiveText_;
  std::shared_ptr<java::InterfaceProxy> positiveListener_;
  std::optional<bool> cancelable_;
  std::weak_ptr<java::FakeObject> dialog_;
  bool shown_ = false;
  bool canceled_ = false;
};

}  // namespace engine::android

#pragma once
// android.app.AlertDialog, its Builder, and the button listener. The button's callback reaches the main
// thread; the dialog is cancelled on the Java thread before that.

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/Activity.hpp"
#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::app {

class AlertDialog : public Binding {
 public:
  using Binding::Binding;

  void show() const;

  // "android.content.DialogInterface$OnClickListener": onClick(dialog, which) cancels the dialog on the
  // calling Java thread, then hands `callback` to the main thread. The button index is not used.
  class OnClickListener : public ::com::quillbeam::WrenLib::Android::JavaProxy {
   public:
    explicit OnClickListener(Act<> callback);
    const Act<> callback;
  };

  class Builder : public Binding {
   public:
    struct PositiveButton {
      std::string text;
      Act<> onClick;
    };

    // Java AlertDialog$Builder(Activity) with the given activity, or the running one.
    explicit Builder(
        const ::com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Activity>>& activity = {});

    // Setters; the builder Java returns from each is not used.
    void title(const std::string& text) const;
    void message(const std::string& text) const;
    void positiveButton(const PositiveButton& button) const;
    void cancelable(bool value) const;
    std::shared_ptr<AlertDialog> create() const;
  };
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::app

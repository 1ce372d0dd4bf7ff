#include "Assets/Vendor/WrenLib/Android/Bindings/android/app/AlertDialog.hpp"

#include "Assets/Vendor/WrenLib/Android/AndroidActivity.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::app {

namespace jni = ::engine::java;

void AlertDialog::show() const {
  java->call("show");
}

AlertDialog::OnClickListener::OnClickListener(Act<> callback)
    : JavaProxy("android.content.DialogInterface$OnClickListener"), callback(std::move(callback)) {
  bind("onClick", [this](const jni::Args& args) -> jni::Value {
    if (auto dialog = args.empty() ? nullptr : jni::as<std::shared_ptr<jni::JavaObject>>(args[0]))
      dialog->call("cancel");
    if (this->callback) Concurrent::ASync::OnMainThread(this->callback, true);
    return nullptr;
  });
}

namespace {
std::shared_ptr<jni::JavaObject> newBuilder(const Functional::Option<std::shared_ptr<Activity>>& activity) {
  static const auto cls = jni::JavaClass::forName("android.app.AlertDialog$Builder");
  const auto& a = activity.isSome() ? activity.get() : AndroidActivity::activity();
  return cls->construct({a->java});
}
}  // namespace

AlertDialog::Builder::Builder(const Functional::Option<std::shared_ptr<Activity>>& activity)
    : Binding(newBuilder(activity)) {}

void AlertDialog::Builder::title(const std::string& text) const {
  java->call("setTitle", {text});
}
void AlertDialog::Builder::message(const std::string& text) const {
  java->call("setMessage", {text});
}
void AlertDialog::Builder::positiveButton(const PositiveButton& button) const {
  java->call("setPositiveButton", {button.text, std::make_shared<OnClickListener>(button.onClick)});
}
void AlertDialog::Builder::cancelable(bool value) const {
  java->call("setCancelable", {value});
}

std::shared_ptr<AlertDialog> AlertDialog::Builder::create() const {
  return std::make_shared<AlertDialog>(jni::as<std::shared_ptr<jni::JavaObject>>(java->call("create")));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::app

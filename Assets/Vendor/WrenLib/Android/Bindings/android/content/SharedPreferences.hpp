#pragma once
// android.content.SharedPreferences.

#include <string>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::content {

class SharedPreferences : public Binding {
 public:
  using Binding::Binding;

  // Java getString(key, null); None when Java answers null.
  ::com::quillbeam::WrenLib::Functional::Option<std::string> getString(const std::string& key) const;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::content

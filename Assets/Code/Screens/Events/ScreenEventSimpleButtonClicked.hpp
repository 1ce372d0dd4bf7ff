// ScreenEventSimpleButtonClicked: the base of the click events; its text is the concrete class name in
// square brackets ("[ScreenEventHomeClicked]"), also for the click events with fields.
#pragma once

#include <string>
#include <typeinfo>

#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace Assets::Code::Screens::Events {

class ScreenEventSimpleButtonClicked : public ScreenEvent {
 public:
  std::string text() const override {
    namespace F = com::quillbeam::WrenLib::Functional;
    return "[" + F::type_name_detail::simpleName(F::type_name_detail::demangle(typeid(*this))) + "]";
  }
};

}  // namespace Assets::Code::Screens::Events

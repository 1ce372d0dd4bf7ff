#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

const DConsoleRegistrar::HasObjFn<Functional::Unit>& DConsoleRegistrar::unitSomeFn() {
  static const auto* f =
      new HasObjFn<Functional::Unit>([] { return Functional::Option<Functional::Unit>(Functional::Unit{}); });
  return *f;
}

const std::array<Functional::Option<bool>, 3>& DConsoleRegistrar::OPT_BOOLS() {
  static const std::array<Functional::Option<bool>, 3> values{
      Functional::Option<bool>(), Functional::Option<bool>(false), Functional::Option<bool>(true)};
  return values;
}

std::string DConsoleRegistrar::logPrefix(const std::string& name) const {
  return fmt::format("[DC|{0}]> {1}", commandGroup_, name);
}

void DConsoleRegistrar::registerToggle(const std::string& name, Fn<bool> getter, Act<bool> setter,
                                       Functional::Option<std::string> comment) const {
  register_(name + "?", [getter] { return getter(); });
  register_("Toggle " + name, [getter, setter, comment] {
    setter(!getter());
    return withComment(comment, Functional::text(getter()));
  });
}

void DConsoleRegistrar::registerToggle(const std::string& name,
                                       std::shared_ptr<Reactive::Ref<bool>> reference,
                                       Functional::Option<std::string> comment) const {
  registerToggle(
      name, [reference] { return reference->value(); }, [reference](bool b) { reference->setValue(b); },
      std::move(comment));
}

void DConsoleRegistrar::registerCountdown(const std::string& name, std::uint32_t count, Act<> act) const {
  if (count == 0) throw std::invalid_argument("registerCountdown: count must be at least 1");
  auto counter = std::make_shared<std::uint32_t>(count);
  register_(name, [name, count, act, counter] {
    const std::uint32_t c = *counter;
    *counter = c - 1;
    if (c == 1) {
      act();
      *counter = count;
      return fmt::format("{0} EXECUTED.", name);
    }
    return fmt::format("Press me {0} more times to execute.", c - 1);
  });
}

void DConsoleRegistrar::registerBools(const std::string& name, std::shared_ptr<Reactive::Ref<bool>> reference,
                                      Functional::Option<std::string> comment) const {
  registerEnum<bool>(name, std::move(reference), BOOLS, std::move(comment));
}

void DConsoleRegistrar::registerBools(const std::string& name,
                                      std::shared_ptr<Reactive::Ref<Functional::Option<bool>>> reference,
                                      Functional::Option<std::string> comment) const {
  registerEnum<Functional::Option<bool>>(name, std::move(reference), OPT_BOOLS(), std::move(comment));
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole

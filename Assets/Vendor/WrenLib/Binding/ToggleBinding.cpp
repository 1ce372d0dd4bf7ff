/*
 * Switches two objects to opposite active states and exposes the clicks on the component's own
 * object.
 */
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"

#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Binding {

void ToggleBinding::setEnabled(bool enabled) {
  // Each handle is checked separately, so a binding with only one object set still switches it.
  if (auto* o = whenEnabled.get()) o->setActive(enabled);
  if (auto* o = whenDisabled.get()) o->setActive(!enabled);
}

std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> ToggleBinding::uiClick() {
  return Extensions::UIExts::uiClick(sceneObject());
}

ENGINE_COMPONENT(ToggleBinding);

}  // namespace com::quillbeam::WrenLib::Binding

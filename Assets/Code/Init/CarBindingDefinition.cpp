/*
 * Gives the look setup of the binding behind car_ through the cached lookSetupOf, or none when
 * there is no binding.
 */
#include "Assets/Code/Cars/CarBindingDefinition.hpp"

#include "Assets/Code/Init/CarCustomizationPart.hpp"

namespace Assets::Code::Init {

com::quillbeam::WrenLib::Functional::Option<Cars::CarLookSetup> CarBindingDefinition::lookSetup() const {
  const auto* c = car_.get();
  return c ? CarCustomization::lookSetupOf(*c)
           : com::quillbeam::WrenLib::Functional::Option<Cars::CarLookSetup>();
}

}  // namespace Assets::Code::Init

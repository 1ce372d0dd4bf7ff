// Registers the small template components of the menu screens: the stars, the "more games" tiles and
// their pictures from outside (later calls do nothing).
#pragma once

namespace Assets::Code::Screens::Bindings {

void registerMenuBindingTypes();

}  // namespace Assets::Code::Screens::Bindings

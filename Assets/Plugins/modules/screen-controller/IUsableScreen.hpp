// IUsableScreen: a screen the history can hold. A screen leaving the history is disposed; what that
// ends is the screen's own business (a long-lived screen can be shown again afterwards).
#pragma once

#include "Assets/Plugins/modules/screen-controller/IScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace Assets::modules::screen_controller {

class IUsableScreen : public virtual IScreen, public ::IDisposable {};

template <class TScreenType>
class IUsableScreenT : public IUsableScreen, public virtual IScreenT<TScreenType> {};

}  // namespace Assets::modules::screen_controller

#pragma once

// WeaponTutorial: the weapon screen's one-time explanation of the upgrade buttons. A tint covers the
// screen with two see-through holes, one between the first two upgrade buttons (lifted above the tint)
// and one over the gem counter; the first tap on either button puts everything back.

#include <memory>

#include "Assets/Code/UI/HolesMaterialMapper.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::Tumble {

class WeaponTutorial final : public engine::Component {
 public:
  engine::Handle<Screens::ScreenElements::HolesMaterialMapper> holesMapper;

  void fields(engine::FieldVisitor& v) override { v.field("holesMapper", holesMapper); }

  class Init;
};

class WeaponTutorial::Init final {
 public:
  using Button = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

  // `gemCounterPosition`: world position of the gem counter's tap zone.
  Init(WeaponTutorial& backing, Button& firstUpgradeButton, Button& secondUpgradeButton,
       engine::Vector3 gemCounterPosition);
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // Puts the buttons back where they were and hides the tutorial.
  void reset();
  // Ends the wait for a tap and puts the buttons back.
  void Dispose();

  bool showing() const { return showing_; }

 private:
  struct Lifted {
    engine::Handle<engine::Transform> button, parent;
    int siblingIndex = 0;
  };
  void lift(Lifted& l, Button& b);
  void putBack(Lifted& l);

  engine::Handle<WeaponTutorial> backing;
  Lifted first, second;
  bool showing_ = false;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

}  // namespace Assets::Code::Tumble

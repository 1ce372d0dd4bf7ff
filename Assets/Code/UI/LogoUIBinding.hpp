#pragma once

// LogoUIBinding: the edition's (or a promotion's) logo on the start screen. Showing it moves the play
// button to `_playButtonOffset`; with `_useLogoAnimation` it drops in on the first entry.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code::UI {

class LogoUIBinding : public engine::Component {
 public:
  bool _useLogoAnimation = true;
  engine::Vector2 _playButtonOffset{0, -150};  // local position of the play button's carrier

  bool useLogoAnimation() const { return _useLogoAnimation; }
  engine::Vector2 playButtonOffset() const { return _playButtonOffset; }

  void fields(engine::FieldVisitor& v) override {
    v.field("_useLogoAnimation", _useLogoAnimation);
    v.field("_playButtonOffset", _playButtonOffset);
  }
};

}  // namespace Assets::Code::UI

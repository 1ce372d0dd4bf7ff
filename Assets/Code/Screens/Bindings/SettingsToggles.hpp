// The settings toggles: each binds one persisted flag to a two-state button. When first active a toggle
// follows its flag (now and on every later change, so two toggles on one flag agree) and acts on clicks.
#pragma once

#include <memory>

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"

namespace Assets::Code::Screens::Bindings {

// Shared wiring: `flag()` is shown as enabled when `shownAsEnabled` says so; a click runs `onClick`.
class FlagToggle : public com::quillbeam::WrenLib::Binding::ToggleBinding {
 public:
  void awake() override;

 protected:
  using Flag = std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>>;
  virtual const Flag& flag() const = 0;
  virtual bool shownAsEnabled(bool value) const { return value; }
  // Flips the flag by default.
  virtual void onClick();
};

class SoundToggle final : public FlagToggle {
 public:
  engine::Handle<Assets::modules::module_sounds::SoundInfo> clickSound;
  void fields(engine::FieldVisitor& v) override {
    FlagToggle::fields(v);
    v.field("clickSound", clickSound);
  }

 protected:
  const Flag& flag() const override;
  void onClick() override;
};

class MusicToggle final : public FlagToggle {
 protected:
  const Flag& flag() const override;
};

class LocalNotificationsToggle final : public FlagToggle {
 protected:
  const Flag& flag() const override;
};

// One of a pair: clicking selects `enablesAccelerometer`; it shows as enabled while the choice is its own.
class AccelerometerToggle final : public FlagToggle {
 public:
  bool enablesAccelerometer = false;
  void fields(engine::FieldVisitor& v) override {
    FlagToggle::fields(v);
    v.field("enablesAccelerometer", enablesAccelerometer);
  }

 protected:
  const Flag& flag() const override;
  bool shownAsEnabled(bool value) const override { return value == enablesAccelerometer; }
  void onClick() override;
};

// Makes the toggles known to the data loader (the settings screen's registration calls it).
void registerToggleTypes();

}  // namespace Assets::Code::Screens::Bindings

namespace Assets::Code::Screens::Bindings {

// A toggle that gives `animateOnEnable` a short pulse every time it is shown as enabled.
class AnimatedToggleBinding final : public com::quillbeam::WrenLib::Binding::ToggleBinding {
 public:
  engine::Handle<engine::Transform> animateOnEnable;
  void fields(engine::FieldVisitor& v) override {
    ToggleBinding::fields(v);
    v.field("animateOnEnable", animateOnEnable);
  }
  void setEnabled(bool enabled) override;
};

}  // namespace Assets::Code::Screens::Bindings

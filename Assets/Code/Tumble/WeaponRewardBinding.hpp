#pragma once

// WeaponRewardBinding: the popup that presents a weapon won on level-up, shown on the player's car at
// the weapon's next upgrade level. The level-up module opens it; its close button or a back press hides it.

#include <memory>

#include "Assets/Code/Experience/WeaponRewardSeams.hpp"
#include "Assets/Code/Tumble/WeaponPreviewBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Tumble {

class WeaponRewardBinding final : public engine::Component {
 public:
  static constexpr float kPreviewScale = 30;

  engine::Handle<WeaponPreviewBinding> weaponPreview;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> close;

  void fields(engine::FieldVisitor& v) override {
    v.field("weaponPreview", weaponPreview);
    v.field("close", close);
  }

  class Init;

  // For the edition's weapon data: a hidden copy of the popup template under the given parent.
  static std::function<std::unique_ptr<Experience::IWeaponRewardPopup>(engine::Transform&)> popupFactory(
      engine::Handle<engine::Template> popupTemplate, Cars::CarMenuLooks looks,
      WeaponPlacement placement = {});
};

class WeaponRewardBinding::Init final : public Experience::IWeaponRewardPopup {
 public:
  // Throws std::invalid_argument when the popup has no weapon preview.
  Init(WeaponRewardBinding& backing, Cars::CarMenuLooks looks, WeaponPlacement placement = {});
  ~Init() override;

  void showPopup(const std::shared_ptr<Models::CarsSkinModel>& car,
                 const std::shared_ptr<Weapons::WeaponModel>& weapon);
  void showPopup(const Models::CarsSkinModel& car, Experience::IWeaponModel& weapon) override;
  bool tryClose() override;
  void Dispose();

  const engine::Handle<WeaponRewardBinding> backing;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> active =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  std::unique_ptr<WeaponPreviewBinding::Init> weaponPreview;

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Tumble

/*
 * Runs the weapon reward popup around one reactive flag, `active`. showPopup() sets it and hands
 * car and weapon to the preview, while the close button and tryClose() clear it; a subscription
 * made in the constructor passes each change on to the popup's scene object. popupFactory() clones
 * the popup template and wraps clone and Init in an OwnedPopup, so that whoever holds the popup
 * also owns its scene object.
 */
#include "Assets/Code/Tumble/WeaponRewardBinding.hpp"

#include <stdexcept>

#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
// A popup copy that goes with its runtime.
class OwnedPopup final : public Experience::IWeaponRewardPopup {
 public:
  OwnedPopup(engine::SceneObject& copy, std::unique_ptr<WeaponRewardBinding::Init> init)
      : copy_(copy), init_(std::move(init)) {}
  // Init is released while the clone still exists, so its Dispose() can end subscriptions and
  // remove the shown weapon before the objects are destroyed. Leaving it to member destruction
  // would run it after destroy().
  ~OwnedPopup() override {
    init_.reset();
    if (auto* c = copy_.get()) c->destroy();
  }
  void showPopup(const Models::CarsSkinModel& car, Experience::IWeaponModel& weapon) override {
    init_->showPopup(car, weapon);
  }
  bool tryClose() override { return init_->tryClose(); }

 private:
  engine::Handle<engine::SceneObject> copy_;
  std::unique_ptr<WeaponRewardBinding::Init> init_;
};

// Called from Init's initializer list, so a popup without a preview throws before anything is
// subscribed.
WeaponPreviewBinding& previewOf(WeaponRewardBinding& b) {
  if (auto* p = b.weaponPreview.get()) return *p;
  throw std::invalid_argument("WeaponRewardBinding: the popup has no weaponPreview");
}
}  // namespace

WeaponRewardBinding::Init::Init(WeaponRewardBinding& backing_, Cars::CarMenuLooks looks,
                                WeaponPlacement placement)
    : backing(backing_),
      weaponPreview(std::make_unique<WeaponPreviewBinding::Init>(previewOf(backing_), std::move(looks),
                                                                 std::move(placement))) {
  // The callback holds a handle and not a reference, so a change of `active` after the scene
  // object has gone does nothing.
  const engine::Handle<engine::SceneObject> popup(backing_.sceneObject());
  active->subscribe(tracker, [popup](const bool& on) {
    if (auto* p = popup.get()) p->setActive(on);
  });
  if (auto* c = backing_.close.get()) {
    // The click callback keeps its own share of the flag and does not need `this`.
    auto a = active;
    c->onClick()->subscribe(tracker, [a](const Unit&) { a->setValue(false); });
  }
}

WeaponRewardBinding::Init::~Init() {
  Dispose();
}

void WeaponRewardBinding::Init::showPopup(const std::shared_ptr<Models::CarsSkinModel>& car,
                                          const std::shared_ptr<Weapons::WeaponModel>& weapon) {
  active->setValue(true);
  weaponPreview->show(car, weapon, kPreviewScale);
}

void WeaponRewardBinding::Init::showPopup(const Models::CarsSkinModel& car,
                                          Experience::IWeaponModel& weapon) {
  // The level-up module knows weapons only by interface, but the preview needs the concrete model;
  // another implementation is refused with an exception before the popup opens.
  auto* model = dynamic_cast<Weapons::WeaponModel*>(&weapon);
  if (!model) throw std::invalid_argument("WeaponRewardBinding: not a weapon of the weapon data");
  // Car and weapon models live for the whole run (one per car and weapon); the popup only borrows them.
  const std::shared_ptr<Models::CarsSkinModel> carRef(std::shared_ptr<void>(),
                                                      const_cast<Models::CarsSkinModel*>(&car));
  const std::shared_ptr<Weapons::WeaponModel> weaponRef(std::shared_ptr<void>(), model);
  showPopup(carRef, weaponRef);
}

// Tells the caller whether there was something to close: on an open popup the first call returns
// true and hides it, a second returns false.
bool WeaponRewardBinding::Init::tryClose() {
  const bool was = active->value();
  active->setValue(false);
  return was;
}

// Runs once, though an explicit call is followed by the destructor's. It neither hides nor
// destroys the popup's scene object; for factory popups OwnedPopup does the latter.
void WeaponRewardBinding::Init::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  tracker.Dispose();
  if (weaponPreview) weaponPreview->Dispose();
}

std::function<std::unique_ptr<Experience::IWeaponRewardPopup>(engine::Transform&)>
WeaponRewardBinding::popupFactory(engine::Handle<engine::Template> popupTemplate, Cars::CarMenuLooks looks,
                                  WeaponPlacement placement) {
  // Template handle, looks and placement are captured by value, so the factory can be called
  // repeatedly and each call makes a separate popup.
  return [popupTemplate, looks,
          placement](engine::Transform& parent) -> std::unique_ptr<Experience::IWeaponRewardPopup> {
    auto* t = popupTemplate.get();
    if (!t) throw std::invalid_argument("WeaponRewardBinding: no popup template");
    auto* copy = t->instantiate(parent);
    auto* b = copy ? copy->getComponent<WeaponRewardBinding>() : nullptr;
    if (!b) {
      if (copy) copy->destroy();
      throw std::invalid_argument("WeaponRewardBinding: the popup template has no WeaponRewardBinding");
    }
    return std::make_unique<OwnedPopup>(*copy, std::make_unique<Init>(*b, looks, placement));
  };
}

}  // namespace Assets::Code::Tumble

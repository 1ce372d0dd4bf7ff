/*
 * Ties the two background images to the active screen and the selected world through two separate
 * subscriptions. One combines both inputs into a flag that switches the black image's object on or
 * off, and the other recolours both images from the selected world. Both are held by the
 * disposable tracker of the black image's object and ask the same colour function, so visibility
 * and tint agree on which worlds have colours.
 */
#include "Assets/Code/Screens/ScreenElements/MenuBackground.hpp"

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;

namespace {
// Keeps the combined value alive for as long as its subscription.
class Held final : public ::IDisposable {
 public:
  explicit Held(std::shared_ptr<void> held) : held_(std::move(held)) {}
  void Dispose() override { held_.reset(); }

 private:
  std::shared_ptr<void> held_;
};
}  // namespace

MenuBackgroundTypes::Colors menuBackgroundColors(const MenuBackgroundTypes::WorldPtr& world) {
  return world ? world->binding->backgroundColors() : MenuBackgroundTypes::Colors();
}

void bindMenuBackground(const MenuBackgroundTypes::Rx<MenuBackgroundTypes::Screen>& activeScreen,
                        const MenuBackgroundTypes::Rx<MenuBackgroundTypes::WorldPtr>& selectedWorld,
                        engine::Image* blackBackground, engine::Image* whiteBackground,
                        MenuBackgroundColorsOf colorsOf) {
  // Without the black image there is no object to own the subscriptions, so nothing is wired,
  // whereas a missing white image is only skipped in the callback.
  if (!blackBackground || !colorsOf) return;
  auto& object = blackBackground->sceneObject();
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(object);
  engine::Handle<engine::Image> black(blackBackground);
  engine::Handle<engine::Image> white(whiteBackground);

  auto shown = W::Reactive::RxValOps::zip(
      activeScreen, selectedWorld,
      [colorsOf](const MenuBackgroundTypes::Screen& screen, const MenuBackgroundTypes::WorldPtr& world) {
        return screen && screen->useBackground() && colorsOf(world).isSome();
      });
  tracker.track(std::make_shared<Held>(shown));
  shown->subscribe(tracker, [black](const bool& on) {
    if (auto* image = black.get()) image->sceneObject().setActive(on);
  });
  selectedWorld->subscribe(tracker, [black, white, colorsOf](const MenuBackgroundTypes::WorldPtr& world) {
    const auto colors = colorsOf(world);
    // A world without colours leaves the last tint in place; the flag above is false for it, so
    // the black image is off meanwhile.
    if (colors.isNone()) return;
    if (auto* image = black.get()) image->setColor(colors.unsafeGetValue().blackBackgroundColor);
    if (auto* image = white.get()) image->setColor(colors.unsafeGetValue().whiteBackgroundColor);
  });
}

}  // namespace Assets::Code::Init

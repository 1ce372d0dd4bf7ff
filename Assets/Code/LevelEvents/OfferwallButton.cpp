/*
 * Keeps the offerwall button hidden at first, reports clicks on it while its image is enabled, and
 * moves it between its two parents. init() sets up the texture and the click report, and whether
 * the image is enabled is the only record of visibility.
 */
#include "Assets/Code/LevelEvents/OfferwallButton.hpp"

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SpriteExts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Screens::Bindings {

namespace W = com::quillbeam::WrenLib;

void OfferwallButton::awake() {
  if (image) image->setEnabled(false);
}

void OfferwallButton::init(
    const W::Functional::Option<std::shared_ptr<engine::Texture2D>>& replacementTexture,
    com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics) {
  // An absent option, a null texture or a missing image leaves the current sprite as it is.
  if (replacementTexture.isSome() && replacementTexture.get() && image)
    W::Extensions::SpriteExts::replaceSpriteTexture(*image, replacementTexture.get());
  if (!button) return;
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  auto* sink = &analytics;
  // The lambda copies this handle, so assigning another image to the field after init() does not
  // affect the click check.
  const engine::Handle<engine::Image> img = image;
  button->onClick()->subscribe(tracker, [sink, img](const W::Functional::Unit&) {
    if (img && img->enabled()) sink->report(Assets::Code::Init::AE_UIButtonClick("Offerwall-click-fixed"));
  });
}

void OfferwallButton::fields(engine::FieldVisitor& v) {
  v.field("button", button);
  v.field("image", image);
}

void OfferwallButtonPositions::setPosition(bool inPlayScreen) {
  // A missing button or place leaves the button where it was and logs a warning.
  auto* parent = inPlayScreen ? _playScreenPosition.get() : _normalPosition.get();
  if (!_button || parent == nullptr) {
    engine::Log::warning("OfferwallButtonPositions: the button or its place is not set", this);
    return;
  }
  _button->transform().setParent(parent, false);
}

void OfferwallButtonPositions::fields(engine::FieldVisitor& v) {
  v.field("_normalPosition", _normalPosition);
  v.field("_playScreenPosition", _playScreenPosition);
  v.field("_button", _button);
}

}  // namespace Assets::Code::Screens::Bindings

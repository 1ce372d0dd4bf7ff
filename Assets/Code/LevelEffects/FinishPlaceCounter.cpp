/*
 * Turns the run's finish notice into a digit on the HUD. init() hides the image and subscribes
 * with a tracker tied to the scene object; a notice then looks up its place's sprite, sets it and
 * only then shows the image. Without a call to init() this code neither hides the image nor reacts
 * to a finish.
 */
#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"

#include <fmt/format.h>

#include <limits>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code::LevelEffects {

namespace W = com::quillbeam::WrenLib;

std::shared_ptr<engine::Sprite> FinishPlaceCounter::spriteFor(std::uint32_t place) const {
  // The place is clamped into int before the index is made; place 0 has no sprite.
  const std::int64_t p = std::min<std::int64_t>(place, std::numeric_limits<std::int32_t>::max());
  // Place 1 maps to index 0. Place 0 gives -1, which the signed type keeps negative instead of
  // wrapping to a huge index. With three sprites, place 4 gives index 3 and is rejected as well.
  const std::int64_t index = p - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(numbers.size())) return nullptr;
  return numbers[static_cast<std::size_t>(index)];
}

void FinishPlaceCounter::init(
    const std::shared_ptr<W::Reactive::IRxObservable<Models::FinishData>>& onRCFinished) {
  // Hidden before the source is checked, so a null source still leaves the display hidden.
  if (auto* i = image.get()) i->sceneObject().setActive(false);
  if (!onRCFinished) return;
  engine::Handle<FinishPlaceCounter> self(*this);
  onRCFinished->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
                          [self](const Models::FinishData& data) {
                            auto* s = self.get();
                            if (s == nullptr) return;
                            auto sprite = s->spriteFor(data.place);
                            engine::Image* img = s->image.get();
                            // Covers a place outside the list as well as an empty entry in it; the
                            // image is left as it was and nothing is logged.
                            if (!sprite || img == nullptr) return;
                            img->setSprite(sprite);
                            img->sceneObject().setActive(true);
                            auto log = W::Logger::Log::d();
                            if (W::Logger::ILogExts::isDebug(log))
                              W::Logger::ILogExts::debug(
                                  *log,
                                  fmt::format("FinishPlaceCounter finished place: [{0}]", toString(data)));
                          });
}

void FinishPlaceCounter::fields(engine::FieldVisitor& v) {
  v.field("image", image);
  engine::assetListField(v, "numbers", numbers);
}

}  // namespace Assets::Code::LevelEffects

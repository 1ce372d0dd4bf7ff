/*
 * Scales a target so that a design size fits this element's rect. The element's own transform is
 * cached in awake, which has to come first: until then the size-change callback returns early and
 * calculatedScale answers 1. Start and later size changes both go through the virtual apply, which
 * the Down variant extends by running the base pass and then adjusting its result.
 */
#include "Assets/Vendor/WrenLib/Components/Layout/CanvasAspectRatioScaler.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
constexpr engine::EnumEntry kStretchModes[] = {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}};
}

std::span<const engine::EnumEntry> enumEntries(CanvasAspectRatioScaler::StretchMode) {
  return kStretchModes;
}

float CanvasAspectRatioScaler::calculatedScale() const {
  const engine::RectTransform* own = _transform.get();
  if (own == nullptr) return 1.0f;
  const engine::Rect r = own->rect();
  // The tighter axis decides. A 1920 x 1080 design in a 960 x 1080 rect gives ratios 2 and 1, so
  // the scale is 0.5.
  return 1.0f / std::max(originalWidth / r.width, originalHeight / r.height);
}

void CanvasAspectRatioScaler::awake() {
  // The cast gives null on an object whose transform is not a RectTransform, and apply then does
  // nothing.
  _transform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
  if (_transform && _transform.get() == target.get()) {
    auto log = Logger::Log::d();
    if (Logger::ILogExts::isWarn(log))
      Logger::ILogExts::warn(log,
                             fmt::format("{0} == self on {1}!", "target",
                                         fmt::format("{0} ({1})", sceneObject().name(),
                                                     Functional::runtimeTypeName(typeid(*this)))),
                             Logger::LogEntry::contextOf(*this));
  }
}

void CanvasAspectRatioScaler::onRectTransformDimensionsChange() {
  // The engine may tell of a size change before the component has woken.
  if (!_transform || applying_) return;
  // Resizing the target can bring the engine back into this callback; the flag ends that nested
  // call at once.
  applying_ = true;
  apply();
  applying_ = false;
}

void CanvasAspectRatioScaler::apply() {
  engine::RectTransform* t = target.get();
  const engine::RectTransform* own = _transform.get();
  if (t == nullptr || own == nullptr) return;
  const float s = calculatedScale();
  t->setLocalScale({s, s, s});
  const engine::Rect r = own->rect();
  switch (stretchMode) {
    case StretchMode::Horizontal:
      // The size is set in the target's own units, before scaling, hence the division: a 960 wide
      // rect at scale 0.5 needs a width of 1920.
      t->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.width / s);
      break;
    case StretchMode::Vertical:
      t->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.height / s);
      break;
    case StretchMode::None:
      break;
  }
}

void CanvasAspectRatioScaler::fields(engine::FieldVisitor& v) {
  v.field("target", target);
  v.field("originalWidth", originalWidth);
  v.field("originalHeight", originalHeight);
  v.field("stretchMode", stretchMode, kStretchModes);
}

void CanvasAspectRatioScalerDown::apply() {
  CanvasAspectRatioScaler::apply();
  engine::RectTransform* t = target.get();
  if (t == nullptr || _transform.get() == nullptr) return;
  // The base pass has just set the scale afresh, so the factor does not build up over repeated
  // passes: 0.5 becomes 0.45 with the default 0.9 each time. Testing y is enough, as the base
  // scales all axes alike.
  if (t->localScale().y < 1.0f) t->setLocalScale(t->localScale() * scaleGradientStrength);
}

void CanvasAspectRatioScalerDown::fields(engine::FieldVisitor& v) {
  CanvasAspectRatioScaler::fields(v);
  v.field("scaleGradientStrength", scaleGradientStrength);
}

ENGINE_COMPONENT(CanvasAspectRatioScaler);
ENGINE_COMPONENT(CanvasAspectRatioScalerDown);

}  // namespace com::quillbeam::WrenLib::Components

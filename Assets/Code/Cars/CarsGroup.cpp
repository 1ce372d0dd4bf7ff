/*
 * Gives the customisation background record its log text and hash code, and registers the car list
 * as a data asset type during static initialisation.
 */
#include "Assets/Code/Cars/CarsGroup.hpp"

#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {

namespace {
std::string templateText(const engine::Handle<engine::Template>& t) {
  const auto* p = t.get();
  return p == nullptr ? std::string("null") : p->name();
}
}  // namespace

std::string toString(const CustomizationBackgroundData& d) {
  const auto bg = d.customizationScreenBackground();
  const std::string option = bg.isSome() ? "Some(" + templateText(bg.get()) + ")" : "None";
  return "CustomizationBackgroundData(_customizationScreenBackground: " + option +
         ", _showCustomizationShadow: " + (d._showCustomizationShadow ? "True" : "False") + ")";
}

std::int32_t CustomizationBackgroundData::hashCode() const {
  const auto bg = customizationScreenBackground();
  // No background gives 0 and a background with an empty handle gives 1, so the two differ; with
  // the shadow shown they end as 1 and 396. Unsigned arithmetic lets the product wrap.
  std::uint32_t h =
      bg.isSome() ? static_cast<std::uint32_t>(bg.get().get() ? bg.get()->instanceId() : 0) + 1u : 0u;
  h = (h * 397u) ^ (_showCustomizationShadow ? 1u : 0u);
  return static_cast<std::int32_t>(h);
}

void registerCarsGroupType() {
  // The function-local static makes repeated calls register once, whichever caller comes first.
  static const bool registered = [] {
    engine::registerDataAssetType<CarsGroup>("CarsGroup");
    return true;
  }();
  (void)registered;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  registerCarsGroupType();
  return true;
}();
}  // namespace

}  // namespace Assets::Code::Cars
